// A label rewritten every tick.
#include "game/afficheur.h"

#include <QEvent>
#include <QGlyphRun>
#include <QPainter>
#include <QStyle>
#include <QTextDocument>

void Afficheur::oublier()
{
    m_police = QRawFont();
    m_glyphes.clear();
    m_cadre = QPixmap();
}

void Afficheur::changeEvent(QEvent *e)
{
    if (e->type() == QEvent::FontChange || e->type() == QEvent::StyleChange
        || e->type() == QEvent::PaletteChange || e->type() == QEvent::EnabledChange
        || e->type() == QEvent::ActivationChange)
        oublier();
    QLabel::changeEvent(e);
}

void Afficheur::resizeEvent(QResizeEvent *e)
{
    m_cadre = QPixmap();
    QLabel::resizeEvent(e);
}

const QPixmap &Afficheur::cadre()
{
    if (m_cadre.isNull()) {
        const qreal ratio = devicePixelRatioF();
        m_cadre = QPixmap(size() * ratio);
        m_cadre.setDevicePixelRatio(ratio);
        m_cadre.fill(Qt::transparent);
        QPainter p(&m_cadre);
        drawFrame(&p);
    }
    return m_cadre;
}

const Afficheur::Glyphe *Afficheur::glyphe(QChar c)
{
    if (!m_police.isValid())
        m_police = QRawFont::fromFont(font());
    auto it = m_glyphes.constFind(c);
    if (it == m_glyphes.cend()) {
        const QList<quint32> indices = m_police.glyphIndexesForString(QString(c));
        // A character the font lacks would come from another font, one that combines with the
        // one before it would be placed by the text layout: both are left to QLabel.
        Glyphe g{0, -1};
        if (!c.isSurrogate() && !c.isMark() && indices.size() == 1 && indices.front() != 0
            && m_police.supportsCharacter(c))
            g = {indices.front(), m_police.advancesForGlyphIndexes(indices).front().x()};
        it = m_glyphes.insert(c, g);
    }
    return it->avance < 0 ? nullptr : &*it;
}

void Afficheur::paintEvent(QPaintEvent *e)
{
    const QString texte = text();
    // Anything but one plain line at the top left is left to QLabel.
    const Qt::Alignment alignement
        = QStyle::visualAlignment(layoutDirection(), alignment()) & ~Qt::AlignAbsolute;
    if (alignement != (Qt::AlignLeft | Qt::AlignTop) || margin() != 0 || indent() >= 0 || wordWrap()
        || !pixmap().isNull() || textFormat() == Qt::RichText
        || (textFormat() == Qt::AutoText && Qt::mightBeRichText(texte))) {
        QLabel::paintEvent(e);
        return;
    }
    QList<quint32> indices;
    QList<QPointF> places;
    indices.reserve(texte.size());
    places.reserve(texte.size());
    // Where QLabel puts such a line in a frame: half an "x" in from its left and top sides.
    const QRect dedans = contentsRect();
    const int retrait
        = frameWidth() > 0 ? fontMetrics().horizontalAdvance(QLatin1Char('x')) / 2 : 0;
    QPointF place(dedans.left() + retrait, dedans.top() + retrait);
    for (QChar c : texte) {
        const Glyphe *g = glyphe(c);
        if (!g || c == u'&' || c.category() == QChar::Other_Control) {
            QLabel::paintEvent(e);
            return;
        }
        indices.append(g->indice);
        places.append(place);
        place.rx() += g->avance;
    }
    QPainter p(this);
    if (frameStyle() != QFrame::NoFrame)
        p.drawPixmap(0, 0, cadre());
    if (indices.isEmpty())
        return;
    QGlyphRun ligne;
    ligne.setRawFont(m_police);
    ligne.setGlyphIndexes(indices);
    ligne.setPositions(places);
    p.setPen(palette().color(foregroundRole()));
    p.setClipRect(dedans);
    p.drawGlyphRun(QPointF(0, m_police.ascent()), ligne);
}
