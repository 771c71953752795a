// Draws every picture of the game and synthesises its win sound into the given directories.
#include "dessin.h"
#include "formats.h"
#include "jingle.h"
#include "motifs.h"
#include "paves.h"

#include <QBuffer>
#include <QDir>
#include <QFile>

#include <cstdio>

namespace {

// Renders the designs, encodes them in memory and writes them under two directories, one for the
// game's data and one for the desktop icons. The public methods each gather a drawing, a texture
// or samples, turn them into bytes and hand those to ecrire(). That method counts failures instead
// of stopping, so one unwritable file does not prevent the others from being produced. The methods
// can run in any order, but reussi() is meaningful only after the last of them.
class Atelier
{
public:
    Atelier(const QString &donnees, const QString &icones) : donnees(donnees), icones(icones) {}

    // The 32-pixel 16-colour icon and its twice-as-large PNG.
    void icone(const QString &nom, const dessin::Dessin &d)
    {
        // The data directory must already exist, as opening a file for writing does not create its
        // folder.
        ecrire(donnees.filePath(nom + QStringLiteral(".Ico")),
               formats::icone16(dessin::rendre(d, motifs::carre, {32, 32})));
        // Drawn again from the shapes at 64 pixels, not enlarged from the small picture, so it has
        // real extra detail.
        ecrire(donnees.filePath(nom + QStringLiteral("@2x.png")),
               png(dessin::rendre(d, motifs::carre, {64, 64})));
    }

    void apropos()
    {
        const dessin::Dessin d = motifs::eventail();
        // One unit becomes one pixel in the bitmap and two in the PNG.
        const QSize base = motifs::tailleEventail.toSize();
        ecrire(donnees.filePath(QStringLiteral("Apropos.Bmp")),
               formats::bitmap24(dessin::rendre(d, motifs::tailleEventail, base)));
        ecrire(donnees.filePath(QStringLiteral("Apropos@2x.png")),
               png(dessin::rendre(d, motifs::tailleEventail, base * 2)));
    }

    void fond()
    {
        ecrire(donnees.filePath(QStringLiteral("Paves.Bmp")), formats::bitmap16(paves::texture(1)));
        ecrire(donnees.filePath(QStringLiteral("Paves@2x.png")), png(paves::texture(2)));
    }

    void son()
    {
        // The rate written in the header must be the one the samples were computed for, or the
        // pitch and length would change.
        ecrire(donnees.filePath(QStringLiteral("Paironde1.Wav")),
               formats::wav(jingle::echantillons(), jingle::frequence));
    }

    // The desktop icon theme: PNGs at the usual sizes and the scalable drawing itself.
    void theme()
    {
        const dessin::Dessin d = motifs::icone();
        const QString nom = QStringLiteral("io.github.paironde.Paironde");
        for (const int cote : {16, 22, 24, 32, 48, 64, 128, 256}) {
            const QString dossier = QStringLiteral("hicolor/%1x%1/apps").arg(cote);
            // Creates the missing parent folders as well, which the file opening in ecrire() would
            // not do.
            icones.mkpath(dossier);
            ecrire(icones.filePath(dossier + u'/' + nom + QStringLiteral(".png")),
                   png(dessin::rendre(d, motifs::carre, {cote, cote})));
        }
        icones.mkpath(QStringLiteral("hicolor/scalable/apps"));
        // 256 is just the nominal size in the SVG header; the shapes keep their own units through
        // the viewBox.
        ecrire(icones.filePath(QStringLiteral("hicolor/scalable/apps/%1.svg").arg(nom)),
               dessin::svg(d, motifs::carre, 256).toUtf8());
    }

    bool reussi() const { return echecs == 0; }

private:
    // Encodes into a byte array in memory, so PNG files go through ecrire() and share its error
    // count and messages with the other formats.
    static QByteArray png(const QImage &image)
    {
        QByteArray octets;
        QBuffer tampon(&octets);
        tampon.open(QIODevice::WriteOnly);
        image.save(&tampon, "PNG");
        return octets;
    }

    void ecrire(const QString &chemin, const QByteArray &octets)
    {
        QFile f(chemin);
        // Opening truncates an existing file. A short write counts as a failure too, and the write
        // is not attempted if opening failed.
        if (!f.open(QIODevice::WriteOnly) || f.write(octets) != octets.size()) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(chemin));
            ++echecs;
            return;
        }
        // Successes go to standard output, relative to the current directory, while errors go to
        // standard error.
        std::printf("%s\n", qPrintable(QDir::current().relativeFilePath(chemin)));
    }

    QDir donnees;
    QDir icones;
    int echecs = 0;
};

} // namespace

// Exits with 2 on a wrong argument count, 1 if at least one file could not be written and 0
// otherwise.
int main(int argc, char **argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s DATA_DIR ICONS_DIR\n", argv[0]);
        return 2;
    }
    Atelier atelier(QString::fromLocal8Bit(argv[1]), QString::fromLocal8Bit(argv[2]));
    // A name's position selects the design, so the order of nomsFaces must follow that of the face
    // table.
    for (int i = 0; i < int(motifs::nomsFaces.size()); ++i)
        atelier.icone(QString::fromLatin1(motifs::nomsFaces[i]), motifs::face(i));
    atelier.icone(QStringLiteral("CARTE"), motifs::dos(false));
    atelier.icone(QStringLiteral("CARTEC"), motifs::dos(true));
    atelier.icone(QStringLiteral("Paironde"), motifs::icone());
    atelier.icone(QStringLiteral("Apropos1"), motifs::apropos1());
    atelier.icone(QStringLiteral("Apropos2"), motifs::apropos2());
    atelier.apropos();
    atelier.fond();
    atelier.son();
    atelier.theme();
    return atelier.reussi() ? 0 : 1;
}
