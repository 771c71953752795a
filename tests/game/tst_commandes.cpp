// The clock and pause, the new-game command, help, the status line, the cheat and the levels.
#include "doubles/game/banc.h"

#include <QAction>
#include <QCheckBox>
#include <QFile>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QWindow>

using namespace std::chrono_literals;

namespace {

// Looks the timer up by object name among the game window's descendants. findChild gives null when
// no QTimer bears exactly that name, and the tests use the result unchecked, so a renamed timer
// crashes them instead of failing a comparison.
QTimer *minuteur(const Banc &b, const char *nom)
{
    return b.jeu->findChild<QTimer *>(QLatin1String(nom));
}

// Compares the picture each card shows with its own face and ignores visibility, so a card already
// taken counts too if its picture is the face. A full reveal gives NbCartes, a board lying face
// down gives 0.
int facesMontrees(const Banc &b)
{
    int n = 0;
    for (int c = 0; c < NbCartes; ++c)
        n += b.carte(c)->fichier() == b.face(c);
    return n;
}

} // namespace

// Each test builds its own Banc, so no game, clock or message box carries over from one test to
// the next. Time is mostly simulated: a test moves b.horloge forward and calls the timer handlers
// itself, in the order the real timers would fire. Qt Test finds the private slots through the
// meta-object and runs a slot ending in _data first, to supply the rows of the test with the same
// name.
class TestCommandes : public QObject
{
    Q_OBJECT
private slots:
    void lectureDeLHorloge();
    void pauseEtReprise();
    void pauseApresLaVictoire();
    void nouvellePartieDecocheLaPause();
    void nonEtAnnulerNeChangentRien_data();
    void nonEtAnnulerNeChangentRien();
    void nouvellePartieApresLaVictoire();
    void nouvellePartieRemetToutesLesCartes_data();
    void nouvellePartieRemetToutesLesCartes();
    void touchesDeLaNouvellePartie_data();
    void touchesDeLaNouvellePartie();
    void aideParF1EtParLeMenu();
    void aideDepuisChaqueFenetre_data();
    void aideDepuisChaqueFenetre();
    void aideIntrouvable();
    void quitterFermeLaFenetre();
    void ligneDEtat_data();
    void ligneDEtat();
    void ligneDEtatSurLeFond();
    void ligneDEtatSurUnControleInactif_data();
    void ligneDEtatSurUnControleInactif();
    void revelationEtAttente();
    void menuPendantUneRevelation();
    void facilePendantLAttente();
    void menuFacileDejaChoisi();
    void aucunNiveauChoisi();
    void revelationEnCoursALaVictoire();
    void tickDeLAttenteDansUneRevelation();
    void retournerPendantUneRevelation();
};

void TestCommandes::lectureDeLHorloge()
{
    Banc b;
    b.horloge.avancer(5s);
    // Moving the clock does not touch the label; the tick handler, called by hand, rewrites it
    // from the elapsed time.
    b.jeu->Minuterie4_Timer();
    QCOMPARE(b.etiquette("temps")->text(), QStringLiteral("0:00:05"));
    // 5 s plus 1 h 2 min less 2 s makes 1:02:03, which checks the padding of minutes and seconds.
    b.horloge.avancer(1h + 2min - 2s);
    b.jeu->Minuterie4_Timer();
    QCOMPARE(b.etiquette("temps")->text(), QStringLiteral("1:02:03"));
    // 1:02:03 plus 24:01:04 is 25:03:07: the hours run past 24 and do not wrap to a new day.
    b.horloge.avancer(24h + 1min + 4s);
    b.jeu->Minuterie4_Timer();
    QCOMPARE(b.etiquette("temps")->text(), QStringLiteral("25:03:07"));
}

void TestCommandes::pauseEtReprise()
{
    Banc b;
    auto *pause = b.controle<QCheckBox>("Pause");
    auto *minuterie = minuteur(b, "Minuterie4");
    b.horloge.avancer(20s);
    QTest::mouseClick(pause, Qt::LeftButton);
    QVERIFY(pause->isChecked());
    QVERIFY(!minuterie->isActive());
    // These ten minutes fall inside the pause and must vanish from the total: 20 s before it and 1
    // s after it give 0:00:21.
    b.horloge.avancer(10min);
    QTest::mouseClick(pause, Qt::LeftButton);
    QVERIFY(minuterie->isActive());
    b.horloge.avancer(1s);
    b.jeu->Minuterie4_Timer();
    QCOMPARE(b.etiquette("temps")->text(), QStringLiteral("0:00:21"));
    // Play goes on under the pause box.
    QTest::mouseClick(pause, Qt::LeftButton);
    b.cliquer(3);
    QCOMPARE(b.jeu->partie().NbCoups(), qint64(1));
}

