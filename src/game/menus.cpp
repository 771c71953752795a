// The main window's menu bar and the program's keys.
#include "game/menus.h"

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QShortcut>
#include <QTimer>

namespace {

template<typename Objet> Objet *nommer(Objet *objet, const char *nom)
{
    objet->setObjectName(QLatin1String(nom));
    return objet;
}

QAction *entree(QMenu *menu, const char *nom, const QString &legende,
                const QKeySequence &raccourci = {})
{
    QAction *action = nommer(menu->addAction(legende), nom);
    if (!raccourci.isEmpty())
        action->setShortcut(raccourci);
    return action;
}

} // namespace

Menus::Menus(QMainWindow *fenetre) : QObject(fenetre), m_fenetre(fenetre)
{
    QMenuBar *barre = fenetre->menuBar();
    MenuFich = nommer(barre->addMenu(tr("&Jeu")), "MenuFich");
    MenuFichRecom = entree(MenuFich, "MenuFichRecom", tr("Recommencer"), Qt::Key_F2);
    MenuFichTricher = entree(MenuFich, "MenuFichTricher", tr("Trichier"), Qt::Key_F3);
    MenuFichiSep3 = nommer(MenuFich->addSeparator(), "MenuFichiSep3");
    MenuFichiNiv = nommer(MenuFich->addMenu(tr("Niveau")), "MenuFichiNiv");
    MenuFiciNivFac = entree(MenuFichiNiv, "MenuFiciNivFac", tr("Facile"));
    MenuFichiNivDiff = entree(MenuFichiNiv, "MenuFichiNivDiff", tr("Difficile"));
    MenuFichiNivDiff->setEnabled(false);
    MenuFichiSep2 = nommer(MenuFich->addSeparator(), "MenuFichiSep2");
    MenuFichiQuitter = entree(MenuFich, "MenuFichiQuitter", tr("Quitter"));

    MenuPoit = nommer(barre->addMenu(tr("&?")), "MenuPoit");
    MenuPoitAProp = entree(MenuPoit, "MenuPoitAProp", tr("A propos"));
    MenuPoitSep1 = nommer(MenuPoit->addSeparator(), "MenuPoitSep1");
    // The "F1" is part of the caption; F1 itself is a key of the whole program.
    MenuPoitAide = entree(MenuPoit, "MenuPoitAide", tr("Aide       F1"));
    auto *f1 = new QShortcut(QKeySequence(Qt::Key_F1), fenetre);
    f1->setContext(Qt::ApplicationShortcut);
    connect(f1, &QShortcut::activated, this, &Menus::aideDemandee);
    auto *f10 = new QShortcut(QKeySequence(Qt::Key_F10), fenetre);
    connect(f10, &QShortcut::activated, this, &Menus::selectionner);

    // The desktop's own keys for a new game and for quitting, besides the design's; the menu
    // shows the design's alone.
    MenuFichRecom->setShortcuts({QKeySequence(Qt::Key_F2), QKeySequence(QKeySequence::New)});
    auto *quitter = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q), fenetre);
    connect(quitter, &QShortcut::activated, MenuFichiQuitter, &QAction::trigger);
    auto *etat = new QShortcut(QKeySequence(Qt::Key_E), fenetre);
    connect(etat, &QShortcut::activated, this, &Menus::etatDemande);
    auto *inconnue = new QShortcut(QKeySequence(Qt::Key_I), fenetre);
    connect(inconnue, &QShortcut::activated, this, &Menus::inconnueDemandee);

    // Qt's menu bar gives the keyboard back to the control it took it from, but a menu opened by
    // its letter while the bar already has the keyboard makes the bar itself that control: the
    // focus would stay on a bar that shows nothing, until Tab. The window keeps the control.
    connect(qApp, &QApplication::focusChanged, this,
            [this, barre](QWidget *ancien, QWidget *nouveau) {
                if (nouveau == barre && ancien && ancien != barre && ancien->window() == m_fenetre)
                    m_avantLesMenus = ancien;
            });
    barre->installEventFilter(this);
}

void Menus::selectionner()
{
    // The menu bar gives the keyboard back on Esc or on the same key again.
    QWidget *cible = m_fenetre->focusWidget() ? m_fenetre->focusWidget() : m_fenetre;
    QKeyEvent appui(QEvent::KeyPress, Qt::Key_Alt, Qt::AltModifier);
    QCoreApplication::sendEvent(cible, &appui);
    QKeyEvent relache(QEvent::KeyRelease, Qt::Key_Alt, Qt::NoModifier);
    QCoreApplication::sendEvent(cible, &relache);
}

bool Menus::eventFilter(QObject *objet, QEvent *evenement)
{
    // A key may have ended the menu bar's hold on the keyboard: seen once Qt has handled it.
    if (evenement->type() == QEvent::KeyPress)
        QTimer::singleShot(0, this, &Menus::rendreLeFocus);
    return QObject::eventFilter(objet, evenement);
}

void Menus::rendreLeFocus()
{
    QMenuBar *barre = m_fenetre->menuBar();
    if (!barre->hasFocus() || barre->activeAction() || QApplication::activePopupWidget())
        return;
    if (m_avantLesMenus && m_avantLesMenus->isEnabled() && m_avantLesMenus->isVisible())
        m_avantLesMenus->setFocus(Qt::OtherFocusReason);
}
