// The main window: the design's controls and timers, and one handler per control event. The
// board, the menus and what a screen reader is told are classes of their own beside it.
#pragma once

#include "game/aide/fenetreaide.h"
#include "game/narrateur.h"
#include "game/plateau.h"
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
class Fond;
class Hasard;
class Horloge;
class LecteurMedia;
class Menus;
class QCheckBox;
class QLabel;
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
    const std::array<QString, NbPairesParPartie + 1> &TableIcones() const
    {
        return m_partie.TableIcones();
    }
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
    // The menu bar, each entry connected to its handler.
    void creerMenus();
    // What the status line says while the mouse is over each control.
    void creerTextesEtat();
    void suivreLaSouris();
    void ordonnerFocus();
    // The controls of the design's Tab order, in that order.
    std::array<QWidget *, 5> controlesDuDessin() const;
    void nouvellePartie();
    void ouvrirAide();
    void direEtat();
    void signalerImagesManquantes();
    void setCaptionAfficheSco(const QString &texte);
    void setCaptionCoup();
    void appliquerTriche();
    // The level as the option buttons show it: the design reads it from them.
    Niveau niveau() const;

    ServicesJeu m_services;
    Partie m_partie;
    Chronometre m_chrono;
    Triche m_triche;
    Narrateur m_narrateur{this};
    QString m_fichierAide;
    ImagesManquantes m_imagesManquantes;
    QHash<const QObject *, QString> m_textesEtat;
    QPointer<FenetreAide> m_aide;
    QPointer<AboutBox> m_aPropos;
    Plateau *m_plateau = nullptr;
    Menus *m_menus = nullptr;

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
};