// Once the game is won, ticking and unticking the pause box must not start the clock again. The
// label keeps the 65 s reached before the win, 0:01:05, in spite of the hour that follows.
void TestCommandes::pauseApresLaVictoire()
{
    Banc b;
    b.horloge.avancer(65s);
    b.jeu->Minuterie4_Timer();
    b.jouerJusquALaVictoire();
    auto *pause = b.controle<QCheckBox>("Pause");
    auto *minuterie = minuteur(b, "Minuterie4");
    b.horloge.avancer(1h);
    QTest::mouseClick(pause, Qt::LeftButton);
    QTest::mouseClick(pause, Qt::LeftButton);
    QVERIFY(!minuterie->isActive());
    QCOMPARE(b.etiquette("temps")->text(), QStringLiteral("0:01:05"));
}

void TestCommandes::nouvellePartieDecocheLaPause()
{
    Banc b;
    auto *pause = b.controle<QCheckBox>("Pause");
    b.horloge.avancer(30s);
    QTest::mouseClick(pause, Qt::LeftButton);
    b.horloge.avancer(1min);
    // The new game starts while the old one is still paused, so it has to clear the box and
    // restart the timer as well as the count. Both the 30 s played and the paused minute are
    // dropped, and two seconds later the label reads 0:00:02.
    b.jeu->MenuFichRecom_Click();
    QVERIFY(!pause->isChecked());
    QVERIFY(minuteur(b, "Minuterie4")->isActive());
    b.horloge.avancer(2s);
    b.jeu->Minuterie4_Timer();
    QCOMPARE(b.etiquette("temps")->text(), QStringLiteral("0:00:02"));
    // Pausing and resuming the new game counts from the new game only.
    QTest::mouseClick(pause, Qt::LeftButton);
    b.horloge.avancer(5min);
    QTest::mouseClick(pause, Qt::LeftButton);
    b.jeu->Minuterie4_Timer();
    QCOMPARE(b.etiquette("temps")->text(), QStringLiteral("0:00:02"));
}

void TestCommandes::nonEtAnnulerNeChangentRien_data()
{
    // The answers are stored as int because QFETCH must ask for exactly the type the column was
    // declared with.
    QTest::addColumn<int>("reponse");
    QTest::newRow("Non") << int(BoiteMessage::Non);
    QTest::newRow("Annuler") << int(BoiteMessage::Annuler);
}

void TestCommandes::nonEtAnnulerNeChangentRien()
{
    QFETCH(int, reponse);
    Banc b;
    const int a = 5, p = b.partenaire(5);
    b.cliquer(a);
    b.cliquer(p);
    // The third card must match neither of the first two, so 6 gives way to 7 when 6 is the
    // partner of 5. The board then holds one taken pair and one lone turned card, after three
    // moves: "Coup 3" and a score of 1.
    b.cliquer(p == 6 ? 7 : 6);
    // The deal and the start time are noted before the question is asked, so that a refused
    // restart can be shown to leave both alone.
    const auto donne = b.jeu->partie().PaireCarte();
    const auto debut = b.jeu->chronometre().HeureDebut;
    b.boite.reponse = reponse;
    b.jeu->BoutonNouvPartie_Click();
    QCOMPARE(b.boite.boites.size(), 1);
    QCOMPARE(b.boite.boites[0].texte, QStringLiteral("Voulez-vous vraiment recommencer ?"));
    QCOMPARE(b.boite.boites[0].style, 3);
    QCOMPARE(b.boite.boites[0].titre, QStringLiteral("Attention"));
    QCOMPARE(b.jeu->partie().PaireCarte(), donne);
    QCOMPARE(b.jeu->chronometre().HeureDebut, debut);
    QCOMPARE(b.etiquette("Coup")->text(), QStringLiteral("Coup 3"));
    QCOMPARE(b.etiquette("AfficheSco")->text(), QStringLiteral("1"));
    QVERIFY(b.carte(a)->isHidden());
    // The one reseeding belongs to the start of the bench's first game. A restart that goes
    // through adds another, as nouvellePartieApresLaVictoire checks with 2.
    QCOMPARE(b.hasard.reensemencements(), 1);
}

