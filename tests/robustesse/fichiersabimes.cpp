// Spoiling the program's files.
#include "fichiersabimes.h"

#include <QDataStream>
#include <QFile>
#include <QtEndian>

#include <sys/stat.h>

namespace {

// Builds a temporary folder of links to the program's files and replaces chosen ones with spoilt
// versions. The DossierAbime constructor makes the links; abimer then reads the intact file from
// the source folder, removes the link and puts the damage in its place. Reading from the source
// means that damage never starts from an earlier damage. The helpers build the bytes: ajouterBloc
// frames each PNG chunk for pngGeant, whose result iconeGeante wraps in an icon.
QByteArray lire(const QString &chemin)
{
    QFile f(chemin);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// True only if every byte was accepted. Empty content counts as success, 0 written for a size of
// 0, which Degat::Vide relies on.
bool ecrire(const QString &chemin, const QByteArray &octets)
{
    QFile f(chemin);
    return f.open(QIODevice::WriteOnly) && f.write(octets) == octets.size();
}

// A PNG chunk is the length, the type, the data and a CRC. The length counts the data alone, but
// the CRC also covers the type, so even the empty IEND chunk has one.
void ajouterBloc(QByteArray &png, const char *type, const QByteArray &donnees)
{
    QByteArray corps = QByteArray(type, 4) + donnees;
    quint32 crc = 0xffffffffu;
    for (char o : corps) {
        crc ^= quint8(o);
        // 0 - (crc & 1) is all ones when the low bit is set and 0 otherwise, so the polynomial is
        // applied only when a 1 is shifted out.
        for (int k = 0; k < 8; ++k)
            crc = (crc >> 1) ^ (0xedb88320u & (0u - (crc & 1u)));
    }
    QByteArray longueur(4, '\0');
    qToBigEndian<quint32>(quint32(donnees.size()), longueur.data());
    QByteArray somme(4, '\0');
    qToBigEndian<quint32>(crc ^ 0xffffffffu, somme.data());
    png += longueur + corps + somme;
}

// Well formed up to its pixels: a reader that trusts the header asks for gigabytes.
QByteArray pngGeant()
{
    QByteArray png("\x89PNG\r\n\x1a\n", 8);
    QByteArray entete(13, '\0');
    // 60000 × 60000 pixels at 4 bytes each come to 14.4 GB once decoded.
    qToBigEndian<quint32>(60000, entete.data());
    qToBigEndian<quint32>(60000, entete.data() + 4);
    entete[8] = 8; // bits per sample
    entete[9] = 6; // RGBA
    ajouterBloc(png, "IHDR", entete);
    // A zlib stream of a single empty stored block.
    ajouterBloc(png, "IDAT", QByteArray("\x78\x01\x01\x00\x00\xff\xff\x00\x00\x00\x01", 11));
    ajouterBloc(png, "IEND", {});
    return png;
}

QByteArray iconeGeante()
{
    const QByteArray png = pngGeant();
    QByteArray ico;
    QDataStream flux(&ico, QIODevice::WriteOnly);
    // Icon files are little-endian, while QDataStream writes big-endian by default.
    flux.setByteOrder(QDataStream::LittleEndian);
    // One image; 0 by 0 in the directory means 256, the PNG inside says otherwise.
    flux << quint16(0) << quint16(1) << quint16(1);
    // The last field is where the image starts: 6 bytes of header plus this 16-byte entry make 22.
    flux << quint8(0) << quint8(0) << quint8(0) << quint8(0) << quint16(1) << quint16(32)
         << quint32(png.size()) << quint32(22);
    // Written raw, because << on a QByteArray would put a length first and push the PNG away from
    // offset 22.
    flux.writeRawData(png.constData(), int(png.size()));
    return ico;
}

// Its pixels end long before the 256 rows its headers promise.
QByteArray iconeTropPetite(const QString &dossier)
{
    QByteArray ico = lire(QDir(dossier).filePath(QStringLiteral("CARTE.Ico")));
    // The 22 bytes of directory and the 40-byte bitmap header must be there before they are
    // patched. A file that could not be read is empty and stops here too.
    if (ico.size() < 22 + 40)
        return {};
    ico[6] = 0;
    ico[7] = 0;
    qToLittleEndian<qint32>(256, ico.data() + 22 + 4);
    // The height in an icon's bitmap header counts the colour rows and the mask rows together: 2 ×
    // 256 = 512.
    qToLittleEndian<qint32>(512, ico.data() + 22 + 8);
    return ico;
}

} // namespace

QString nomDegat(Degat d)
{
    switch (d) {
    case Degat::Manquant:
        return QStringLiteral("missing");
    case Degat::Vide:
        return QStringLiteral("empty");
    case Degat::Tronque:
        return QStringLiteral("truncated");
    case Degat::EnTeteCoupe:
        return QStringLiteral("header cut");
    case Degat::Texte:
        return QStringLiteral("text");
    case Degat::Latin1:
        return QStringLiteral("Latin-1 text");
    case Degat::Binaire:
        return QStringLiteral("binary");
    case Degat::Dossier:
        return QStringLiteral("folder");
    case Degat::TresGrand:
        return QStringLiteral("very large");
    case Degat::PngGeant:
        return QStringLiteral("giant png");
    case Degat::IconeGeante:
        return QStringLiteral("giant icon");
    case Degat::IconeTropPetite:
        return QStringLiteral("icon short of its header");
    case Degat::Peripherique:
        return QStringLiteral("device");
    case Degat::Tube:
        return QStringLiteral("pipe");
    }
    return {};
}

DossierAbime::DossierAbime(const QString &source) : m_source(source)
{
    const QDir dossier(source);
    for (const QString &f : dossier.entryList(QDir::Files))
        QFile::link(dossier.filePath(f), chemin(f));
}

QStringList DossierAbime::fichiers(const QString &filtre) const
{
    // QDir::System keeps the pipe and the link to /dev/zero in the list, as they are not regular
    // files. A folder put in a file's place is not listed.
    return QDir(chemin()).entryList({filtre}, QDir::Files | QDir::System, QDir::Name);
}

bool DossierAbime::abimer(const QString &fichier, Degat degat)
{
    const QString cible = chemin(fichier);
    const QByteArray original = lire(QDir(m_source).filePath(fichier));
    // The link must go first: opening it for writing would follow it and overwrite the program's
    // real file. mkdir, link and mkfifo also need the name to be free.
    QFile::remove(cible);
    switch (degat) {
    case Degat::Manquant:
        return true;
    case Degat::Vide:
        return ecrire(cible, {});
    case Degat::Tronque:
        return ecrire(cible, original.left(original.size() / 2));
    case Degat::EnTeteCoupe:
        return ecrire(cible, original.left(10));
    case Degat::Texte:
        return ecrire(cible, "Ceci n'est pas ce que le jeu attend ici.\nRien que du texte.\n");
    case Degat::Latin1:
        // The literal is split after \xe9 because a hexadecimal escape takes in every hex digit
        // that follows, and the "b" of "but" is one.
        return ecrire(cible,
                      "R\xe8gles du jeu : retrouvez les paires, carte apr\xe8s carte.\n"
                      "Un d\xe9"
                      "but de partie, une fin de partie.\n");
    case Degat::Binaire: {
        QByteArray bruit(4096, '\0');
        // A fixed start gives the same noise on each run. It must not be 0, since the shifts and
        // XORs below would then yield only zeros.
        quint32 x = 2463534242u;
        for (char &o : bruit) {
            x ^= x << 13;
            x ^= x >> 17;
            x ^= x << 5;
            o = char(x);
        }
        return ecrire(cible, bruit);
    }
    case Degat::Dossier:
        return QDir().mkdir(cible);
    case Degat::TresGrand: {
        QFile f(cible);
        // Growing the file after the write leaves a tail that reads as zeros, up to 52,428,800
        // bytes, without writing them.
        return f.open(QIODevice::WriteOnly) && f.write(original.left(64)) >= 0
            && f.resize(50 * 1024 * 1024);
    }
    case Degat::PngGeant:
        return ecrire(cible, pngGeant());
    case Degat::IconeGeante:
        return ecrire(cible, iconeGeante());
    case Degat::IconeTropPetite: {
        const QByteArray ico = iconeTropPetite(m_source);
        // The link is already gone here, so a false result leaves the file missing.
        return !ico.isEmpty() && ecrire(cible, ico);
    }
    case Degat::Peripherique:
        return QFile::link(QStringLiteral("/dev/zero"), cible);
    case Degat::Tube:
        return ::mkfifo(QFile::encodeName(cible).constData(), 0600) == 0;
    }
    return false;
}
