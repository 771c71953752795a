// The frame around the card that has the keyboard focus.
#pragma once

#include <QPointer>
#include <QWidget>

class Cellule;

// Drawn on the board around the card's cell, never over it: the frame shows the same whatever
// face the card shows, and the card's own picture is left as it is. It follows the focus by
// itself and shows only while a card of its board has the focus.
class CadreFocus : public QWidget
{
    Q_OBJECT
public:
    explicit CadreFocus(QWidget *plateau);

    // The card it stands around, or none.
    Cellule *carte() const { return m_carte; }

    // The width of the frame around the cell, in the board's pixels.
    static constexpr int Epaisseur = 4;

protected:
    void paintEvent(QPaintEvent *) override;

private:
    void suivre(QWidget *focus);

    QPointer<Cellule> m_carte;
};