// A win hides the cards, stops the clock and disables the cheat; a new game has to undo all of it,
// not just deal again.
void TestCommandes::nouvellePartieApresLaVictoire()
{
    Banc b;
    b.jouerJusquALaVictoire();
    b.horloge.avancer(3s);
    b.boite.reponse = BoiteMessage::Oui;
    b.jeu->MenuFichRecom_Click();
    for (int c = 0; c < NbCartes; ++c) {
        QVERIFY(b.carte(c)->isVisible());
        QVERIFY(b.carte(c)->isEnabled());
        QCOMPARE(b.carte(c)->fichier(), QStringLiteral("CARTE.Ico"));
    }
    QCOMPARE(b.etiquette("AfficheSco")->text(), QStringLiteral("0"));
    QCOMPARE(b.etiquette("Coup")->text(), QStringLiteral("Coup 0"));
    QVERIFY(minuteur(b, "Minuterie4")->isActive());
    QVERIFY(b.controle<QPushButton>("BoutonAide")->isEnabled());
    QVERIFY(b.jeu->findChild<QAction *>(QStringLiteral("MenuFichTricher"))->isEnabled());
    QCOMPARE(b.hasard.reensemencements(), 2);
    // The three seconds between the win and the restart must not count: the label shows only the
    // four that follow it.
    b.horloge.avancer(4s);
    b.jeu->Minuterie4_Timer();
    QCOMPARE(b.etiquette("temps")->text(), QStringLiteral("0:00:04"));
    // The new board plays.
    b.cliquer(0);
    // The partner is asked for after the restart, since the new deal may pair card 0 with another
    // card.
    b.cliquer(b.partenaire(0));
    QCOMPARE(b.jeu->partie().NbPaires(), qint16(1));
}

// The rows leave the board in different states: some cards hidden, some hidden with the rest shown
// by the cheat, and all of them hidden. The last row plays NbPairesParPartie pairs, so no pair is
// left to take an extra card from.
void TestCommandes::nouvellePartieRemetToutesLesCartes_data()
{
    QTest::addColumn<int>("paires");
    QTest::addColumn<bool>("revelation");
    QTest::newRow("after two pairs") << 2 << false;
    QTest::newRow("after two pairs, in a reveal") << 2 << true;
    QTest::newRow("after the win") << NbPairesParPartie << false;
}

void TestCommandes::nouvellePartieRemetToutesLesCartes()
{
    QFETCH(int, paires);
    QFETCH(bool, revelation);
    Banc b;
    b.jouerDesPaires(paires);
    // One card more, turned and waiting for its partner.
    if (const auto restantes = pairesRestantes(b.jeu->partie()); !restantes.isEmpty())
        b.cliquer(restantes.first().first);
    // The cheat comes after the lone card is turned, so the restart happens while faces are
    // showing and the reveal is still running.
    if (revelation)
        b.jeu->findChild<QAction *>(QStringLiteral("MenuFichTricher"))->trigger();
    b.jeu->MenuFichRecom_Click();
    for (int c = 0; c < NbCartes; ++c) {
        const QString quelle = QStringLiteral("card %1").arg(c);
        QVERIFY2(b.carte(c)->isVisible(), qPrintable(quelle));
        QVERIFY2(b.carte(c)->isEnabled(), qPrintable(quelle));
        QCOMPARE(b.carte(c)->fichier(), QStringLiteral("CARTE.Ico"));
        // The name a card reports has to go back to face down together with its picture; a stale
        // name would still describe the old board.
        QVERIFY2(b.carte(c)->nom().endsWith(QStringLiteral(" : face cachée")),
                 qPrintable(b.carte(c)->nom()));
    }
    // Every card plays again: the first pair of the new board is taken.
    b.cliquer(0);
    b.cliquer(b.partenaire(0));
    QCOMPARE(b.jeu->partie().NbPaires(), qint16(1));
    QVERIFY(b.carte(0)->isHidden());
}

void TestCommandes::touchesDeLaNouvellePartie_data()
{
    QTest::addColumn<int>("touche");
    QTest::newRow("F2") << int(Qt::Key_F2);
    QTest::newRow("Échap") << int(Qt::Key_Escape);
}

void TestCommandes::touchesDeLaNouvellePartie()
{
    QFETCH(int, touche);
    Banc b;
    b.jeu->activateWindow();
    // Key shortcuts depend on the active window, and activation is asynchronous, so the test waits
    // for it before sending a key.
    QVERIFY(QTest::qWaitForWindowActive(b.jeu.get(), DelaiActivation));
    b.boite.reponse = BoiteMessage::Oui;
    // One card is turned first, so that "Coup 0" at the end proves a restart and not merely an
    // untouched game.
    b.cliquer(8);
    QTest::keyClick(b.jeu.get(), Qt::Key(touche));
    QCOMPARE(b.boite.boites.size(), 1);
    QCOMPARE(b.boite.boites[0].titre, QStringLiteral("Attention"));
    QCOMPARE(b.etiquette("Coup")->text(), QStringLiteral("Coup 0"));
}

