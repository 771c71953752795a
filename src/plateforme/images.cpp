// Reading the program's pictures.
#include "plateforme/images.h"

#include <QFileInfo>
#include <QImageReader>

namespace images {

namespace {

QImage lire(const QString &chemin)
{
    // A folder, a device or a huge file in a picture's place must not stall the game.
    const QFileInfo info(chemin);
    if (!info.isFile() || info.size() > 4 * 1024 * 1024)
        return {};
    QImageReader lecteur(chemin);
    lecteur.setAllocationLimit(64);
    return lecteur.read();
}

} // namespace

QPixmap charger(const QString &fichier, qreal ratio)
{
    if (ratio > 1) {
        const QString double_ = QFileInfo(fichier).completeBaseName() + QStringLiteral("@2x.png");
        QImage image = lire(double_);
        if (!image.isNull()) {
            image.setDevicePixelRatio(2);
            return QPixmap::fromImage(std::move(image));
        }
    }
    return QPixmap::fromImage(lire(fichier));
}

} // namespace images
