// Keeping a window on a small screen.
#include "plateforme/placement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QScrollArea>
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

// The frame the window manager puts around `fenetre`: known once it has framed a shown window;
// before, the client area stands for it.
QMargins marges(const QWidget *fenetre)
{
    return fenetre->windowHandle() ? fenetre->windowHandle()->frameMargins() : QMargins();
}

// The screen under the frame `cadre` (the primary screen when none is).
QScreen *ecranSous(const QRect &cadre)
{
    QScreen *ecran = QGuiApplication::screenAt(cadre.center());
    if (ecran == nullptr)
        ecran = QGuiApplication::screenAt(cadre.topLeft());
    if (ecran == nullptr)
        ecran = QGuiApplication::primaryScreen();
    return ecran;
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
    const QRect cadre = fenetre->geometry().marginsAdded(marges(fenetre));
    QScreen *ecran = ecranSous(cadre);
    if (ecran == nullptr)
        return;
    const QPoint voulue = place(cadre, ecran->availableGeometry());
    // A move places the frame: the window manager puts its title bar on the screen too.
    if (voulue != cadre.topLeft())
        fenetre->move(voulue);
}

QSize tailleTenue(const QWidget *fenetre, QSize taille)
{
    const QMargins cadre = marges(fenetre);
    QScreen *ecran = ecranSous(fenetre->geometry().marginsAdded(cadre));
    if (ecran == nullptr)
        return taille;
    // decisions.md: a small screen shows the window's top left.
    const QSize zone = ecran->availableGeometry().marginsRemoved(cadre).size();
    return taille.boundedTo(zone);
}

QScrollArea *defilement(QWidget *contenu, QSize taille)
{
    auto *zone = new QScrollArea;
    zone->setObjectName(QStringLiteral("defilement"));
    zone->setFrameShape(QFrame::NoFrame);
    zone->setFocusPolicy(Qt::NoFocus);
    contenu->setFixedSize(taille);
    zone->setWidget(contenu);
    return zone;
}

} // namespace placement