void TestCommandes::aideParF1EtParLeMenu()
{
    Banc b;
    b.jeu->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(b.jeu.get(), DelaiActivation));
    // focusWidget() is null while no window of the application is active, hence the wait just
    // before.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F1);
    FenetreAide *aide = b.jeu->fenetreAide();
    QVERIFY(aide);
    QVERIFY(aide->isVisible());
    QVERIFY(aide->toPlainText().contains(QStringLiteral("Trichier")));
    // Links in the help text are neither followed inside the viewer nor handed to the desktop.
    QVERIFY(!aide->openExternalLinks());
    QVERIFY(!aide->openLinks());

    // The menu entry sends F1 to the program: the same window, raised, not a second one.
    b.jeu->activateWindow();
    b.jeu->findChild<QAction *>(QStringLiteral("MenuPoitAide"))->trigger();
    // Lets whatever the menu entry has queued be delivered; otherwise the two checks below could
    // pass before a second window had the chance to appear.
    QCoreApplication::processEvents();
    QCOMPARE(b.jeu->fenetreAide(), aide);
    QCOMPARE(b.jeu->findChildren<FenetreAide *>().size(), 1);

    aide->close();
    // Closing does not clear fenetreAide() at once, so the test waits for null. After that the
    // pointer aide must not be used again, and the next menu call has to open a window from
    // nothing.
    QTRY_VERIFY(!b.jeu->fenetreAide());
    b.jeu->findChild<QAction *>(QStringLiteral("MenuPoitAide"))->trigger();
    QTRY_VERIFY(b.jeu->fenetreAide());
    QVERIFY(b.boite.boites.isEmpty());
}

void TestCommandes::aideDepuisChaqueFenetre_data()
{
    QTest::addColumn<QString>("depuis");
    QTest::addColumn<bool>("parLeMenu");
    QTest::newRow("F1 in the main window") << "main" << false;
    QTest::newRow("F1 in the About window") << "About" << false;
    QTest::newRow("F1 in the help window") << "help" << false;
    QTest::newRow("menu entry") << "main" << true;
    QTest::newRow("menu entry, no window active") << "none" << true;
}

// Checks that help opens, comes to the front and stays a single window wherever the request comes
// from. The two QPointers stay null except in the row that fills them, which is what the later
// "if" tests rely on; they also turn null if their window is destroyed.
void TestCommandes::aideDepuisChaqueFenetre()
{
    QFETCH(QString, depuis);
    QFETCH(bool, parLeMenu);
    Banc b;
    QPointer<FenetreAide> avant;
    QPointer<QWidget> about;
    if (depuis == QLatin1String("help")) {
        b.jeu->findChild<QAction *>(QStringLiteral("MenuPoitAide"))->trigger();
        QTRY_VERIFY(b.jeu->fenetreAide());
        avant = b.jeu->fenetreAide();
        // Behind the main window, where F1 has to raise it again.
        b.jeu->raise();
        b.jeu->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(b.jeu.get(), DelaiActivation));
        avant->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(avant, DelaiActivation));
    } else if (depuis == QLatin1String("About")) {
        b.jeu->findChild<QAction *>(QStringLiteral("MenuPoitAProp"))->trigger();
        about = aboutOuverte();
        QVERIFY(about);
        QVERIFY(QTest::qWaitForWindowActive(about, DelaiActivation));
    } else {
        b.jeu->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(b.jeu.get(), DelaiActivation));
    }
    // A window that is no widget's takes the activation: no window of the game is active.
    QWindow ailleurs;
    // Only in the "none" row is the plain QWindow shown. Since it is not a widget,
    // QApplication::activeWindow() becomes null, and the menu entry has to work without an active
    // window of the game.
    if (depuis == QLatin1String("none")) {
        ailleurs.show();
        ailleurs.requestActivate();
        QVERIFY(QTest::qWaitForWindowActive(&ailleurs, DelaiActivation));
        QCOMPARE(QApplication::activeWindow(), nullptr);
    }

    // The key goes to the native handle of whichever window is active. The "none" row always takes
    // the menu branch, so the null activeWindow() is never dereferenced.
    if (parLeMenu)
        b.jeu->findChild<QAction *>(QStringLiteral("MenuPoitAide"))->trigger();
    else
        QTest::keyClick(QApplication::activeWindow()->windowHandle(), Qt::Key_F1);
    QTRY_VERIFY(b.jeu->fenetreAide() && b.jeu->fenetreAide()->isVisible());
    QCOMPARE(b.jeu->findChildren<FenetreAide *>().size(), 1);
    // In the help row a window was open already, and it must be that same object which comes back.
    if (avant)
        QCOMPARE(b.jeu->fenetreAide(), avant.data());
    // The "none" row is left out because there the activation was given to a window outside the
    // game.
    if (depuis != QLatin1String("none"))
        QTRY_COMPARE(QApplication::activeWindow(), b.jeu->fenetreAide());
    // F1 types nothing: the About window stays open.
    if (about)
        QVERIFY(about->isVisible());
    QVERIFY(b.boite.boites.isEmpty());
    if (about)
        about->close();
}

