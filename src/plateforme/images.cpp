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

QImage lire(const QString &chemin, bool *tropDeFichiers)
{
    // A folder, a device, a pipe or a huge file in a picture's place must not stall the game.
    int erreur = 0;
    std::optional<QByteArray> lus = LecteurFichiersSysteme().lire(chemin, TailleMax, erreur);
    if (!lus) {
        if (tropDeFichiers != nullptr && (erreur == EMFILE || erreur == ENFILE))
            *tropDeFichiers = true;
        return {};
    }
    QByteArray octets = std::move(*lus);
    const QFileInfo info(chemin);
    // The game's own icons all have the form the small reader knows; Qt's reader takes
    // several times as long on them, most of it in applying the mask.
    if (info.suffix().compare(QLatin1String("ico"), Qt::CaseInsensitive) == 0) {
        QImage image = icone::lire(octets);
        if (!image.isNull())
            return image;
    }
    QBuffer tampon(&octets);
    tampon.open(QIODevice::ReadOnly);
    // First Qt's own reader of the format the name says: asking every image plug-in whether it
    // reads the file would load them all, and the libraries behind them.
    QImageReader lecteur(&tampon, info.suffix().toLatin1());
    lecteur.setAutoDetectImageFormat(false);
    lecteur.setAllocationLimit(64);
    QImage image = lecteur.read();
    if (!image.isNull())
        return image;
    // A format only a plug-in reads, or a file whose name does not say what it holds.
    tampon.seek(0);
    QImageReader detecteur(&tampon);
    detecteur.setAllocationLimit(64);
    return detecteur.read();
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
    std::optional<QByteArray> lus = LecteurFichiersSysteme().lire(chemin, TailleMax);
    if (!lus)
        return {};
    QBuffer tampon(&*lus);
    tampon.open(QIODevice::ReadOnly);
    QImageReader lecteur(&tampon, QFileInfo(chemin).suffix().toLatin1());
    lecteur.setAutoDetectImageFormat(false);
    if (const QSize s = lecteur.size(); s.isValid())
        return s;
    tampon.seek(0);
    QImageReader detecteur(&tampon);
    return detecteur.size();
}

} // namespace images
