// The program's widget style.
#include "plateforme/style.h"

#include <QIconEngine>
#include <QPointer>
#include <QProxyStyle>
#include <QStyleFactory>

namespace style {

namespace {

// An icon of the style, asked for when it is first needed.
class IconeDifferee : public QIconEngine
{
public:
    // Only notes what to ask for: reading the icon here would defeat the delay.
    IconeDifferee(QStyle *style, QStyle::StandardPixmap quoi) : m_style(style), m_quoi(quoi) {}

    void paint(QPainter *p, const QRect &r, QIcon::Mode mode, QIcon::State etat) override
    {
        vraie().paint(p, r, Qt::AlignCenter, mode, etat);
    }
    QPixmap pixmap(const QSize &taille, QIcon::Mode mode, QIcon::State etat) override
    {
        return vraie().pixmap(taille, mode, etat);
    }
    QPixmap scaledPixmap(const QSize &taille, QIcon::Mode mode, QIcon::State etat,
                         qreal echelle) override
    {
        return vraie().pixmap(taille, echelle, mode, etat);
    }
    QSize actualSize(const QSize &taille, QIcon::Mode mode, QIcon::State etat) override
    {
        return vraie().actualSize(taille, mode, etat);
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State etat) override
    {
        return vraie().availableSizes(mode, etat);
    }
    bool isNull() override { return vraie().isNull(); }
    QString key() const override { return QStringLiteral("IconeDifferee"); }
    // QIcon clones its engine when a shared icon is about to change. The copy takes over an icon
    // already read, so that it is not read again.
    QIconEngine *clone() const override
    {
        auto *copie = new IconeDifferee(m_style, m_quoi);
        copie->m_icone = m_icone;
        copie->m_lue = m_lue;
        return copie;
    }

private:
    const QIcon &vraie()
    {
        // The icon is read once and then kept, even if the style goes away. If the style is gone
        // before the first reading, the result stays an empty icon.
        if (!m_lue && m_style) {
            m_icone = m_style->standardIcon(m_quoi);
            m_lue = true;
        }
        return m_icone;
    }

    QPointer<QStyle> m_style;
    QStyle::StandardPixmap m_quoi;
    QIcon m_icone;
    bool m_lue = false;
};

class Style : public QProxyStyle
{
public:
    // The proxy takes ownership of the Fusion style it is given.
    Style() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}

    QIcon standardIcon(StandardPixmap quoi, const QStyleOption *option,
                       const QWidget *widget) const override
    {
        // The engine gets the base style, not this one: asked again, this method would answer with
        // another deferred icon, and drawing would never reach a picture. The option and the
        // widget are not kept, as they may no longer exist when the icon is drawn.
        if (quoi == SP_ToolBarHorizontalExtensionButton
            || quoi == SP_ToolBarVerticalExtensionButton)
            return QIcon(new IconeDifferee(baseStyle(), quoi));
        return QProxyStyle::standardIcon(quoi, option, widget);
    }
};

} // namespace

QStyle *creer()
{
    // The caller owns the result; QApplication::setStyle takes that ownership over.
    return new Style;
}

} // namespace style
