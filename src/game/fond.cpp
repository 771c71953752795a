// The main window's client area.
#include "game/fond.h"

#include "plateforme/images.h"

#include <QPaintEvent>
#include <QPainter>

Fond::Fond(QWidget *parent) : QWidget(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
}

bool Fond::chargerTexture(const QString &fichier)
{
    m_texture = images::charger(fichier, devicePixelRatioF());
    update();
    return !m_texture.isNull();
}

void Fond::paintEvent(QPaintEvent *e)
{
    QPainter p(this);
    p.fillRect(e->rect(), QColor(192, 192, 192));
    if (m_texture.isNull())
        return;
    // Only the exposed parts: a label rewritten every tick repaints a few pixels, not the whole
    // texture, and a small copy stays on the painting thread.
    const qreal k = m_texture.devicePixelRatio();
    for (const QRect &r : e->region())
        p.drawPixmap(QPointF(r.topLeft()), m_texture,
                     QRectF(QPointF(r.topLeft()) * k, QSizeF(r.size()) * k));
}