void TestCommandes::aideIntrouvable()
{
    // Declared before the bench, so the directory outlives the game that reads from it;
    // QTemporaryDir removes it on destruction. It receives every data file except the help text.
    QTemporaryDir dossier;
    for (const QString &f : QDir(QStringLiteral(DOSSIER_DONNEES)).entryList(QDir::Files))
        if (f != QStringLiteral("Paironde.hlp"))
            QFile::copy(QStringLiteral(DOSSIER_DONNEES "/") + f, dossier.filePath(f));
    Banc b(dossier.path());
    b.jeu->findChild<QAction *>(QStringLiteral("MenuPoitAide"))->trigger();
    QTRY_COMPARE(b.boite.boites.size(), 1);
    QVERIFY(b.boite.boites[0].texte.contains(QStringLiteral("Paironde.hlp")));
    QVERIFY(!b.jeu->fenetreAide());

    // An empty file is no help either.
    QVERIFY(QFile(dossier.filePath(QStringLiteral("Paironde.hlp"))).open(QIODevice::WriteOnly));
    b.jeu->findChild<QAction *>(QStringLiteral("MenuPoitAide"))->trigger();
    // A second box shows that the file is looked at again on each request and that an empty one is
    // refused just like an absent one.
    QTRY_COMPARE(b.boite.boites.size(), 2);
    QVERIFY(!b.jeu->fenetreAide());
}

// Quitting must take the other windows along, as a Qt program normally ends only when its last
// visible window is closed. The About window is opened and F1 pressed in it before Quitter is
// triggered.
void TestCommandes::quitterFermeLaFenetre()
{
    Banc b;
    b.jeu->findChild<QAction *>(QStringLiteral("MenuPoitAProp"))->trigger();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F1);
    QPointer<QWidget> about = aboutOuverte();
    QVERIFY(about);
    b.jeu->findChild<QAction *>(QStringLiteral("MenuFichiQuitter"))->trigger();
    QVERIFY(!b.jeu->isVisible());
    // No window of the game is left open, so the program ends.
    QTRY_VERIFY(about.isNull());
    // Either outcome will do for the help: no window at all, or one that is no longer visible.
    QVERIFY(!b.jeu->fenetreAide() || !b.jeu->fenetreAide()->isVisible());
}

// The first column is the object name, with the index in brackets for controls that form an array,
// such as "Carte(17)". The texts are compared character for character, accents included.
void TestCommandes::ligneDEtat_data()
{
    QTest::addColumn<QString>("controle");
    QTest::addColumn<QString>("texte");
    QTest::newRow("carte") << "Carte(17)"
                           << "Cartes a retourner";
    QTest::newRow("score") << "AfficheSco"
                           << "Voici votre score";
    QTest::newRow("coups") << "Coup"
                           << "Nombre de coups éffectués";
    QTest::newRow("temps") << "temps"
                           << "Temps depuis le début de la partie";
    QTest::newRow("pause") << "Pause"
                           << "Vous pouvez faire une petite pause !";
    QTest::newRow("tricher") << "BoutonAide"
                             << "Retourner toutes les cartes !";
    QTest::newRow("recommencer") << "BoutonNouvPartie"
                                 << "Commencer une nouvelle partie !";
    QTest::newRow("facile") << "Option1"
                            << "Le niveau de difficulté";
    QTest::newRow("panneau gauche") << "EtatAffichage(0)"
                                    << "Heure courante";
    QTest::newRow("panneau droit") << "EtatAffichage(1)"
                                   << "Heure courante";
}

