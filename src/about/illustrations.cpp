// Reading the About window's pictures.
#include "about/illustrations.h"

#include <QFileInfo>
#include <QImageReader>

namespace illustrations {

namespace {

QImage lire(const QString &chemin)
{
    // Something else under a picture's name, a folder or a huge file, must not stall the window.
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
        QImage double_ = lire(QFileInfo(fichier).completeBaseName() + QStringLiteral("@2x.png"));
        if (!double_.isNull()) {
            double_.setDevicePixelRatio(2);
            return QPixmap::fromImage(std::move(double_));
        }
    }
    return QPixmap::fromImage(lire(fichier));
}

} // namespace illustrations
