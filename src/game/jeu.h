// The main window: the board, its controls and menus, and one handler per control event.
#pragma once

#include "game/aide/fenetreaide.h"
#include "game/regles/chronometre.h"
#include "game/regles/clavier.h"
#include "game/regles/partie.h"
#include "game/regles/triche.h"

#include <QMainWindow>
#include <QPointer>
#include <QSet>
#include <QStringList>
#include <array>

class AboutBox;
class BoiteMessage;
class Cellule;
class Fond;
class Hasard;
class Horloge;
class LecteurMedia;
class QAction;
class QCheckBox;
class QKeySequence;
class QLabel;
class QMenu;
class QPushButton;
class QRadioButton;
class QTimer;

// What the platform gives the game, each through its own seam.
struct ServicesJeu
{
    BoiteMessage &boite;
    Horloge &horloge;
    Hasard &hasard;
    LecteurMedia &media;
};

class Jeu : public QMainWindow
{
    Q_OBJECT
public:
    // Loads the window; every file of the game is read from `dossierProgramme`.
    Jeu(ServicesJeu services, const QString &dossierProgramme, QWidget *parent = nullptr);

    const Partie &partie() const { return m_partie; }
    const Triche &triche() const { return m_triche; }
    const Chronometre &chronometre() const { return m_chrono; }
    // The face picture file of each pair number, 1 to 20.
    const std::array<QString, NbPairesParPartie + 1> &TableIcones() const { return m_TableIcones; }
    QString fichierAide() const { return m_fichierAide; }
    FenetreAide *fenetreAide() const { return m_aide; }

    // The board's routines.
    void Melanger();
    void Affiche();
    void Couvrir();

public slots:
    void Carte_MouseDown(int index);
    void Carte_MouseUp(int index);
    void Minuterie4_Timer();
    void Pause_Click();
    void BoutonAide_Click();
    void Timer1_Timer();
    void Timer2_Timer();
    void Option1_Click();
    void MenuFichTricher_Click();
    void MenuFiciNivFac_Click();
    void MenuFichiNivDiff_Click();
    void BoutonNouvPartie_Click();
    void MenuFichRecom_Click();
    void MenuFichiQuitter_Click();
    void MenuPoitAide_Click();
    void MenuPoitAProp_Click();

protected:
    bool eventFilter(QObject *objet, QEvent *evenement) override;
    void keyPressEvent(QKeyEvent *evenement) override;
    void closeEvent(QCloseEvent *evenement) override;

private:
    void Form_Load(const QString &dossierProgramme);
    void Form_MouseMove();
    void AfficheSco_Change();
    void creerControles();
    void creerBoutons();
    void creerMinuteries();
    void creerEtiquettes();
    void creerCartes();
    // What the status line says while the mouse is over each control.
    void creerTextesEtat();
    void suivreLaSouris();
    void creerMenus();
    // A menu entry whose clicks reach `gestionnaire`.
    QAction *entree(QMenu *menu, const char *nom, const QString &legende,
                    void (Jeu::*gestionnaire)(), const QKeySequence &raccourci = {});
    void ordonnerFocus();
    // The keyboard on the board: F6 between the board and the design's controls, the arrows
    // between its cards, Tab back to the controls; F10 for the menus.
    void creerClavier();
    void basculerPlateau();
    void Carte_Fleche(int index, clavier::Direction direction);
    void quitterPlateau(bool versLAvant);
    // Before the pair of `carte` and `autre` leaves the board: a card of it that has the focus
    // gives it to the next card left on the board.
    void eloignerFocus(int carte, int autre);
    void selectionnerMenus();
    // Still on the board as the window shows it, and answering.
    bool surPlateau(int carte) const;
    // The controls of the design's Tab order, in that order.
    std::array<QWidget *, 5> controlesDuDessin() const;
    void nouvellePartie();
    void ouvrirAide();
    void signalerImagesManquantes();
    void setCaptionAfficheSco(const QString &texte);
    void setCaptionCoup();
    void appliquerTriche();
    Niveau niveau() const;
    // Puts a picture file into a card, noting the files that cannot be read.
    void mettreImage(int carte, const QString &fichier, bool decrire = true);
    QString faceDe(int carte) const;
    // What a screen reader says of a card: its place, and what it shows or that it has left.
    void decrireCarte(int carte);
    // Writes a value label's caption, and the name a screen reader gives it.
    static void ecrire(QLabel *etiquette, const QString &texte);

    ServicesJeu m_services;
    Partie m_partie;
    Chronometre m_chrono;
    Triche m_triche;
    std::array<QString, NbPairesParPartie + 1> m_TableIcones;
    QString m_fichierAide;
    QStringList m_imagesManquantes;
    // Some of them could not be read because the system let the program open no more files.
    bool m_tropDeFichiers = false;
    QHash<const QObject *, QString> m_textesEtat;
    QPointer<FenetreAide> m_aide;
    QPointer<AboutBox> m_aPropos;
    // The control F6 took the focus from, to which F6 gives it back.
    QPointer<QWidget> m_focusHorsPlateau;

    // The controls, named as on the window's design.
    Fond *m_fond = nullptr;
    QRadioButton *Option1 = nullptr;
    QRadioButton *Option2 = nullptr;
    QCheckBox *Pause = nullptr;
    QTimer *Minuterie4 = nullptr;
    QTimer *Timer1 = nullptr;
    QTimer *Timer2 = nullptr;
    QPushButton *BoutonAide = nullptr;
    QPushButton *BoutonNouvPartie = nullptr;
    std::array<QLabel *, 2> EtatAffichage{};
    QLabel *Label1 = nullptr;
    QLabel *AfficheSco = nullptr;
    QLabel *temps = nullptr;
    QLabel *Coup = nullptr;
    std::array<Cellule *, NbCartes> Carte{};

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
};