void TestCommandes::ligneDEtat()
{
    QFETCH(QString, controle);
    QFETCH(QString, texte);
    Banc b;
    // Both panels start empty, so any text found later was put there by the mouse move.
    QCOMPARE(b.etiquette("EtatAffichage(0)")->text(), QString());
    QCOMPARE(b.etiquette("EtatAffichage(1)")->text(), QString());
    auto *w = b.jeu->findChild<QWidget *>(controle);
    QVERIFY(w);
    // The move is sent to the window, not to the control, so Qt has to work out which widget lies
    // under the point. mapTo turns a spot 3 pixels from the control's right edge and 4 from its
    // top into window coordinates.
    QTest::mouseMove(b.jeu->windowHandle(), w->mapTo(b.jeu.get(), QPoint(w->width() - 3, 4)));
    QTRY_COMPARE(b.etiquette("EtatAffichage(0)")->text(), texte);
    // The right panel only ever shows the time of day, from the background.
    QCOMPARE(b.etiquette("EtatAffichage(1)")->text(), QString());
}

void TestCommandes::ligneDEtatSurLeFond()
{
    Banc b;
    b.horloge.setHeureDuJour(QTime(14, 37, 5));
    auto *fond = b.jeu->centralWidget();
    QTest::mouseMove(b.jeu->windowHandle(), fond->mapTo(b.jeu.get(), QPoint(100, 3)));
    QTRY_COMPARE(b.etiquette("EtatAffichage(0)")->text(), QStringLiteral("Paironde v2.0"));
    // Only the hour and the minutes are looked for, which leaves the exact format of the time
    // open.
    QVERIFY(b.etiquette("EtatAffichage(1)")->text().contains(QStringLiteral("14")));
    QVERIFY(b.etiquette("EtatAffichage(1)")->text().contains(QStringLiteral("37")));

    // "Pts" says nothing and does not count as background.
    QTest::mouseMove(b.jeu->windowHandle(), b.centre(0));
    QTRY_COMPARE(b.etiquette("EtatAffichage(0)")->text(), QStringLiteral("Cartes a retourner"));
    // The time of day is changed before the mouse goes over "Pts". If that label counted as
    // background, the right panel would be rewritten and lose its "37".
    b.horloge.setHeureDuJour(QTime(9, 0, 0));
    auto *pts = b.etiquette("Label1");
    QTest::mouseMove(b.jeu->windowHandle(), pts->mapTo(b.jeu.get(), QPoint(5, 5)));
    // No change is expected here, so there is nothing to wait for: the events are delivered once
    // and the old texts must still stand.
    QCoreApplication::processEvents();
    QCOMPARE(b.etiquette("EtatAffichage(0)")->text(), QStringLiteral("Cartes a retourner"));
    QVERIFY(b.etiquette("EtatAffichage(1)")->text().contains(QStringLiteral("37")));
}

// The second column names how to bring the control into its disabled state. "start" matches none
// of the branches in the test, because Option2 is disabled from the outset.
void TestCommandes::ligneDEtatSurUnControleInactif_data()
{
    QTest::addColumn<QString>("controle");
    QTest::addColumn<QString>("etat");
    QTest::newRow("Difficile") << "Option2"
                               << "start";
    QTest::newRow("Tricher, the reveal") << "BoutonAide"
                                         << "reveal";
    QTest::newRow("Tricher, the rest after it") << "BoutonAide"
                                                << "rest";
    QTest::newRow("Tricher, after the win") << "BoutonAide"
                                            << "win";
}

// A disabled control takes no input: the mouse over it is the mouse over the background.
void TestCommandes::ligneDEtatSurUnControleInactif()
{
    QFETCH(QString, controle);
    QFETCH(QString, etat);
    Banc b;
    b.horloge.setHeureDuJour(QTime(14, 37, 5));
    // The rest can only be reached through a reveal, so both states begin with the button; "rest"
    // then ends the reveal by calling Timer1_Timer.
    if (etat == QLatin1String("reveal") || etat == QLatin1String("rest"))
        b.controle<QPushButton>("BoutonAide")->click();
    if (etat == QLatin1String("rest"))
        b.jeu->Timer1_Timer();
    if (etat == QLatin1String("win"))
        b.jouerJusquALaVictoire();
    auto *w = b.jeu->findChild<QWidget *>(controle);
    QVERIFY(w);
    // These are preconditions: on an enabled or hidden control the checks below would prove
    // nothing about disabled ones.
    QVERIFY(!w->isEnabled());
    QVERIFY(w->isVisible());
    // First over an enabled control, so that a change shows.
    QTest::mouseMove(b.jeu->windowHandle(),
                     b.controle<QWidget>("Pause")->mapTo(b.jeu.get(), QPoint(4, 4)));
    QTRY_COMPARE(b.etiquette("EtatAffichage(0)")->text(),
                 QStringLiteral("Vous pouvez faire une petite pause !"));
    QTest::mouseMove(b.jeu->windowHandle(), w->mapTo(b.jeu.get(), QPoint(w->width() - 3, 4)));
    QTRY_COMPARE(b.etiquette("EtatAffichage(0)")->text(), QStringLiteral("Paironde v2.0"));
    QVERIFY(b.etiquette("EtatAffichage(1)")->text().contains(QStringLiteral("37")));
}

