// The main window and its handlers.
#include "game/jeu.h"

#include "about/aboutbox.h"
#include "game/afficheur.h"
#include "game/aide/fenetreaide.h"
#include "game/cellule.h"
#include "game/fichiersjeu.h"
#include "game/fond.h"
#include "game/menus.h"
#include "game/regles/geometrie.h"
#include "media/lecteurmedia.h"
#include "plateforme/accessibilite.h"
#include "plateforme/boitemessage.h"
#include "plateforme/controles.h"
#include "plateforme/fenetres.h"
#include "plateforme/images.h"
#include "plateforme/placement.h"
#include "plateforme/polices.h"
#include "socle/fichiers.h"
#include "socle/hasard.h"
#include "socle/horloge.h"

#include <QAction>
#include <QCheckBox>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QShortcut>
#include <QTimer>
#include <algorithm>
#include <string_view>
#include <utility>

namespace {

const QString Titre = QStringLiteral("Paironde v2.0");

const QColor Creme(255, 255, 192);
const QColor GrisFond(192, 192, 192);

// A control of the board's background, placed and named from the window's design, with its
// caption.
template<typename Controle>
Controle *creerSurLeFond(QWidget *fond, std::string_view nom, const QString &legende)
{
    auto *controle = controles::creer<Controle>(fond, geometrie::Controles, nom);
    controle->setText(legende);
    return controle;
}

// Names an object and hands back the same pointer with its exact type, so that creation, naming
// and assignment fit in one expression.
template<typename Objet> Objet *nommer(Objet *objet, const char *nom)
{
    objet->setObjectName(QLatin1String(nom));
    return objet;
}

} // namespace

Jeu::Jeu(ServicesJeu services, const QString &dossierProgramme, QWidget *parent)
    : QMainWindow(parent), m_services(services),
      m_triche([this](Minuterie m, std::chrono::milliseconds intervalle) {
          QTimer *t = m == Minuterie::Timer1 ? Timer1 : Timer2;
          if (intervalle > std::chrono::milliseconds::zero())
              t->start(intervalle);
          else
              t->stop();
      })
{
    // Before any control exists: a screen reader's actions on them are clicks.
    accessibilite::installer();
    setWindowTitle(Titre);
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint
                   | Qt::CustomizeWindowHint);
    // decisions.md: a maximise is undone.
    fenetres::refuserEtats(this, Qt::WindowMaximized | Qt::WindowFullScreen);
    setFont(polices::police(polices::Famille::MsSansSerif, 8.25));
    creerControles();
    creerMenus();
    ordonnerFocus();
    m_plateau->creerClavier(this);

    // The design places the client area; the menu bar sits above it.
    const int hauteurMenu = menuBar()->sizeHint().height();
    setGeometry(twips::enPixels(geometrie::GaucheEcran),
                twips::enPixels(geometrie::HautEcran) - hauteurMenu,
                twips::enPixels(geometrie::LargeurClient),
                twips::enPixels(geometrie::HauteurClient) + hauteurMenu);
    // On a screen smaller than the window, the board scrolls inside the window that fits.
    if (const QSize tenue = placement::tailleTenue(this, size()); tenue != size()) {
        takeCentralWidget();
        setCentralWidget(placement::defilement(m_fond,
                                               QSize(twips::enPixels(geometrie::LargeurClient),
                                                     twips::enPixels(geometrie::HauteurClient))));
        resize(tenue);
    }
    // Minimum = maximum in the size hints: the window manager offers neither resize nor maximise.
    // decisions.md: the main window has a fixed size
    setFixedSize(size());
    placement::ajuster(this);

    Form_Load(dossierProgramme);
}

