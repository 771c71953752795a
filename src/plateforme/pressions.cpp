// A screen reader's presses, kept from the windows that a modal box blocks.
#include "plateforme/pressions.h"

#include "plateforme/attente.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QRegularExpression>
#include <QStyle>
#include <QWindow>

namespace pressions {

namespace {

// Counts a widget as its own descendant. The climb does not stop at window edges: a dialog or a
// menu made with a parent leads on to the widget that owns it, which is what ties a box to the
// window behind it.
bool descendDe(const QWidget *w, const QWidget *ancetre)
{
    for (; w != nullptr; w = w->parentWidget())
        if (w == ancetre)
            return true;
    return false;
}

// Qt's own interface of a menu entry triggers it inside the reader's call, and with a box open,
// inside the box's own loop: each press would open another box over the first.
class EntreeAccessible : public QAccessibleInterface, public QAccessibleActionInterface
{
public:
    EntreeAccessible(QWidget *menu, QAction *action) : m_menu(menu), m_action(action) {}

    // The interface can outlive its entry: either pointer turns null when its object is destroyed,
    // and the answer here is then no. The methods that use the two pointers unchecked count on a
    // yes.
    bool isValid() const override { return m_action && m_menu; }
    QObject *object() const override { return m_action; }
    QWindow *window() const override { return m_menu ? m_menu->windowHandle() : nullptr; }

    QAccessibleInterface *parent() const override
    {
        return QAccessible::queryAccessibleInterface(m_menu);
    }
    int childCount() const override { return m_action->menu() ? 1 : 0; }
    QAccessibleInterface *child(int index) const override
    {
        if (index == 0 && m_action->menu())
            return QAccessible::queryAccessibleInterface(m_action->menu());
        return nullptr;
    }
    int indexOfChild(const QAccessibleInterface *enfant) const override
    {
        return enfant && m_action->menu() && enfant->object() == m_action->menu() ? 0 : -1;
    }
    QAccessibleInterface *childAt(int x, int y) const override
    {
        QAccessibleInterface *sous = child(0);
        return sous && sous->rect().contains(x, y) ? sous : nullptr;
    }

    QRect rect() const override
    {
        // actionGeometry() answers in the bar's own coordinates and the reader works in screen
        // ones: an entry at (40, 0) in a bar whose corner is at (100, 200) is given at (140, 200).
        if (auto *barre = qobject_cast<QMenuBar *>(m_menu))
            return barre->actionGeometry(m_action).translated(barre->mapToGlobal(QPoint(0, 0)));
        if (auto *menu = qobject_cast<QMenu *>(m_menu))
            return menu->actionGeometry(m_action).translated(menu->mapToGlobal(QPoint(0, 0)));
        return {};
    }

    QAccessible::Role role() const override
    {
        return m_action->isSeparator() ? QAccessible::Separator : QAccessible::MenuItem;
    }

    QAccessible::State state() const override
    {
        QAccessible::State s;
        s.invisible = !m_menu->isVisible() || !m_action->isVisible();
        // The focus is the highlighted entry, not a widget's keyboard focus. QMenu and QMenuBar
        // share no base class that knows the active entry, hence the two casts.
        if (auto *menu = qobject_cast<QMenu *>(m_menu))
            s.focused = menu->activeAction() == m_action;
        else if (auto *barre = qobject_cast<QMenuBar *>(m_menu))
            s.focused = barre->activeAction() == m_action;
        s.hotTracked = m_menu->style()->styleHint(QStyle::SH_Menu_MouseTracking);
        s.disabled = m_action->isSeparator() || !m_action->isEnabled();
        s.checkable = m_action->isCheckable();
        s.checked = m_action->isChecked();
        return s;
    }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name) {
            // "&Jeu" is read "Jeu", and "&&" is an ampersand.
            QString nom = m_action->text();
            // Each match takes the "&" and the character after it, so "&&&Jeu" gives "&" and then
            // "J": "&Jeu". A lone "&" at the end matches with nothing after it and disappears.
            return nom.replace(QRegularExpression(QStringLiteral("&(.?)")), QStringLiteral("\\1"));
        }
        if (t == QAccessible::Accelerator) {
            // A real shortcut is announced first; without one, the letter after the "&" is, so
            // "&Jeu" gives Alt+J.
            const QKeySequence touche = m_action->shortcut().isEmpty()
                ? QKeySequence::mnemonic(m_action->text())
                : m_action->shortcut();
            return touche.toString(QKeySequence::NativeText);
        }
        return {};
    }
    void setText(QAccessible::Text, const QString &) override {}

