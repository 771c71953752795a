// Keeping a window on a small screen.
#include "plateforme/placement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <QWindow>
#include <algorithm>

namespace placement {

namespace {

int leLong(int debut, int taille, int ecranDebut, int ecranTaille)
{
    if (taille > ecranTaille)
        return ecranDebut;
    return std::clamp(debut, ecranDebut, ecranDebut + ecranTaille - taille);
}

} // namespace

QPoint place(const QRect &cadre, const QRect &ecran)
{
    // decisions.md: a small screen shows the window's top left.
    return {leLong(cadre.x(), cadre.width(), ecran.x(), ecran.width()),
            leLong(cadre.y(), cadre.height(), ecran.y(), ecran.height())};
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
    const QPoint decalage = place(cadre, ecran->availableGeometry()) - cadre.topLeft();
    if (!decalage.isNull())
        fenetre->setGeometry(fenetre->geometry().translated(decalage));
}

} // namespace placement