void Jeu::creerControles()
{
    m_fond = nommer(new Fond(this), "Fond");
    setCentralWidget(m_fond);
    creerBoutons();
    creerMinuteries();
    creerEtiquettes();
    m_plateau = new Plateau(
        m_partie, m_fond, [this] { return controlesDuDessin(); }, m_imagesManquantes, m_narrateur);
    connect(m_plateau, &Plateau::appuyee, this, &Jeu::Carte_MouseDown);
    connect(m_plateau, &Plateau::relachee, this, &Jeu::Carte_MouseUp);
    // The status panels sit on top of the board, the right one over the left.
    EtatAffichage[0]->raise();
    EtatAffichage[1]->raise();
    creerTextesEtat();
    suivreLaSouris();
}

void Jeu::creerBoutons()
{
    Option2 = creerSurLeFond<QRadioButton>(m_fond, "Option2", tr("Difficile"));
    controles::remplir(Option2, Creme);
    Option2->setEnabled(false);

    Option1 = creerSurLeFond<QRadioButton>(m_fond, "Option1", tr("Facile"));
    controles::remplir(Option1, Creme);
    controles::colorer(Option1, QPalette::WindowText, Qt::black);
    Option1->setChecked(true);
    connect(Option1, &QRadioButton::clicked, this, &Jeu::Option1_Click);

    Pause = creerSurLeFond<QCheckBox>(m_fond, "Pause", tr("Pause"));
    Pause->setFont(polices::police(polices::Famille::MsSansSerif, 9.75));
    controles::remplir(Pause, Creme);
    connect(Pause, &QCheckBox::clicked, this, &Jeu::Pause_Click);

    BoutonAide = creerSurLeFond<QPushButton>(m_fond, "BoutonAide", tr("Tricher"));
    BoutonAide->setAutoDefault(true);
    connect(BoutonAide, &QPushButton::clicked, this, &Jeu::BoutonAide_Click);

    BoutonNouvPartie = creerSurLeFond<QPushButton>(m_fond, "BoutonNouvPartie", tr("Recommencer"));
    BoutonNouvPartie->setAutoDefault(true);
    // A grey face; the paving shows around it.
    controles::colorer(BoutonNouvPartie, QPalette::Window, GrisFond);
    controles::colorer(BoutonNouvPartie, QPalette::Button, GrisFond);
    connect(BoutonNouvPartie, &QPushButton::clicked, this, &Jeu::BoutonNouvPartie_Click);
    // The cancel button of the window: Esc anywhere in it clicks the button.
    auto *echap = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(echap, &QShortcut::activated, BoutonNouvPartie, &QPushButton::click);
}

void Jeu::creerMinuteries()
{
    Minuterie4 = nommer(new QTimer(this), "Minuterie4");
    // Shorter than a second, so that no displayed second is skipped while ticks come on time. The
    // ticks are not counted: each one reads the elapsed time from m_chrono, so a late tick adds no
    // error.
    Minuterie4->setInterval(900);
    connect(Minuterie4, &QTimer::timeout, this, &Jeu::Minuterie4_Timer);
    Minuterie4->start();

    // Their intervals come from the cheat's rules, each time it starts one.
    Timer2 = nommer(new QTimer(this), "Timer2");
    // Qt's default coarse timer may be off by 5 percent, a quarter of a second on a five-second
    // reveal. Neither of these two timers is single shot: once started, one keeps firing until the
    // callback in the constructor receives a zero interval for it.
    Timer2->setTimerType(Qt::PreciseTimer);
    connect(Timer2, &QTimer::timeout, this, &Jeu::Timer2_Timer);
    Timer1 = nommer(new QTimer(this), "Timer1");
    Timer1->setTimerType(Qt::PreciseTimer);
    connect(Timer1, &QTimer::timeout, this, &Jeu::Timer1_Timer);
}

