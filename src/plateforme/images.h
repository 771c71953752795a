// Reading the program's pictures from their files, sharp at any screen scale.
#pragma once

#include <QPixmap>
#include <QString>

namespace images {

// Reads `fichier` from the current directory each time it is asked for; at a
// device pixel ratio above 1 the "@2x.png" drawing of the same picture is
// preferred when there is one. A null pixmap when nothing can be read.
QPixmap charger(const QString &fichier, qreal ratio);

} // namespace images
