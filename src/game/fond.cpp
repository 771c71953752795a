// The main window's client area.
#include "game/fond.h"

#include "plateforme/images.h"

#include <QPaintEvent>
#include <QPainter>

namespace {

const QColor Gris(192, 192, 192);

// A pixel whose index lies past the file's palette shows the plain colour, as beyond the
// texture: drawn as it stands, it would take its colour from whatever follows the palette.
void completerPalette(QImage &image)
{
    int voulues = 0;
    if (image.format() == QImage::Format_Indexed8)
        voulues = 256;
    else if (image.format() == QImage::Format_Mono || image.format() == QImage::Format_MonoLSB)
        voulues = 2;
    if (image.colorCount() >= voulues)
        return;
    QList<QRgb> couleurs = image.colorTable();
    couleurs.resize(voulues, Gris.rgb());
    image.setColorTable(couleurs);
}

} // namespace

Fond::Fond(QWidget *parent) : QWidget(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
}

bool Fond::chargerTexture(const QString &fichier, bool *tropDeFichiers)
{
    m_texture = images::chargerImage(fichier, devicePixelRatioF(), tropDeFichiers);
    completerPalette(m_texture);
    update();
    return !m_texture.isNull();
}

void Fond::paintEvent(QPaintEvent *e)
{
    QPainter p(this);
    if (m_texture.isNull()) {
        p.fillRect(e->rect(), Gris);
        return;
    }
    // Only the exposed parts: a label rewritten every tick repaints a few pixels, not the whole
    // texture, and a small copy stays on the painting thread. The plain colour shows only
    // where the texture ends.
    const qreal k = m_texture.devicePixelRatio();
    const QRect texture(QPoint(0, 0), (QSizeF(m_texture.size()) / k).toSize());
    for (const QRect &r : e->region()) {
        const QRect couvert = r & texture;
        if (couvert != r)
            for (const QRect &reste : QRegion(r).subtracted(couvert))
                p.fillRect(reste, Gris);
        if (!couvert.isEmpty())
            p.drawImage(QPointF(couvert.topLeft()), m_texture,
                        QRectF(QPointF(couvert.topLeft()) * k, QSizeF(couvert.size()) * k));
    }
}