void Jeu::creerEtiquettes()
{
    // The role is what a screen reader names before the label's value.
    struct Etiquette
    {
        QLabel **controle;
        std::string_view nom;
        const char *legende;
        double points;
        bool bordure;
        const char *role;
    };
    const std::array etiquettes{
        Etiquette{&EtatAffichage[0], "EtatAffichage(0)", "", 12, true,
                  QT_TRANSLATE_NOOP("Jeu", "Ligne d'état")},
        Etiquette{&EtatAffichage[1], "EtatAffichage(1)", "", 12, true,
                  QT_TRANSLATE_NOOP("Jeu", "Heure courante")},
        Etiquette{&Label1, "Label1", QT_TRANSLATE_NOOP("Jeu", "Pts"), 12, false, ""},
        Etiquette{&AfficheSco, "AfficheSco", "", 13.5, true, QT_TRANSLATE_NOOP("Jeu", "Score")},
        Etiquette{&temps, "temps", "0:00:00", 13.5, true, QT_TRANSLATE_NOOP("Jeu", "Temps de jeu")},
        Etiquette{&Coup, "Coup", QT_TRANSLATE_NOOP("Jeu", "Coup1"), 13.5, true, ""},
    };
    for (const Etiquette &e : etiquettes) {
        // The clock alone is rewritten while the player does nothing.
        auto *l = e.controle == &temps
            ? controles::creer<Afficheur>(m_fond, geometrie::Controles, e.nom)
            : controles::creer<QLabel>(m_fond, geometrie::Controles, e.nom);
        l->setProperty("role", tr(e.role));
        Narrateur::ecrire(l, tr(e.legende));
        l->setFont(polices::police(polices::Famille::MsSansSerif, e.points, true));
        l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        if (e.bordure)
            l->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        // The board has no layout: a label of a fixed size rewritten spares the board a
        // layout request each time.
        l->setFixedSize(l->size());
        *e.controle = l;
    }
    controles::remplir(Label1, Creme);
}

void Jeu::creerTextesEtat()
{
    const std::array<std::pair<QWidget *, const char *>, 10> textes{{
        {AfficheSco, QT_TRANSLATE_NOOP("Jeu", "Voici votre score")},
        {Coup, QT_TRANSLATE_NOOP("Jeu", "Nombre de coups éffectués")},
        {temps, QT_TRANSLATE_NOOP("Jeu", "Temps depuis le début de la partie")},
        {Pause, QT_TRANSLATE_NOOP("Jeu", "Vous pouvez faire une petite pause !")},
        {BoutonAide, QT_TRANSLATE_NOOP("Jeu", "Retourner toutes les cartes !")},
        {BoutonNouvPartie, QT_TRANSLATE_NOOP("Jeu", "Commencer une nouvelle partie !")},
        {Option1, QT_TRANSLATE_NOOP("Jeu", "Le niveau de difficulté")},
        {Option2, QT_TRANSLATE_NOOP("Jeu", "Le niveau de difficulté")},
        {EtatAffichage[0], QT_TRANSLATE_NOOP("Jeu", "Heure courante")},
        {EtatAffichage[1], QT_TRANSLATE_NOOP("Jeu", "Heure courante")},
    }};
    for (const auto &[controle, texte] : textes)
        m_textesEtat.insert(controle, tr(texte));
    for (Cellule *c : m_plateau->cellules())
        m_textesEtat.insert(c, tr("Cartes a retourner"));
    // A screen reader gives the controls that take the focus the same words.
    for (QWidget *w :
         std::initializer_list<QWidget *>{BoutonAide, BoutonNouvPartie, Pause, Option1, Option2})
        w->setAccessibleDescription(m_textesEtat.value(w));
}

void Jeu::suivreLaSouris()
{
    // Every move over the board reaches eventFilter, for the status line.
    m_fond->setMouseTracking(true);
    m_fond->installEventFilter(this);
    // Without tracking, Qt reports moves only while a button is held, and a child does not inherit
    // the setting from its parent. A control added to the background after this call needs both
    // lines for itself.
    for (QWidget *w : m_fond->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        w->setMouseTracking(true);
        w->installEventFilter(this);
    }
}

