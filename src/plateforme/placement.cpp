// Keeping a window on a small screen.
#include "plateforme/placement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <QWindow>
#include <algorithm>

namespace placement {

namespace {

// Where a window's edge starts along one of the screen's sides.
int surUnCote(int debut, int taille, int ecranDebut, int ecranTaille)
{
    if (taille > ecranTaille)
        return ecranDebut;
    return std::clamp(debut, ecranDebut, ecranDebut + ecranTaille - taille);
}

} // namespace

QPoint place(const QRect &cadre, const QRect &ecran)
{
    // decisions.md: a small screen shows the window's top left.
    return {surUnCote(cadre.x(), cadre.width(), ecran.x(), ecran.width()),
            surUnCote(cadre.y(), cadre.height(), ecran.y(), ecran.height())};
}

void ajuster(QWidget *fenetre)
{
    // The frame is known once the window manager has framed a shown window; before, the client
    // area stands for it.
    const QMargins marges
        = fenetre->windowHandle() ? fenetre->windowHandle()->frameMargins() : QMargins();
    const QRect cadre = fenetre->geometry().marginsAdded(marges);
    QScreen *ecran = QGuiApplication::screenAt(cadre.center());
    if (ecran == nullptr)
        ecran = QGuiApplication::screenAt(cadre.topLeft());
    if (ecran == nullptr)
        ecran = QGuiApplication::primaryScreen();
    if (ecran == nullptr)
        return;
    const QPoint voulue = place(cadre, ecran->availableGeometry());
    // A move places the frame: the window manager puts its title bar on the screen too.
    if (voulue != cadre.topLeft())
        fenetre->move(voulue);
}

} // namespace placement
