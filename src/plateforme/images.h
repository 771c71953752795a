// Reading the program's pictures from their files, sharp at any screen scale.
#pragma once

#include <QPixmap>
#include <QString>

namespace images {

// Reads `fichier` from the current directory each time it is asked for; at a
// device pixel ratio above 1 the "@2x.png" drawing of the same picture is
// preferred when there is one. A null pixmap when nothing can be read; then `tropDeFichiers`,
// when given, is set if the system would let the program open no more files, and left as it
// was otherwise.
QPixmap charger(const QString &fichier, qreal ratio, bool *tropDeFichiers = nullptr);

// The size of the picture in `fichier`, from its header where its format has one; an invalid
// size when it cannot be read.
QSize taille(const QString &fichier);

} // namespace images