void Jeu::creerMenus()
{
    m_menus = new Menus(this);
    const std::array<std::pair<QAction *, void (Jeu::*)()>, 7> gestionnaires{{
        {m_menus->MenuFichRecom, &Jeu::MenuFichRecom_Click},
        {m_menus->MenuFichTricher, &Jeu::MenuFichTricher_Click},
        {m_menus->MenuFiciNivFac, &Jeu::MenuFiciNivFac_Click},
        {m_menus->MenuFichiNivDiff, &Jeu::MenuFichiNivDiff_Click},
        {m_menus->MenuFichiQuitter, &Jeu::MenuFichiQuitter_Click},
        {m_menus->MenuPoitAProp, &Jeu::MenuPoitAProp_Click},
        {m_menus->MenuPoitAide, &Jeu::MenuPoitAide_Click},
    }};
    for (const auto &[action, gestionnaire] : gestionnaires)
        connect(action, &QAction::triggered, this, gestionnaire);
    connect(m_menus, &Menus::aideDemandee, this, &Jeu::ouvrirAide);
    connect(m_menus, &Menus::etatDemande, this, &Jeu::direEtat);
    connect(m_menus, &Menus::inconnueDemandee, m_plateau, &Plateau::allerAUneInconnue);
}

void Jeu::ordonnerFocus()
{
    for (QWidget *w : std::initializer_list<QWidget *>{m_fond, Label1, AfficheSco, temps, Coup,
                                                       EtatAffichage[0], EtatAffichage[1]})
        w->setFocusPolicy(Qt::NoFocus);
    setTabOrder(BoutonNouvPartie, BoutonAide);
    setTabOrder(BoutonAide, Pause);
    setTabOrder(Pause, Option1);
    setTabOrder(Option1, Option2);
    BoutonNouvPartie->setFocus();
}

// The controls in Tab order. quitterPlateau searches this list from either end and basculerPlateau
// falls back on its first element, so the order matters as much as the content.
std::array<QWidget *, 5> Jeu::controlesDuDessin() const
{
    return {BoutonNouvPartie, BoutonAide, Pause, Option1, Option2};
}

void Jeu::Form_Load(const QString &dossierProgramme)
{
    fichiers::entrerDans(dossierProgramme);
    m_fichierAide = fichiers::chemin(fichiersjeu::aide());
    // The faces' table, which the design fills here, is the rules' own.
    // The first game shows its count from 0 as well (decisions.md: moves start at 0).
    setCaptionCoup();
    m_chrono.demarrer(m_services.horloge.maintenant());
    Melanger();

    // The texture and the icon are among the pictures the box names.
    bool *tropDeFichiers = &m_imagesManquantes.tropDeFichiers;
    if (!m_fond->chargerTexture(fichiersjeu::Texture, tropDeFichiers))
        m_imagesManquantes.noter(fichiersjeu::Texture);
    const QPixmap icone = images::charger(fichiersjeu::Icone, 1, tropDeFichiers);
    if (icone.isNull())
        m_imagesManquantes.noter(fichiersjeu::Icone);
    // The window shows with the design's own picture, read already; its other sizes, for a task
    // bar or a window switcher, follow once the first frame is drawn: sent to the X server before
    // the window is mapped, their third of a MiB held the first frame back by 3 ms.
    setWindowIcon(QIcon(icone));
    connect(
        m_fond, &Fond::peint, this,
        [this, icone] { setWindowIcon(fenetres::iconeProgramme(icone)); },
        static_cast<Qt::ConnectionType>(Qt::QueuedConnection | Qt::SingleShotConnection));
    if (images::charger(fichiersjeu::DosAppuye, 1, tropDeFichiers).isNull())
        m_imagesManquantes.noter(fichiersjeu::DosAppuye);
    if (!m_imagesManquantes.fichiers.isEmpty())
        QTimer::singleShot(0, this, &Jeu::signalerImagesManquantes);
}

