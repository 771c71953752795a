// The program's widget style.
#include "plateforme/style.h"

#include <QIconEngine>
#include <QPainter>
#include <QPointer>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QStyleOption>
#include <QWidget>
#include <cmath>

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

// In device-independent pixels: the ring widens with the screen's scale.
constexpr int EpaisseurAnneau = 2;

// WCAG's relative luminance.
double luminance(const QColor &c)
{
    const auto lineaire
        = [](double v) { return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    return 0.2126 * lineaire(c.redF()) + 0.7152 * lineaire(c.greenF())
        + 0.0722 * lineaire(c.blueF());
}

// Black or white, whichever stands out more on `fond`: 4.5:1 at the least, whatever `fond` is.
QColor contraire(const QColor &fond)
{
    const double l = luminance(fond);
    return (l + 0.05) / 0.05 >= 1.05 / (l + 0.05) ? QColor(Qt::black) : QColor(Qt::white);
}

// What the ring stands on: the colour its caller names, else the control's own background.
QColor fondDe(const QStyleOption *option, const QWidget *widget)
{
    if (const auto *f = qstyleoption_cast<const QStyleOptionFocusRect *>(option))
        if (f->backgroundColor.isValid())
            return f->backgroundColor;
    return option->palette.color(widget ? widget->backgroundRole() : QPalette::Window);
}

// A ring inside `r`, square and solid: Fusion's own is a pale blue line, hard to see at a scale
// of 1 and on the cream of the design's boxes.
void dessinerAnneau(QPainter *p, const QRect &r, const QColor &couleur)
{
    const int e = EpaisseurAnneau;
    if (r.width() <= 2 * e || r.height() <= 2 * e)
        return;
    p->save();
    p->setRenderHint(QPainter::Antialiasing, false);
    p->fillRect(QRect(r.left(), r.top(), r.width(), e), couleur);
    p->fillRect(QRect(r.left(), r.bottom() - e + 1, r.width(), e), couleur);
    p->fillRect(QRect(r.left(), r.top() + e, e, r.height() - 2 * e), couleur);
    p->fillRect(QRect(r.right() - e + 1, r.top() + e, e, r.height() - 2 * e), couleur);
    p->restore();
}

// The ring on `fond`; on a transparent one, which stands for a picture of many colours, a white
// ring round a black one: whatever lies beside them, one of the two stands out on it.
void dessinerAnneauSur(QPainter *p, const QRect &r, const QColor &fond)
{
    if (fond.alpha() != 0) {
        dessinerAnneau(p, r, contraire(fond));
        return;
    }
    const int e = EpaisseurAnneau;
    dessinerAnneau(p, r, Qt::white);
    dessinerAnneau(p, r.adjusted(e, e, -e, -e), Qt::black);
}

class Style : public QProxyStyle
{
public:
    // The proxy takes ownership of the Fusion style it is given.
    Style() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}

    void drawPrimitive(PrimitiveElement quoi, const QStyleOption *option, QPainter *p,
                       const QWidget *widget) const override
    {
        // decisions.md: the focus shows before any key
        if (quoi == PE_FrameFocusRect) {
            dessinerAnneauSur(p, option->rect, fondDe(option, widget));
            return;
        }
        QProxyStyle::drawPrimitive(quoi, option, p, widget);
    }

    void drawControl(ControlElement quoi, const QStyleOption *option, QPainter *p,
                     const QWidget *widget) const override
    {
        // Fusion marks a push button's focus with a pale outline alone, and only after a key:
        // the ring takes its place.
        if (quoi == CE_PushButton && (option->state & State_HasFocus)) {
            if (const auto *bouton = qstyleoption_cast<const QStyleOptionButton *>(option)) {
                QStyleOptionButton sansFocus = *bouton;
                sansFocus.state &= ~State_HasFocus;
                QProxyStyle::drawControl(quoi, &sansFocus, p, widget);
                dessinerAnneauSur(p,
                                  proxy()->subElementRect(SE_PushButtonFocusRect, option, widget),
                                  fondDe(option, widget));
                return;
            }
        }
        QProxyStyle::drawControl(quoi, option, p, widget);
        // The menu bar takes the keyboard with F10 or Alt with no menu open; Fusion marks its
        // entry only while the entry's menu is open.
        if (quoi == CE_MenuBarItem && (option->state & State_Selected)
            && !(option->state & State_Sunken) && widget && widget->hasFocus())
            dessinerAnneauSur(p, option->rect, fondDe(option, widget));
    }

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
