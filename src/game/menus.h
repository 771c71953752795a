// The main window's menu bar as designed, and the keys of the whole program. The window connects
// each entry to its handler of the same name.
#pragma once

#include <QObject>
#include <QPointer>

class QAction;
class QKeySequence;
class QMainWindow;
class QMenu;

class Menus : public QObject
{
    Q_OBJECT
public:
    // Fills `fenetre`'s menu bar.
    explicit Menus(QMainWindow *fenetre);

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

signals:
    // F1, from every window of the program, the About and help windows included.
    void aideDemandee();
    // E: the score, the moves and the time, said to a screen reader.
    void etatDemande();
    // I: the focus to a card the player has never turned.
    void inconnueDemandee();

protected:
    bool eventFilter(QObject *objet, QEvent *evenement) override;

private:
    // F10: the menu bar takes the keyboard as for Alt pressed and released alone.
    void selectionner();
    // Once the menu bar has let the keyboard go, the control it took it from has it again.
    void rendreLeFocus();

    QMainWindow *m_fenetre;
    // The control of the window that had the focus before the menu bar took it.
    QPointer<QWidget> m_avantLesMenus;
};
