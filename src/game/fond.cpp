// The main window's client area.
#include "game/fond.h"

#include "game/images.h"

#include <QPaintEvent>
#include <QPainter>

Fond::Fond(QWidget *parent) : QWidget(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void Fond::chargerTexture(const QString &fichier)
{
    m_texture = images::charger(fichier, devicePixelRatioF());
    update();
}

void Fond::paintEvent(QPaintEvent *e)
{
    QPainter p(this);
    p.fillRect(e->rect(), QColor(192, 192, 192));
    if (!m_texture.isNull())
        p.drawPixmap(0, 0, m_texture);
}