void Jeu::signalerImagesManquantes()
{
    // A folder that cannot be read is named with its cause, rather than every picture in it.
    if (const std::optional<QString> dossier = fichiers::illisible(fichiers::dossierDonnees())) {
        m_services.boite.afficher(
            tr("%1\n\nLe jeu remplace ses images par des dessins simples et reste jouable.")
                .arg(*dossier),
            BoiteMessage::Information, Titre);
        return;
    }
    // Out of descriptors the pictures are there all the same: "introuvables" would send the
    // player looking for them.
    const QString texte = m_imagesManquantes.tropDeFichiers
        ? tr("Le système ne laisse pas le jeu ouvrir assez de fichiers pour lire ces images :"
             "\n\n%1\n\nLe jeu les remplace par des dessins simples et reste jouable.")
        : tr("Ces images du jeu sont introuvables ou illisibles :\n\n%1\n\nLe jeu les "
             "remplace par des dessins simples et reste jouable.");
    m_services.boite.afficher(texte.arg(m_imagesManquantes.fichiers.join(QLatin1Char('\n'))),
                              BoiteMessage::Information, Titre);
}

void Jeu::Melanger()
{
    // The faces of the deal are covered before anything is drawn: a screen reader is not told
    // them, nor flooded with forty names that nobody saw.
    m_partie.distribuer(m_services.hasard, [this](int carte, int) { m_plateau->poserFace(carte); });
    Couvrir();
    setCaptionAfficheSco(QStringLiteral("0"));
}

void Jeu::Affiche()
{
    m_partie.reveler();
    m_plateau->montrerTout();
}

void Jeu::Couvrir()
{
    m_partie.couvrir();
    m_plateau->montrerTout();
}

void Jeu::Carte_MouseDown(int index)
{
    if (!m_partie.repond(index))
        return;
    m_partie.appuyer(index);
    m_plateau->montrer(index);
}

void Jeu::Carte_MouseUp(int index)
{
    if (!m_partie.repond(index)) {
        m_narrateur.dejaRetournee();
        return;
    }
    const Tour tour = m_partie.retourner(index);
    if (!tour.paire) {
        m_plateau->montrer(index);
        m_narrateur.carteRetournee(m_partie, index, m_plateau->aLeFocus(index));
    } else {
        // Face up behind the win's box, if it comes; named only once it has left.
        m_plateau->dessiner(index);
        // When the focus goes on to the next card, the news goes in its name, before it: said
        // apart, after the handler, a reader would speak the card first, and a quick key would
        // cut the news off. Before the win's box, it is said apart, ahead of the box.
        const QString nouvelles = Narrateur::nouvellesDeLaPaire(m_partie, index);
        const bool avecLeFocus = !Partie::estGagnant(m_partie.NbPaires())
            && (m_plateau->aLeFocus(index) || m_plateau->aLeFocus(tour.precedente));
        if (!avecLeFocus)
            m_narrateur.dire(nouvelles);
        setCaptionAfficheSco(QString::number(m_partie.NbPaires()));
        // After the win's box, if it came: a focus that moved before it would be read between
        // the box's title and its text.
        if (!m_plateau->eloignerFocus(index, tour.precedente, avecLeFocus ? nouvelles : QString())
            && avecLeFocus)
            m_narrateur.dire(nouvelles);
        m_partie.retirer(index);
        m_partie.retirer(tour.precedente);
        m_plateau->placer(index);
    }
    if (tour.precedente != AucuneCarte)
        m_plateau->montrer(tour.precedente);
    setCaptionCoup();
}

void Jeu::setCaptionAfficheSco(const QString &texte)
{
    Narrateur::ecrire(AfficheSco, texte);
    AfficheSco_Change();
}

void Jeu::setCaptionCoup()
{
    // The classic signed number format puts a blank before a count, which is never negative
    // (decisions.md: the move counter never wraps).
    Coup->setText(tr("Coup %1").arg(m_partie.NbCoups()));
}