    void *interface_cast(QAccessible::InterfaceType t) override
    {
        // The class has two bases, and the caller reads the untyped pointer as the action one: the
        // cast must shift it to that part of the object before its type is lost.
        return t == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface *>(this)
                                                 : nullptr;
    }

    QStringList actionNames() const override
    {
        if (!m_action || m_action->isSeparator())
            return {};
        // An entry has a single action, and doAction() compares the name it receives with these
        // same two.
        return {m_action->menu() ? showMenuAction() : pressAction()};
    }

    void doAction(const QString &nom) override
    {
        // The test covers both actions: opening a submenu does not go through presser(), so
        // nothing further on would stop it behind a box.
        if (!m_action->isEnabled() || bloque(m_menu))
            return;
        if (nom == pressAction()) {
            // The click captures the action and not this interface, which may be gone when it
            // runs. The action is also the target given to presser(), so the plain pointer is not
            // used once the action is destroyed.
            QAction *action = m_action;
            presser(action, m_menu, [action] { action->trigger(); });
        } else if (nom == showMenuAction()) {
            ouvrirOuFermer();
        }
    }

    QStringList keyBindingsForAction(const QString &) const override { return {}; }

private:
    void ouvrirOuFermer() const
    {
        // A second press closes what the first one opened.
        if (m_action->menu() && m_action->menu()->isVisible()) {
            m_action->menu()->hide();
            return;
        }
        if (auto *barre = qobject_cast<QMenuBar *>(m_menu))
            barre->setActiveAction(m_action);
        else if (auto *menu = qobject_cast<QMenu *>(m_menu))
            menu->setActiveAction(m_action);
    }

    QPointer<QWidget> m_menu;
    QPointer<QAction> m_action;
};

// Qt asks with the name of the object's class, then with those of its base classes, so a class
// derived from QAction ends up here too. A null answer leaves the object to the other factories.
QAccessibleInterface *fabrique(const QString &classe, QObject *objet)
{
    if (classe != QLatin1String("QAction"))
        return nullptr;
    auto *action = static_cast<QAction *>(objet);
    // The first menu or menu bar that holds the action becomes the parent of the entry; an action
    // found only elsewhere, on a button for instance, keeps Qt's own handling.
    for (QObject *o : action->associatedObjects())
        if (qobject_cast<QMenu *>(o) || qobject_cast<QMenuBar *>(o))
            return new EntreeAccessible(static_cast<QWidget *>(o), action);
    return nullptr;
}

} // namespace

// With no box open, or no control given, nothing is blocked. Otherwise the answer depends on where
// the control and the box stand in the chain of parents.
bool bloque(const QWidget *controle)
{
    const QWidget *boite = QApplication::activeModalWidget();
    if (boite == nullptr || controle == nullptr)
        return false;
    // What the box holds, and the windows opened above it (a menu of its own), stay free.
    if (descendDe(controle, boite))
        return false;
    // Take a box of this kind opened by window P. From a menu of P, the climb passes the menu,
    // which is not above the box, then reaches P, which is: blocked. From a window with no tie to
    // P, it ends without a match: free.
    if (boite->windowModality() != Qt::WindowModal)
        return true;
    // A box of one window blocks that window and its parents, with the menus they open.
    for (const QWidget *w = controle; w != nullptr; w = w->parentWidget())
        if (w->isWindow() && descendDe(boite, w))
            return true;
    return false;
}

void presser(QObject *cible, const QWidget *controle, std::function<void()> clic)
{
    // This early test is not made redundant by the later one: the box may close before the click
    // runs, and a press made while it was open would then go through.
    if (bloque(controle))
        return;
    // The control may be destroyed while the click waits. The guarded pointer is then null and the
    // click is dropped, as it also is when no control was given at all.
    const QPointer<const QWidget> garde(controle);
    attente::posterCommeEntree(cible, [garde, clic = std::move(clic)] {
        // A box may have opened between the press and now: a click before it.
        if (garde && !bloque(garde))
            clic();
    });
}

void installerEntreesDeMenu()
{
    // The initialiser of a static runs once, however often this is called; the comma gives it a
    // value, since installFactory() returns none.
    static const bool installee = (QAccessible::installFactory(fabrique), true);
    Q_UNUSED(installee);
}

} // namespace pressions
