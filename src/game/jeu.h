// The main window: the board, its controls and menus, and one handler per control event.
#pragma once

#include "game/aide/fenetreaide.h"
#include "game/regles/chronometre.h"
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
    // Loads the window; `dossierProgramme` becomes the current directory.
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
    void nouvellePartie();
    void ouvrirAide();
    void signalerImagesManquantes();
    void setCaptionAfficheSco(const QString &texte);
    void setCaptionCoup();
    void appliquerTriche();
    Niveau niveau() const;
    // Puts a picture file into a card, noting the files that cannot be read.
    void mettreImage(int carte, const QString &fichier);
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
    QHash<const QObject *, QString> m_textesEtat;
    QPointer<FenetreAide> m_aide;
    QPointer<AboutBox> m_aPropos;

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
