// The main window's menu bar and the program's keys.
#include "game/menus.h"

#include "game/jeu.h"

#include <QAction>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QShortcut>

namespace {

template<typename Objet> Objet *nommer(Objet *objet, const char *nom)
{
    objet->setObjectName(QLatin1String(nom));
    return objet;
}

} // namespace

Menus::Menus(Jeu *jeu) : QObject(jeu), m_jeu(jeu)
{
    QMenuBar *barre = jeu->menuBar();
    MenuFich = nommer(barre->addMenu(QStringLiteral("&Jeu")), "MenuFich");
    MenuFichRecom = entree(MenuFich, "MenuFichRecom", QStringLiteral("Recommencer"),
                           &Jeu::MenuFichRecom_Click, Qt::Key_F2);
    MenuFichTricher = entree(MenuFich, "MenuFichTricher", QStringLiteral("Trichier"),
                             &Jeu::MenuFichTricher_Click, Qt::Key_F3);
    MenuFichiSep3 = nommer(MenuFich->addSeparator(), "MenuFichiSep3");
    MenuFichiNiv = nommer(MenuFich->addMenu(QStringLiteral("Niveau")), "MenuFichiNiv");
    MenuFiciNivFac = entree(MenuFichiNiv, "MenuFiciNivFac", QStringLiteral("Facile"),
                            &Jeu::MenuFiciNivFac_Click, {});
    MenuFichiNivDiff = entree(MenuFichiNiv, "MenuFichiNivDiff", QStringLiteral("Difficile"),
                              &Jeu::MenuFichiNivDiff_Click, {});
    MenuFichiNivDiff->setEnabled(false);
    MenuFichiSep2 = nommer(MenuFich->addSeparator(), "MenuFichiSep2");
    MenuFichiQuitter = entree(MenuFich, "MenuFichiQuitter", QStringLiteral("Quitter"),
                              &Jeu::MenuFichiQuitter_Click, {});

    MenuPoit = nommer(barre->addMenu(QStringLiteral("&?")), "MenuPoit");
    MenuPoitAProp = entree(MenuPoit, "MenuPoitAProp", QStringLiteral("A propos"),
                           &Jeu::MenuPoitAProp_Click, {});
    MenuPoitSep1 = nommer(MenuPoit->addSeparator(), "MenuPoitSep1");
    // The "F1" is part of the caption; F1 itself is a key of the whole program.
    MenuPoitAide = entree(MenuPoit, "MenuPoitAide", QStringLiteral("Aide       F1"),
                          &Jeu::MenuPoitAide_Click, {});
    // F1 opens the help from every window of the program, the About and help windows included.
    auto *f1 = new QShortcut(QKeySequence(Qt::Key_F1), jeu);
    f1->setContext(Qt::ApplicationShortcut);
    connect(f1, &QShortcut::activated, jeu, &Jeu::ouvrirAide);
    auto *f10 = new QShortcut(QKeySequence(Qt::Key_F10), jeu);
    connect(f10, &QShortcut::activated, this, &Menus::selectionner);
}

QAction *Menus::entree(QMenu *menu, const char *nom, const QString &legende,
                       void (Jeu::*gestionnaire)(), const QKeySequence &raccourci)
{
    QAction *action = nommer(menu->addAction(legende), nom);
    if (!raccourci.isEmpty())
        action->setShortcut(raccourci);
    connect(action, &QAction::triggered, m_jeu, gestionnaire);
    return action;
}

void Menus::selectionner()
{
    // The menu bar gives the keyboard back on Esc or on the same key again.
    QWidget *cible = m_jeu->focusWidget() ? m_jeu->focusWidget() : m_jeu;
    QKeyEvent appui(QEvent::KeyPress, Qt::Key_Alt, Qt::AltModifier);
    QCoreApplication::sendEvent(cible, &appui);
    QKeyEvent relache(QEvent::KeyRelease, Qt::Key_Alt, Qt::NoModifier);
    QCoreApplication::sendEvent(cible, &relache);
}
