// Reading the About window's pictures from their files, sharp at any screen scale.
#pragma once

#include <QPixmap>
#include <QString>

namespace illustrations {

// Reads `fichier` from the current directory; at a device pixel ratio above 1 the
// "<name>@2x.png" drawing, twice the size, is taken instead when it can be read.
// A null pixmap when nothing can be read, so that the cell stays empty.
QPixmap charger(const QString &fichier, qreal ratio);

} // namespace illustrations
