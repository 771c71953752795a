// Where a window goes on a screen too small for its design place.
#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

class QScrollArea;
class QWidget;

namespace placement {

// The top left for a window whose frame is `cadre` on a screen whose usable area is `ecran`, both
// in screen coordinates. A screen that holds the window where it stands leaves it there. Else,
// along each edge, the window moves as little as puts all of it on the screen, and where it is
// larger than the screen, its left or top edge goes to the screen's: its top left shows first.
QPoint place(const QRect &cadre, const QRect &ecran);

// Moves the top-level `fenetre`, set at its design place, to place() on the screen under that
// place (the primary screen when none is), so that as much of it as can be shows.
void ajuster(QWidget *fenetre);

// The client size that the top-level `fenetre`, set at its design place, can take on the screen
// under it: `taille` where the screen's usable area holds it, else cut along each side it
// overflows, so that the whole window, frame included where it is known, fits on the screen.
QSize tailleTenue(const QWidget *fenetre, QSize taille);

// A scroll area holding `contenu` at the fixed size `taille`, for a window smaller than its
// design: every control of it can then be scrolled into view and reached by the mouse. The
// area itself takes no focus, so the design's Tab order is kept.
QScrollArea *defilement(QWidget *contenu, QSize taille);

} // namespace placement