// Follows one use of the cheat through its phases: Timer1 runs for the 5000 ms reveal, its tick
// turns the cards down and starts Timer2 for a 10000 ms rest, and that tick gives the button back.
// The button stays disabled throughout both. Calling the handlers directly spares the test those
// fifteen seconds.
void TestCommandes::revelationEtAttente()
{
    Banc b;
    auto *bouton = b.controle<QPushButton>("BoutonAide");
    QTest::mouseClick(bouton, Qt::LeftButton);
    QCOMPARE(facesMontrees(b), NbCartes);
    QVERIFY(!bouton->isEnabled());
    QVERIFY(minuteur(b, "Timer1")->isActive());
    QCOMPARE(minuteur(b, "Timer1")->interval(), 5000);
    QVERIFY(!minuteur(b, "Timer2")->isActive());

    b.jeu->Timer1_Timer();
    QCOMPARE(facesMontrees(b), 0);
    QVERIFY(!minuteur(b, "Timer1")->isActive());
    QVERIFY(minuteur(b, "Timer2")->isActive());
    QCOMPARE(minuteur(b, "Timer2")->interval(), 10000);
    QVERIFY(!bouton->isEnabled());

    b.jeu->Timer2_Timer();
    QVERIFY(bouton->isEnabled());
    QVERIFY(!minuteur(b, "Timer2")->isActive());
}

void TestCommandes::menuPendantUneRevelation()
{
    Banc b;
    auto *menu = b.jeu->findChild<QAction *>(QStringLiteral("MenuFichTricher"));
    menu->trigger();
    QVERIFY(minuteur(b, "Timer1")->isActive());
    // A short real wait lets the remaining time drop, to about 4940 ms. If the second trigger did
    // not restart the timer, the remaining time could not rise above that value again.
    QTest::qWait(60);
    const int reste = minuteur(b, "Timer1")->remainingTime();
    // A second start restarts the five seconds, even in the middle of a reveal.
    menu->trigger();
    QVERIFY(minuteur(b, "Timer1")->remainingTime() > reste);
    QVERIFY(menu->isEnabled());
    b.jeu->Timer1_Timer();
    // The menu works during the cool-down too, where the button does not.
    menu->trigger();
    QCOMPARE(facesMontrees(b), NbCartes);
    QVERIFY(minuteur(b, "Timer1")->isActive());
}

// Clicking the easy level gives the button back in the middle of the rest without stopping Timer2.
// The tick that comes later finds the button enabled already and must leave it so.
void TestCommandes::facilePendantLAttente()
{
    Banc b;
    auto *bouton = b.controle<QPushButton>("BoutonAide");
    bouton->click();
    b.jeu->Timer1_Timer();
    QVERIFY(!bouton->isEnabled());
    QTest::mouseClick(b.controle<QRadioButton>("Option1"), Qt::LeftButton);
    QVERIFY(bouton->isEnabled());
    QVERIFY(minuteur(b, "Timer2")->isActive());
    b.jeu->Timer2_Timer();
    QVERIFY(bouton->isEnabled());
}

void TestCommandes::menuFacileDejaChoisi()
{
    Banc b;
    auto *bouton = b.controle<QPushButton>("BoutonAide");
    bouton->click();
    QVERIFY(b.controle<QRadioButton>("Option1")->isChecked());
    // Easy is checked already, so the radio button does not change state; the menu entry must
    // enable the button all the same, here even during the reveal.
    b.jeu->findChild<QAction *>(QStringLiteral("MenuFiciNivFac"))->trigger();
    QVERIFY(bouton->isEnabled());
    // Difficile stays out of reach.
    QVERIFY(!b.jeu->findChild<QAction *>(QStringLiteral("MenuFichiNivDiff"))->isEnabled());
    QVERIFY(!b.controle<QRadioButton>("Option2")->isEnabled());
}

void TestCommandes::aucunNiveauChoisi()
{
    Banc b;
    auto *facile = b.controle<QRadioButton>("Option1");
    // A checked radio button in an exclusive group cannot be unchecked, so exclusivity is lifted
    // first. This is how the test reaches the state with no level chosen.
    facile->setAutoExclusive(false);
    facile->setChecked(false);
    b.controle<QPushButton>("BoutonAide")->click();
    QCOMPARE(b.boite.boites.size(), 1);
    QCOMPARE(b.boite.boites[0].texte, QStringLiteral("Indiquez en 1er le niveau de difficulte !"));
    QCOMPARE(b.boite.boites[0].style, 0);
    QCOMPARE(b.boite.boites[0].titre, QStringLiteral("Attention !"));
    // The refusal must leave no trace: no face shown, no timer running, and the button still there
    // for another try.
    QCOMPARE(facesMontrees(b), 0);
    QVERIFY(!minuteur(b, "Timer1")->isActive());
    QVERIFY(b.controle<QPushButton>("BoutonAide")->isEnabled());
}

