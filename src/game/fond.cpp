// The main window's client area.
#include "game/fond.h"

#include "plateforme/images.h"

#include <QPaintEvent>
#include <QPainter>

Fond::Fond(QWidget *parent) : QWidget(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
}

bool Fond::chargerTexture(const QString &fichier, bool *tropDeFichiers)
{
    m_texture = images::charger(fichier, devicePixelRatioF(), tropDeFichiers);
    update();
    return !m_texture.isNull();
}

void Fond::paintEvent(QPaintEvent *e)
{
    peindre(e);
    emit peint();
}

void Fond::peindre(QPaintEvent *e)
{
    QPainter p(this);
    const QColor gris(192, 192, 192);
    if (m_texture.isNull()) {
        p.fillRect(e->rect(), gris);
        return;
    }
    // Only the exposed parts: a label rewritten every tick repaints a few pixels, not the whole
    // texture, and a small copy stays on the painting thread. The plain colour shows only
    // where the texture ends.
    const qreal k = m_texture.devicePixelRatio();
    const QRect texture(QPoint(0, 0), (QSizeF(m_texture.size()) / k).toSize());
    for (const QRect &r : e->region()) {
        // Each part under a clip of its own rectangle: under the region's clip, with the board's
        // holes a hundred rectangles, the painter would lay out spans for every rectangle on
        // every line (half a MiB at the first frame) and fill them one by one.
        p.setClipRect(r);
        const QRect couvert = r & texture;
        if (couvert != r)
            for (const QRect &reste : QRegion(r).subtracted(couvert))
                p.fillRect(reste, gris);
        if (!couvert.isEmpty())
            p.drawPixmap(QPointF(couvert.topLeft()), m_texture,
                         QRectF(QPointF(couvert.topLeft()) * k, QSizeF(couvert.size()) * k));
    }
}