void Jeu::AfficheSco_Change()
{
    // The design decides the win from the score's caption, not from the rules' count.
    if (!Partie::estGagnant(AfficheSco->text().toInt()))
        return;
    // The player reads the box while the sound's devices get ready.
    m_services.media.anticiper();
    m_services.boite.afficher(tr("Vous avez gagné, pour rejouer, appuyez sur recommencer "),
                              BoiteMessage::OkSeul, tr("Bravo !"));
    m_services.media.FichierMedia = fichiers::chemin(fichiersjeu::SonVictoire);
    m_services.media.JouerFichier();
    // No card takes the focus any more: it goes where it goes when the last pair leaves.
    if (m_plateau->aLeFocus())
        m_plateau->quitter(true);
    m_plateau->activer(false);
    Minuterie4->stop();
    m_chrono.arreter();
    m_triche.victoire();
    appliquerTriche();
}

void Jeu::Minuterie4_Timer()
{
    Narrateur::ecrire(temps,
                      Chronometre::formater(m_chrono.lecture(m_services.horloge.maintenant())));
}

void Jeu::Pause_Click()
{
    // decisions.md: after a win the pause box changes nothing.
    if (m_chrono.arrete())
        return;
    // The chronometer decides whether time runs and receives the moment of the click; the timer
    // only refreshes the display and follows its answer.
    if (m_chrono.basculerPause(Pause->isChecked(), m_services.horloge.maintenant()))
        Minuterie4->start();
    else
        Minuterie4->stop();
}

Niveau Jeu::niveau() const
{
    if (Option1->isChecked())
        return Niveau::Facile;
    if (Option2->isChecked())
        return Niveau::Difficile;
    return Niveau::Aucun;
}

void Jeu::appliquerTriche()
{
    BoutonAide->setEnabled(m_triche.boutonActif());
    m_menus->MenuFichTricher->setEnabled(m_triche.menuActif());
}

void Jeu::BoutonAide_Click()
{
    const bool avaitLeFocus = BoutonAide->hasFocus();
    switch (m_triche.cliquerBouton(niveau())) {
    case Triche::Effet::Reveler:
        appliquerTriche();
        Affiche();
        m_narrateur.revelation();
        // The button turned off under the focus, which Qt gave to the next control.
        if (avaitLeFocus)
            m_narrateur.focusDeplace(focusWidget());
        break;
    case Triche::Effet::Rien:
        appliquerTriche();
        break;
    case Triche::Effet::Avertir:
        m_services.boite.afficher(tr("Indiquez en 1er le niveau de difficulte !"),
                                  BoiteMessage::OkSeul, tr("Attention !"));
        break;
    }
}

void Jeu::MenuFichTricher_Click()
{
    m_triche.cliquerMenu();
    appliquerTriche();
    Affiche();
    m_narrateur.revelation();
}

void Jeu::Timer1_Timer()
{
    Couvrir();
    m_triche.finRevelation();
    m_narrateur.finRevelation();
}

void Jeu::Timer2_Timer()
{
    m_triche.finAttente();
    appliquerTriche();
}

void Jeu::Option1_Click()
{
    m_triche.choisirFacile();
    appliquerTriche();
}

void Jeu::MenuFiciNivFac_Click()
{
    // Choosing Facile from the menu counts as a click on the option, selected or not.
    Option1->setChecked(true);
    Option1_Click();
}

void Jeu::MenuFichiNivDiff_Click()
{
    Option2->setChecked(true);
}

void Jeu::BoutonNouvPartie_Click()
{
    nouvellePartie();
}

void Jeu::MenuFichRecom_Click()
{
    nouvellePartie();
}