void TestCommandes::revelationEnCoursALaVictoire()
{
    Banc b;
    auto *bouton = b.controle<QPushButton>("BoutonAide");
    bouton->click();
    b.jouerJusquALaVictoire();
    QVERIFY(!bouton->isEnabled());
    QVERIFY(minuteur(b, "Timer1")->isActive());
    // The win does not stop the reveal's timer, so the tick still arrives and puts the back
    // picture on all the cards, the hidden ones included.
    b.jeu->Timer1_Timer();
    for (int c = 0; c < NbCartes; ++c)
        QCOMPARE(b.carte(c)->fichier(), QStringLiteral("CARTE.Ico"));
    b.jeu->Timer2_Timer();
    // The cool-down ends as usual, though the game is over.
    QVERIFY(bouton->isEnabled());
    // Button and menu entry part ways here: the end of the rest enables the button, while the menu
    // entry stays disabled until a new game.
    QVERIFY(!b.jeu->findChild<QAction *>(QStringLiteral("MenuFichTricher"))->isEnabled());
}

void TestCommandes::tickDeLAttenteDansUneRevelation()
{
    Banc b;
    auto *bouton = b.controle<QPushButton>("BoutonAide");
    bouton->click();
    b.jeu->Timer1_Timer();
    // A reveal from the menu in the cool-down: the cool-down's timer still counts, and its
    // tick comes in the middle of the reveal.
    b.jeu->findChild<QAction *>(QStringLiteral("MenuFichTricher"))->trigger();
    QVERIFY(minuteur(b, "Timer2")->isActive());
    b.jeu->Timer2_Timer();
    QVERIFY(bouton->isEnabled());
    QVERIFY(minuteur(b, "Timer1")->isActive());
    // The rest's tick acts on the button alone: the state remains a reveal and Timer1 keeps
    // running.
    QCOMPARE(b.jeu->triche().etat(), Triche::Etat::Revelation);

    // Won and started again within that reveal: the button waits for the next cool-down's end.
    b.jouerJusquALaVictoire();
    b.jeu->MenuFichRecom_Click();
    // A restart normally gives the button back, as nouvellePartieApresLaVictoire shows, but not
    // while a reveal is under way. It then takes both ticks, Timer1 and after it Timer2, to enable
    // it.
    QVERIFY(!bouton->isEnabled());
    b.jeu->Timer1_Timer();
    QVERIFY(!bouton->isEnabled());
    QVERIFY(minuteur(b, "Timer2")->isActive());
    b.jeu->Timer2_Timer();
    QVERIFY(bouton->isEnabled());
}

void TestCommandes::retournerPendantUneRevelation()
{
    Banc b;
    b.controle<QPushButton>("BoutonAide")->click();
    int a = 0, c = 1;
    // Picks two cards that do not match: card 2 replaces card 1 when 1 is the partner of 0. A
    // matching pair would be taken instead of leaving one card turned.
    if (b.partenaire(a) == c)
        c = 2;
    b.cliquer(a);
    b.cliquer(c);
    // The card turned before goes face down among the shown faces.
    QCOMPARE(b.carte(a)->fichier(), QStringLiteral("CARTE.Ico"));
    // Only card 0 shows its back; card c and the untouched cards keep the faces the cheat gave
    // them.
    QCOMPARE(facesMontrees(b), NbCartes - 1);
    b.jeu->Timer1_Timer();
    QCOMPARE(b.carte(c)->fichier(), QStringLiteral("CARTE.Ico"));
    // The end of the reveal turns card c's picture down too, yet the game still holds it as the
    // turned card. Picture and game state may therefore differ after a reveal.
    QCOMPARE(b.jeu->partie().CarteRetournee(), qint16(c));
    // Clicking the card that is already turned adds no move: card 0 and card c made two, and the
    // count stays at 2.
    b.cliquer(c);
    QCOMPARE(b.jeu->partie().NbCoups(), qint64(2));
}

// Supplies main(), with the application object the widgets need. The .moc include after it is
// required because the Q_OBJECT class is defined in a .cpp file, and it must follow the class
// definition.
QTEST_MAIN(TestCommandes)
#include "tst_commandes.moc"
