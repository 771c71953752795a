// The main window's menu bar as designed, and the keys of the whole program: each entry's clicks
// reach the window's handler of the same name.
#pragma once

#include <QObject>

class Jeu;
class QAction;
class QKeySequence;
class QMenu;

class Menus : public QObject
{
    Q_OBJECT
public:
    // Fills `jeu`'s menu bar.
    explicit Menus(Jeu *jeu);

    // The entries, named as on the window's design.
    QMenu *MenuFich = nullptr;
    QAction *MenuFichRecom = nullptr;
    QAction *MenuFichTricher = nullptr;
    QAction *MenuFichiSep3 = nullptr;
    QMenu *MenuFichiNiv = nullptr;
    QAction *MenuFiciNivFac = nullptr;
    QAction *MenuFichiNivDiff = nullptr;
    QAction *MenuFichiSep2 = nullptr;
    QAction *MenuFichiQuitter = nullptr;
    QMenu *MenuPoit = nullptr;
    QAction *MenuPoitAProp = nullptr;
    QAction *MenuPoitSep1 = nullptr;
    QAction *MenuPoitAide = nullptr;

private:
    // A menu entry whose clicks reach `gestionnaire`.
    QAction *entree(QMenu *menu, const char *nom, const QString &legende,
                    void (Jeu::*gestionnaire)(), const QKeySequence &raccourci);
    // F10: the menu bar takes the keyboard as for Alt pressed and released alone.
    void selectionner();

    Jeu *m_jeu;
};
