// Reading the program's pictures.
#include "plateforme/images.h"

#include "plateforme/icone.h"
#include "socle/fichiers.h"
#include "socle/lecteurfichiers.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QImageReader>

#include <cerrno>

namespace images {

namespace {

constexpr qint64 TailleMax = 4 * 1024 * 1024;

// A folder, a device, a pipe or a huge file in a picture's place must not stall the game.
std::optional<QByteArray> octets(const QString &chemin, bool *tropDeFichiers)
{
    int erreur = 0;
    std::optional<QByteArray> lus = LecteurFichiersSysteme().lire(chemin, TailleMax, erreur);
    if (!lus && tropDeFichiers != nullptr && (erreur == EMFILE || erreur == ENFILE))
        *tropDeFichiers = true;
    return lus;
}

bool lu(const QImage &image)
{
    return !image.isNull();
}

bool lu(const QSize &taille)
{
    return taille.isValid();
}

// `lecture` of a picture's bytes by Qt's own reader of the format `suffixe` says first: asking
// every image plug-in whether it reads the file would load them all, and the libraries behind
// them. Then, for a format only a plug-in reads or a file whose name does not say what it
// holds, by every reader.
template<typename Lecture> auto parQt(QByteArray &donnees, const QString &suffixe, Lecture lecture)
{
    QBuffer tampon(&donnees);
    tampon.open(QIODevice::ReadOnly);
    QImageReader lecteur(&tampon, suffixe.toLatin1());
    lecteur.setAutoDetectImageFormat(false);
    lecteur.setAllocationLimit(64);
    if (auto resultat = lecture(lecteur); lu(resultat))
        return resultat;
    tampon.seek(0);
    QImageReader detecteur(&tampon);
    detecteur.setAllocationLimit(64);
    return lecture(detecteur);
}

QImage lire(const QString &chemin, bool *tropDeFichiers)
{
    std::optional<QByteArray> lus = octets(chemin, tropDeFichiers);
    if (!lus)
        return {};
    const QString suffixe = QFileInfo(chemin).suffix();
    // The game's own icons all have the form the small reader knows; Qt's reader takes
    // several times as long on them, most of it in applying the mask.
    if (suffixe.compare(QLatin1String("ico"), Qt::CaseInsensitive) == 0) {
        QImage image = icone::lire(*lus);
        if (!image.isNull())
            return image;
    }
    return parQt(*lus, suffixe, [](QImageReader &lecteur) { return lecteur.read(); });
}

} // namespace

QPixmap charger(const QString &fichier, qreal ratio, bool *tropDeFichiers)
{
    // Read in the data folder, whatever the current folder holds.
    const QFileInfo info(fichiers::chemin(fichier));
    if (ratio > 1) {
        const QString double_
            = info.dir().filePath(info.completeBaseName() + QStringLiteral("@2x.png"));
        // The drawing at scale 1 stands in for a missing one, so only its own failure counts.
        QImage image = lire(double_, nullptr);
        if (!image.isNull()) {
            image.setDevicePixelRatio(2);
            return QPixmap::fromImage(std::move(image));
        }
    }
    return QPixmap::fromImage(lire(info.filePath(), tropDeFichiers));
}

QSize taille(const QString &fichier)
{
    const QString chemin = fichiers::chemin(fichier);
    std::optional<QByteArray> lus = octets(chemin, nullptr);
    if (!lus)
        return {};
    return parQt(*lus, QFileInfo(chemin).suffix(),
                 [](QImageReader &lecteur) { return lecteur.size(); });
}

} // namespace images
