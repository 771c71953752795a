// The two faces of the window design, MS Sans Serif and System, with look-alikes on Linux.
#pragma once

#include <QFont>

namespace polices {

enum class Famille { MsSansSerif, System };

// Lets police() take the look-alike faces (Debian's fonts-wine) on an unscaled screen, each
// size registered when first asked for; without them the fonts fall back to Liberation Sans,
// then DejaVu Sans.
void charger();

// A face at a size in points of the design, drawn as the classic platform drew it at 96 dots
// per inch: a look-alike at the bitmap size that platform chose, an outline face at the
// height of its characters. Set in device-independent pixels so that a scaled screen scales
// it with the window.
QFont police(Famille famille, double points, bool gras = false);

} // namespace polices