void Jeu::nouvellePartie()
{
    if (m_services.boite.afficher(tr("Voulez-vous vraiment recommencer ?"),
                                  BoiteMessage::OuiNonAnnuler, tr("Attention"))
        != BoiteMessage::Oui)
        return;
    m_plateau->activer(true);
    Minuterie4->start();
    Melanger();
    m_partie.nouvellePartie();
    m_plateau->montrerTout();
    setCaptionCoup();
    // decisions.md: a new game clears the pause box.
    Pause->setChecked(false);
    m_chrono.demarrer(m_services.horloge.maintenant());
    // decisions.md: a new game gives the cheat back.
    m_triche.nouvellePartie();
    appliquerTriche();
    m_narrateur.nouvellePartie();
}

void Jeu::direEtat()
{
    m_narrateur.etatDeLaPartie(
        QString::number(m_partie.NbPaires()), tr("Coup %1").arg(m_partie.NbCoups()),
        Chronometre::formater(m_chrono.lecture(m_services.horloge.maintenant())));
}

void Jeu::MenuFichiQuitter_Click()
{
    close();
}

void Jeu::MenuPoitAide_Click()
{
    QWidget *cible = focusWidget() ? focusWidget() : this;
    // postEvent takes ownership, hence the allocation on the heap, and the key is handled once
    // this handler has returned. A widget that ignores it passes it up to its parents, as far as
    // keyPressEvent below.
    QCoreApplication::postEvent(cible, new QKeyEvent(QEvent::KeyPress, Qt::Key_F1, Qt::NoModifier));
}

void Jeu::keyPressEvent(QKeyEvent *evenement)
{
    // The shortcut takes F1 while a window of the program is active; an F1 sent by the menu
    // entry while none is (a screen reader's action) comes here.
    if (evenement->key() == Qt::Key_F1 && evenement->modifiers() == Qt::NoModifier) {
        ouvrirAide();
        return;
    }
    QMainWindow::keyPressEvent(evenement);
}

void Jeu::ouvrirAide()
{
    if (!m_aide) {
        auto *aide = new FenetreAide(this);
        if (!aide->charger(m_fichierAide)) {
            delete aide;
            m_services.boite.afficher(tr("Le fichier d'aide « %1 » est introuvable ou illisible.\n"
                                         "Le jeu continue sans son aide.")
                                          .arg(m_fichierAide),
                                      BoiteMessage::Information, Titre);
            return;
        }
        m_aide = aide;
    }
    m_aide->show();
    m_aide->raise();
    m_aide->activateWindow();
}

void Jeu::closeEvent(QCloseEvent *evenement)
{
    // Leaving the game leaves no window of it behind.
    // decisions.md: closing the main window ends the program
    if (m_aide)
        m_aide->close();
    if (m_aPropos)
        m_aPropos->close();
    QMainWindow::closeEvent(evenement);
}

void Jeu::MenuPoitAProp_Click()
{
    AboutBox::ouvrir(m_aPropos);
}

void Jeu::Form_MouseMove()
{
    Narrateur::ecrire(EtatAffichage[0], Titre);
    Narrateur::ecrire(
        EtatAffichage[1],
        QLocale::system().toString(m_services.horloge.heureDuJour(), QLocale::ShortFormat));
}

bool Jeu::eventFilter(QObject *objet, QEvent *evenement)
{
    if (evenement->type() == QEvent::MouseMove) {
        if (objet == m_fond) {
            // A move a control did not take comes back up to the background: only a
            // move over bare background counts as one.
            const auto *souris = static_cast<QMouseEvent *>(evenement);
            if (!m_fond->childAt(souris->position().toPoint()))
                Form_MouseMove();
        } else if (const auto texte = m_textesEtat.constFind(objet); texte != m_textesEtat.cend()) {
            // A disabled control takes no input: the move is the background's, beneath it.
            if (static_cast<const QWidget *>(objet)->isEnabled())
                Narrateur::ecrire(EtatAffichage[0], *texte);
            else
                Form_MouseMove();
        }
    }
    return QMainWindow::eventFilter(objet, evenement);
}
