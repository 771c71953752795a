// The frame around the card that has the keyboard focus.
#include "game/cadrefocus.h"

#include "game/cellule.h"

#include <QApplication>
#include <QPainter>

CadreFocus::CadreFocus(QWidget *plateau) : QWidget(plateau)
{
    setObjectName(QStringLiteral("CadreFocus"));
    // The mouse goes through to the card and to the board's background, as if it were not there.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::NoFocus);
    hide();
    connect(qApp, &QApplication::focusChanged, this,
            [this](QWidget *, QWidget *maintenant) { suivre(maintenant); });
}

void CadreFocus::suivre(QWidget *focus)
{
    auto *cellule = qobject_cast<Cellule *>(focus);
    if (!cellule || cellule->parentWidget() != parentWidget()) {
        m_carte = nullptr;
        hide();
        return;
    }
    m_carte = cellule;
    const QRect autour = cellule->geometry().adjusted(-Epaisseur, -Epaisseur, Epaisseur, Epaisseur);
    setGeometry(autour);
    // Only the ring: the cell inside stays the card's own, for the eye and for the mouse.
    setMask(QRegion(rect()).subtracted(
        QRegion(rect().adjusted(Epaisseur, Epaisseur, -Epaisseur, -Epaisseur))));
    raise();
    show();
}

void CadreFocus::paintEvent(QPaintEvent *)
{
    // Yellow inside a black line, against the cell's own black border: it stands out on the
    // paving and beside every face.
    QPainter p(this);
    p.fillRect(rect(), Qt::black);
    p.fillRect(rect().adjusted(1, 1, -1, -1), QColor(255, 255, 0));
}
