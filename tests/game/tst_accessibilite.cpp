// What a screen reader is told: every control's name and role, each card's place and state.
#include "doubles/game/banc.h"
#include "doubles/plateforme/oreille.h"
#include "game/fond.h"
#include "game/regles/geometrie.h"
#include "plateforme/annonces.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSet>
#include <QSignalSpy>
#include <QTimer>
#include <array>
#include <optional>
#include <utility>

namespace {

QAccessibleInterface *interface(QObject *o)
{
    return QAccessible::queryAccessibleInterface(o);
}

// Dereferences the interface unchecked: the object must exist and have one.
QString nom(QObject *o)
{
    return interface(o)->text(QAccessible::Name);
}

// The accessibility events sent while it lives, then passed on to the bridge as before.
struct Evenements
{
    struct Evenement
    {
        QObject *objet;
        QAccessible::Event type;
        QString texte;
    };
    Evenements()
    {
        vus().clear();
        precedent() = QAccessible::installUpdateHandler(&noter);
    }
    ~Evenements() { QAccessible::installUpdateHandler(precedent()); }
    // The names `objet` took, in order.
    QStringList noms(QObject *objet) const
    {
        QStringList n;
        for (const Evenement &e : vus())
            if (e.objet == objet && e.type == QAccessible::NameChanged)
                n << e.texte;
        return n;
    }
    static QList<Evenement> &vus()
    {
        static QList<Evenement> v;
        return v;
    }

private:
    static QAccessible::UpdateHandler &precedent()
    {
        static QAccessible::UpdateHandler p = nullptr;
        return p;
    }
    static void noter(QAccessibleEvent *e)
    {
        QString texte;
        if (e->type() == QAccessible::NameChanged && e->accessibleInterface())
            texte = e->accessibleInterface()->text(QAccessible::Name);
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
        if (e->type() == QAccessible::Announcement)
            texte = static_cast<QAccessibleAnnouncementEvent *>(e)->message();
#endif
        vus().append({e->object(), e->type(), texte});
        if (precedent())
            precedent()(e);
    }
};

// What a card's name says it shows.
QString montre(QObject *carte)
{
    // Keeps all that follows the first separator: "Carte rangée 2, colonne 1 : face cachée" gives
    // "face cachée".
    return nom(carte).section(QStringLiteral(" : "), 1);
}

} // namespace

class TestAccessibilite : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { QAccessible::setActive(true); }
    void nomsEtRolesDesControles_data();
    void nomsEtRolesDesControles();
    void lePlateauEstUnTableau();
    void chaqueCarteDitSaPlaceEtSonEtat();
    void uneCarteCacheeNeDitJamaisSaFace();
    void actionsCommeUnClic_data();
    void actionsCommeUnClic();
    void carteHorsDeJeuSansAction();
    void lesValeursSeLisent();
    void ceQuiSAnnonce_data();
    void ceQuiSAnnonce();
    void laVictoireSAnnonceAvantSaBoite();
    void laFaceDuFocusDiteUneFois_data();
    void laFaceDuFocusDiteUneFois();
    void uneAnnonceNeSeVoitPas();
    void uneAnnonceParGestionnaire();
    void apresUneBoiteLaNouvelleAttendLaFenetre();
    void uneAutreAnnonceNAbregePasLAttente();
    void aProposSeLitALOuverture();
    void lAideSeLitAuClavier();
    void lAideSeFermeAuClavier_data();
    void lAideSeFermeAuClavier();
};

namespace {

// The help window, open and active, its caret at the start of the text.
FenetreAide *ouvrirAide(Banc &b)
{
    // The window must be active first: without an active window there is no focus widget to send
    // F1 to. Any step that fails returns null, which the callers check before they go on.
    b.jeu->activateWindow();
    if (!QTest::qWaitForWindowActive(b.jeu.get(), DelaiActivation))
        return nullptr;
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F1);
    FenetreAide *aide = b.jeu->fenetreAide();
    // The null test comes first, so the wait never runs on a help window that did not open.
    if (!aide
        || !QTest::qWaitFor([aide] { return QApplication::activeWindow() == aide; },
                            DelaiActivation))
        return nullptr;
    return aide;
}

} // namespace

void TestAccessibilite::nomsEtRolesDesControles_data()
{
    QTest::addColumn<QString>("controle");
    QTest::addColumn<QString>("nom");
    QTest::addColumn<int>("role");
    QTest::newRow("recommencer") << "BoutonNouvPartie"
                                 << "Recommencer" << int(QAccessible::Button);
    QTest::newRow("tricher") << "BoutonAide"
                             << "Tricher" << int(QAccessible::Button);
    QTest::newRow("pause") << "Pause"
                           << "Pause" << int(QAccessible::CheckBox);
    QTest::newRow("facile") << "Option1"
                            << "Facile" << int(QAccessible::RadioButton);
    QTest::newRow("difficile") << "Option2"
                               << "Difficile" << int(QAccessible::RadioButton);
    // The value is part of the name, so this row and the next two hold only for a game that has
    // just started.
    QTest::newRow("score") << "AfficheSco"
                           << "Score : 0" << int(QAccessible::StaticText);
    QTest::newRow("coups") << "Coup"
                           << "Coup 0" << int(QAccessible::StaticText);
    QTest::newRow("temps") << "temps"
                           << "Temps de jeu : 0:00:00" << int(QAccessible::StaticText);
    QTest::newRow("pts") << "Label1"
                         << "Pts" << int(QAccessible::StaticText);
    // Card numbers do not follow the board: 38 is at the top left, 26 three columns further on the
    // same row, and 39 on row 5, column 8.
    QTest::newRow("carte 38") << "Carte(38)"
                              << "Carte rangée 1, colonne 1 : face cachée"
                              << int(QAccessible::Button);
    QTest::newRow("carte 26") << "Carte(26)"
                              << "Carte rangée 1, colonne 4 : face cachée"
                              << int(QAccessible::Button);
    QTest::newRow("carte 39") << "Carte(39)"
                              << "Carte rangée 5, colonne 8 : face cachée"
                              << int(QAccessible::Button);
}

void TestAccessibilite::nomsEtRolesDesControles()
{
    QFETCH(QString, controle);
    QFETCH(QString, nom);
    QFETCH(int, role);
    Banc b;
    // Looked up as a plain QObject, so that one search serves buttons, labels and cards alike.
    QObject *o = b.jeu->findChild<QObject *>(controle);
    QVERIFY(o);
    QAccessibleInterface *i = interface(o);
    QVERIFY(i);
    QCOMPARE(i->text(QAccessible::Name), nom);
    QCOMPARE(int(i->role()), role);
}

void TestAccessibilite::chaqueCarteDitSaPlaceEtSonEtat()
{
    Banc b;
    const int a = 0;
    const int p = b.partenaire(a);
    b.cliquer(a);
    // Read before the partner is clicked: once the pair is found, the name says "retirée du
    // plateau" and the face can no longer be had from it.
    const QString face = nom(b.carte(a));
    QVERIFY(face.startsWith(QStringLiteral("Carte rangée 2, colonne 1 : ")));
    QVERIFY(!face.contains(QStringLiteral("cachée")));
    b.cliquer(p);
    QCOMPARE(nom(b.carte(a)), QStringLiteral("Carte rangée 2, colonne 1 : retirée du plateau"));
    QVERIFY(nom(b.carte(p)).endsWith(QStringLiteral(" : retirée du plateau")));
    QVERIFY(interface(b.carte(p))->state().invisible);

    // Pairs sound the same, and different pairs differ.
    b.jeu->Affiche();
    QSet<QString> descriptions;
    for (int c = 0; c < NbCartes; ++c) {
        if (!b.jeu->partie().surPlateau(c))
            continue;
        const QString n = nom(b.carte(c));
        // Cuts off the place, which differs for every card, and keeps the text from the separator
        // on, which should depend on the face alone.
        descriptions.insert(n.mid(n.indexOf(QStringLiteral(" : "))));
    }
    // One pair has left the board, and the two cards of each remaining pair must add the same text
    // to the set. A face worded in two ways would raise the count, and two faces sharing a
    // description would lower it.
    QCOMPARE(descriptions.size(), NbPairesParPartie - 1);
}

void TestAccessibilite::uneCarteCacheeNeDitJamaisSaFace()
{
    Banc b;
    // Showing every face and then covering them puts each card through both states, so a name left
    // over from the reveal would be caught below.
    b.jeu->Affiche();
    b.jeu->Couvrir();
    b.appuyer(15);
    for (int c = 0; c < NbCartes; ++c)
        QVERIFY2(nom(b.carte(c)).endsWith(QStringLiteral(" : face cachée")),
                 qPrintable(nom(b.carte(c))));
    // Released only after the loop, because the release is what turns the card: during the checks,
    // card 15 is held down and must still be called hidden.
    b.relacher(15);
}

void TestAccessibilite::actionsCommeUnClic_data()
{
    QTest::addColumn<QString>("controle");
    QTest::addColumn<QString>("action");
    // How many times the action is asked for in a row, before any event runs.
    QTest::addColumn<int>("fois");
    // What the click must have done, as its handler does it.
    QTest::addColumn<QString>("effet");
    const QString basculer = QAccessibleActionInterface::toggleAction();
    const QString presser = QAccessibleActionInterface::pressAction();
    QTest::newRow("Pause, Toggle") << "Pause" << basculer << 1 << "paused";
    QTest::newRow("Pause, Press") << "Pause" << presser << 1 << "paused";
    // Two toggles cancel out, so the final state looks untouched. The count of clicks, checked
    // apart from the effect, is what proves that both were carried out.
    QTest::newRow("Pause, Toggle twice") << "Pause" << basculer << 2 << "running";
    QTest::newRow("Facile, Toggle") << "Option1" << basculer << 1 << "cheat back";
    QTest::newRow("Facile, Press") << "Option1" << presser << 1 << "cheat back";
    QTest::newRow("Tricher") << "BoutonAide" << presser << 1 << "reveal";
    QTest::newRow("Recommencer") << "BoutonNouvPartie" << presser << 1 << "question";
    QTest::newRow("Recommencer twice") << "BoutonNouvPartie" << presser << 2 << "two questions";
    QTest::newRow("card") << "Carte(7)" << presser << 1 << "card turned";
    QTest::newRow("menu Recommencer") << "MenuFichRecom" << presser << 1 << "question";
    QTest::newRow("menu Trichier") << "MenuFichTricher" << presser << 1 << "reveal";
    QTest::newRow("menu Facile") << "MenuFiciNivFac" << presser << 1 << "cheat back";
    QTest::newRow("menu A propos") << "MenuPoitAProp" << presser << 1 << "About";
    QTest::newRow("menu Aide") << "MenuPoitAide" << presser << 1 << "help";
}

void TestAccessibilite::actionsCommeUnClic()
{
    QFETCH(QString, controle);
    QFETCH(QString, action);
    QFETCH(int, fois);
    QFETCH(QString, effet);
    Banc b;
    // With a refusal, asking for a new game comes down to the question itself, which is what those
    // rows look for.
    b.boite.reponse = BoiteMessage::Non;
    auto *bouton = b.controle<QPushButton>("BoutonAide");
    auto *pause = b.controle<QCheckBox>("Pause");
    auto *minuterie = b.jeu->findChild<QTimer *>(QStringLiteral("Minuterie4"));
    if (effet == QLatin1String("cheat back")) {
        // In a reveal, where only Facile gives the button back.
        bouton->click();
        QVERIFY(!bouton->isEnabled());
    }
    // Resolves a menu entry as well as a widget: an entry is reached as a child of its menu's
    // interface, in the way a screen reader finds it.
    QAccessibleInterface *i = interfaceDe(b, controle);
    QVERIFY(i);
    QAccessibleActionInterface *actions = i->actionInterface();
    QVERIFY(actions);
    QVERIFY2(actions->actionNames().contains(action),
             qPrintable(actions->actionNames().join(u',')));
    // A button is clicked once per action, as many times as the mouse would.
    std::optional<QSignalSpy> clics;
    // When the interface's object is not a QAbstractButton, clics stays empty and only the effect
    // is judged. The b declared here hides the bench for the length of this condition.
    if (auto *b = qobject_cast<QAbstractButton *>(i->object()))
        clics.emplace(b, &QAbstractButton::clicked);
    // No event is processed between two turns, so a second action must not be lost because the
    // first is still waiting.
    for (int k = 0; k < fois; ++k)
        actions->doAction(action);
    // Runs the event loop until the count is right, so an action carried out after doAction() has
    // returned is counted too.
    if (clics)
        QTRY_COMPARE(clics->size(), fois);

    if (effet == QLatin1String("paused")) {
        QTRY_VERIFY(pause->isChecked());
        QVERIFY(!minuterie->isActive());
    } else if (effet == QLatin1String("running")) {
        QVERIFY(!pause->isChecked());
        QVERIFY(minuterie->isActive());
    } else if (effet == QLatin1String("cheat back")) {
        // The reveal set up above disabled this button, so finding it enabled again is the sign
        // that Facile was really chosen.
        QTRY_VERIFY(bouton->isEnabled());
        QVERIFY(b.controle<QRadioButton>("Option1")->isChecked());
    } else if (effet == QLatin1String("reveal")) {
        QTRY_VERIFY(b.jeu->findChild<QTimer *>(QStringLiteral("Timer1"))->isActive());
        QVERIFY(!bouton->isEnabled());
        QVERIFY(b.carte(7)->fichier() != QStringLiteral("CARTE.Ico"));
    } else if (effet == QLatin1String("question") || effet == QLatin1String("two questions")) {
        // The number of boxes must equal the number of actions: one for a single press, two when
        // Recommencer is pressed twice.
        QTRY_COMPARE(b.boite.boites.size(), fois);
        QCOMPARE(b.boite.boites[0].titre, QStringLiteral("Attention"));
    } else if (effet == QLatin1String("card turned")) {
        // The card is up and waits for its partner, and turning it has counted as one move.
        QTRY_COMPARE(b.jeu->partie().CarteRetournee(), qint16(7));
        QCOMPARE(b.jeu->partie().NbCoups(), qint64(1));
        QVERIFY(b.carte(7)->fichier() != QStringLiteral("CARTE.Ico"));
    } else if (effet == QLatin1String("About")) {
        QTRY_VERIFY(aboutOuverte());
        // Closed here so that aboutOuverte() does not find this row's window later on.
        aboutOuverte()->close();
    } else if (effet == QLatin1String("help")) {
        QTRY_VERIFY(b.jeu->fenetreAide() && b.jeu->fenetreAide()->isVisible());
    } else {
        // A misspelt effect in the table fails here instead of passing with nothing checked.
        QFAIL("no such effect");
    }
}

void TestAccessibilite::carteHorsDeJeuSansAction()
{
    Banc b;
    const int a = 3;
    b.cliquer(a);
    b.cliquer(b.partenaire(a));
    // A card gone from the board offers nothing, and an action asked for anyway does nothing.
    QAccessibleActionInterface *actions = interface(b.carte(a))->actionInterface();
    // The interface of a removed card still exists; it is only its list of actions that becomes
    // empty.
    QVERIFY(actions->actionNames().isEmpty());
    const qint64 coups = b.jeu->partie().NbCoups();
    actions->doAction(QAccessibleActionInterface::pressAction());
    // Since nothing should happen, there is no condition to wait for. A short turn of the event
    // loop gives a delayed action the chance to run before the moves are compared.
    QTest::qWait(1);
    QCOMPARE(b.jeu->partie().NbCoups(), coups);
}

void TestAccessibilite::lesValeursSeLisent()
{
    Banc b;
    b.cliquer(3);
    b.cliquer(b.partenaire(3));
    // One pair is worth one point but two moves, one for each card turned.
    QCOMPARE(nom(b.etiquette("AfficheSco")), QStringLiteral("Score : 1"));
    QCOMPARE(nom(b.etiquette("Coup")), QStringLiteral("Coup 2"));
    // The status line follows the pointer: over a card it tells what can be done there, and over
    // the bare strip at the top of the window it gives the time, which the test clock holds at
    // twelve.
    QTest::mouseMove(b.jeu->windowHandle(), b.centre(9));
    QTRY_COMPARE(nom(b.etiquette("EtatAffichage(0)")),
                 QStringLiteral("Ligne d'état : Cartes a retourner"));
    QTest::mouseMove(b.jeu->windowHandle(),
                     b.jeu->centralWidget()->mapTo(b.jeu.get(), QPoint(200, 3)));
    QTRY_VERIFY(
        nom(b.etiquette("EtatAffichage(1)")).startsWith(QStringLiteral("Heure courante : 12")));
}

void TestAccessibilite::ceQuiSAnnonce_data()
{
    QTest::addColumn<QString>("geste");
    // What is heard after the gesture; "%face" is the face of the card turned, "%face2" that
    // of its partner.
    QTest::addColumn<QStringList>("attendu");
    QTest::newRow("a card") << "card" << QStringList{"%face"};
    QTest::newRow("a card and another") << "two cards" << QStringList{"%face", "%face2"};
    QTest::newRow("a pair") << "pair" << QStringList{"%face", "%face2. Paire trouvée. Score : 1"};
    QTest::newRow("the card turned last")
        << "same card" << QStringList{"%face", "Carte déjà retournée"};
    QTest::newRow("a card gone") << "card gone"
                                 << QStringList{"%face", "%face2. Paire trouvée. Score : 1"};
    QTest::newRow("pressed, then released") << "press" << QStringList{"%face"};
    QTest::newRow("Tricher") << "reveal"
                             << QStringList{"Toutes les faces sont visibles pour cinq secondes"};
    QTest::newRow("menu Trichier twice")
        << "menu reveal"
        << QStringList{"Toutes les faces sont visibles pour cinq secondes",
                       "Toutes les faces sont visibles pour cinq secondes"};
    QTest::newRow("end of the reveal")
        << "reveal end"
        << QStringList{"Toutes les faces sont visibles pour cinq secondes",
                       "Les cartes sont de nouveau cachées"};
    QTest::newRow("new game") << "new game" << QStringList{"Nouvelle partie"};
    QTest::newRow("new game refused") << "no new game" << QStringList{};
    QTest::newRow("clock, pause, status line") << "quiet" << QStringList{};
}

void TestAccessibilite::ceQuiSAnnonce()
{
    QFETCH(QString, geste);
    QFETCH(QStringList, attendu);
    Banc b;
    // Built after the bench, so that anything said while the window opened is flushed and not
    // counted. It is also destroyed first, so it hears nothing of the window's end.
    Oreille oreille;
    const int a = 7;
    const int p = b.partenaire(a);
    // A card that does not match card 7: normally 8, but if p is 8 then 9, since a card has one
    // partner only.
    const int autre = p == 8 ? 9 : 8;
    QStringList entendu;
    QString face, face2;
    // Called after each gesture to keep its announcement apart. Announcements left pending
    // together would come out joined as one string, and the list would no longer match the table.
    auto apres = [&] { entendu += oreille.ecouter(); };
    if (geste == QLatin1String("card")) {
        b.cliquer(a);
        face = montre(b.carte(a));
        apres();
    } else if (geste == QLatin1String("two cards")) {
        b.cliquer(a);
        face = montre(b.carte(a));
        apres();
        b.cliquer(autre);
        face2 = montre(b.carte(autre));
        apres();
    } else if (geste == QLatin1String("pair") || geste == QLatin1String("card gone")) {
        b.cliquer(a);
        // Both cards of a pair show the same face, so it is read once, now: after the second
        // click, neither name holds it any more.
        face = face2 = montre(b.carte(a));
        apres();
        b.cliquer(p);
        apres();
        if (geste == QLatin1String("card gone")) {
            // Hidden cards take no click, and a reader's press on one does nothing.
            b.cliquer(p);
            interface(b.carte(p))
                ->actionInterface()
                ->doAction(QAccessibleActionInterface::pressAction());
            QTest::qWait(1);
            apres();
        }
    } else if (geste == QLatin1String("same card")) {
        b.cliquer(a);
        face = montre(b.carte(a));
        // There is no flush between the two clicks, so a second announcement of the face would
        // show up joined to the first.
        b.cliquer(a);
        apres();
    } else if (geste == QLatin1String("press")) {
        // The pressed back is not news: the face is, once the card is released.
        b.appuyer(a);
        // This call also forces out anything pending, so an empty list means that the press
        // announced nothing, not that it was merely late.
        QCOMPARE(oreille.ecouter(), QStringList{});
        b.relacher(a);
        face = montre(b.carte(a));
        apres();
    } else if (geste == QLatin1String("reveal") || geste == QLatin1String("reveal end")) {
        b.controle<QPushButton>("BoutonAide")->click();
        apres();
        if (geste == QLatin1String("reveal end")) {
            // The timer's slot is called directly, which ends the reveal without waiting out its
            // five seconds.
            b.jeu->Timer1_Timer();
            apres();
        }
    } else if (geste == QLatin1String("menu reveal")) {
        b.jeu->MenuFichTricher_Click();
        apres();
        // The first reveal has not ended yet. Asking again from the menu must be announced again,
        // with the same words.
        b.jeu->MenuFichTricher_Click();
        apres();
    } else if (geste == QLatin1String("new game") || geste == QLatin1String("no new game")) {
        // The recorded box answers as soon as it is shown, so the answer has to be in place before
        // the click.
        b.boite.reponse
            = geste == QLatin1String("new game") ? BoiteMessage::Oui : BoiteMessage::Non;
        b.controle<QPushButton>("BoutonNouvPartie")->click();
        apres();
    } else if (geste == QLatin1String("quiet")) {
        for (int k = 0; k < 3; ++k) {
            // The test clock does not move by itself: each turn advances it by a second and then
            // runs the tick by hand, so three seconds of play go by without a word.
            b.horloge.avancer(std::chrono::seconds(1));
            b.jeu->Minuterie4_Timer();
        }
        b.controle<QCheckBox>("Pause")->click();
        QTest::mouseMove(b.jeu->windowHandle(), b.centre(9));
        QTest::qWait(1);
        apres();
    } else {
        QFAIL("no such gesture");
    }
    // The longer mark goes first because it begins with the shorter one: the other way round,
    // "%face2. Paire trouvée" would become the face followed by a stray "2".
    for (QString &t : attendu)
        t.replace(QLatin1String("%face2"), face2).replace(QLatin1String("%face"), face);
    QCOMPARE(entendu, attendu);
}

void TestAccessibilite::laVictoireSAnnonceAvantSaBoite()
{
    Banc b;
    Oreille oreille;
    // Leaves a single pair, so that the next two clicks win the game. What the earlier pairs
    // announced is then thrown away.
    b.jouerDesPaires(NbPairesParPartie - 1);
    oreille.ecouter();
    const auto [a, p] = pairesRestantes(b.jeu->partie()).first();
    b.cliquer(a);
    const QString face = montre(b.carte(a));
    oreille.ecouter();
    // Announced before the box opens, which holds the handler until the player answers.
    QStringList avantLaBoite;
    // This runs inside afficher(), while the click on p has not yet returned, so the list it takes
    // holds only what was announced before the box was answered.
    b.boite.pendant = [&] { avantLaBoite = oreille.ecouter(); };
    b.cliquer(p);
    QCOMPARE(avantLaBoite, QStringList{face + QStringLiteral(". Paire trouvée. Score : 20")});
    QCOMPARE(b.boite.boites.last().titre, QStringLiteral("Bravo !"));
    // Nothing is left to say after the box: the win is announced once, not repeated when the
    // handler ends.
    QCOMPARE(oreille.ecouter(), QStringList{});

    // The box as a screen reader meets it: an alert named by its title, with its text.
    const std::unique_ptr<QMessageBox> boite = BoiteMessageQt::preparer(
        b.boite.boites.last().texte, b.boite.boites.last().style, b.boite.boites.last().titre);
    QAccessibleInterface *i = interface(boite.get());
    QCOMPARE(int(i->role()), int(QAccessible::AlertMessage));
    QCOMPARE(i->text(QAccessible::Name), QStringLiteral("Bravo !"));
    QStringList textes;
    // A QMessageBox holds more than one label, so the names of all of them are gathered and the
    // text is looked for among them.
    for (QLabel *l : boite->findChildren<QLabel *>())
        textes << interface(l)->text(QAccessible::Name);
    QVERIFY2(
        textes.contains(QStringLiteral("Vous avez gagné, pour rejouer, appuyez sur recommencer ")),
        qPrintable(textes.join(u'|')));
}

void TestAccessibilite::laFaceDuFocusDiteUneFois_data()
{
    QTest::addColumn<bool>("paire");
    QTest::newRow("a card") << false;
    QTest::newRow("a pair") << true;
}

// A card turned by key has the focus. Where Qt tells a reader the focused card's new name, the
// face is heard in it, not announced again; a pair's card never takes its face as its name,
// since its news says it, with the card that takes the focus.
void TestAccessibilite::laFaceDuFocusDiteUneFois()
{
    QFETCH(bool, paire);
    Banc b;
    b.jeu->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(b.jeu.get(), DelaiActivation));
    const auto [a, p] = pairesRestantes(b.jeu->partie()).first();
    QString face;
    if (paire) {
        b.cliquer(a);
        face = montre(b.carte(a));
    }
    Cellule *carte = b.carte(p);
    carte->setFocus(Qt::ShortcutFocusReason);
    QVERIFY(carte->hasFocus());
    const QString place = nom(carte).section(QStringLiteral(" : "), 0, 0);
    Oreille oreille;
    const Evenements evenements;
    const qint16 coups = b.jeu->partie().NbCoups();
    QTest::keyClick(carte, Qt::Key_Space);
    QTRY_COMPARE(b.jeu->partie().NbCoups(), qint16(coups + 1));
    const QStringList entendu = oreille.ecouter();
    // The names the card took; Qt 6.4's offscreen platform gives a test no event, only the last.
    const QStringList noms
        = QAccessible::isActive() ? evenements.noms(carte) : QStringList{nom(carte)};
    if (paire) {
        // The news goes with the focus, at the head of the next card's name: a reader says it
        // first, and nothing apart after it.
        QCOMPARE(entendu, QStringList{});
        QCOMPARE(noms, QStringList{place + QStringLiteral(" : retirée du plateau")});
        auto *suivante = qobject_cast<Cellule *>(QApplication::focusWidget());
        QVERIFY(suivante && suivante != carte);
        QVERIFY2(nom(suivante).startsWith(face
                                          + QStringLiteral(". Paire trouvée. Score : 1. Carte "
                                                           "rangée ")),
                 qPrintable(nom(suivante)));
        // Heard once: when the focus leaves it, the card has its own name again.
        b.controle<QPushButton>("BoutonNouvPartie")->setFocus(Qt::TabFocusReason);
        QVERIFY2(nom(suivante).startsWith(QStringLiteral("Carte rangée ")),
                 qPrintable(nom(suivante)));
        QCOMPARE(oreille.ecouter(), QStringList{});
    } else {
        face = montre(carte);
        QCOMPARE(noms, QStringList{place + QStringLiteral(" : ") + face});
        QCOMPARE(entendu, annonces::nomDuFocusDit() ? QStringList{} : QStringList{face});
    }
}

void TestAccessibilite::uneAnnonceNeSeVoitPas()
{
    Banc b;
    const QImage avant = b.jeu->grab().toImage();
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    const QObjectList enfants = b.jeu->children();
    const Evenements evenements;
    for (int k = 0; k < 12; ++k) {
        annonces::annoncer(b.jeu.get(), QStringLiteral("annonce %1").arg(k));
        annonces::publier();
    }
    // Qt's own announcement, from the window, with nothing made for it.
    QStringList annonces;
    for (const Evenements::Evenement &e : Evenements::vus())
        if (e.type == QAccessible::Announcement) {
            QCOMPARE(e.objet, b.jeu.get());
            annonces << e.texte;
        }
    QCOMPARE(annonces.size(), 12);
    QCOMPARE(annonces.last(), QStringLiteral("annonce 11"));
    QCOMPARE(b.jeu->children(), enfants);
    QCOMPARE(b.jeu->grab().toImage(), avant);
#else
    for (int k = 0; k < 12; ++k) {
        annonces::annoncer(b.jeu.get(), QStringLiteral("annonce %1").arg(k));
        annonces::publier();
    }
    QWidget *barre = b.jeu->findChild<QWidget *>(QStringLiteral("Annonces"));
    QVERIFY(barre);
    QAccessibleInterface *i = interface(barre);
    QCOMPARE(int(i->role()), int(QAccessible::StatusBar));
    // The last few stay for a reader still busy with them; each keeps its words.
    QVERIFY(i->childCount() >= 2 && i->childCount() < 12);
    QAccessibleInterface *derniere = i->child(i->childCount() - 1);
    QCOMPARE(int(derniere->role()), int(QAccessible::Notification));
    QCOMPARE(derniere->text(QAccessible::Name), QStringLiteral("annonce 11"));
    QCOMPARE(i->child(i->childCount() - 2)->text(QAccessible::Name), QStringLiteral("annonce 10"));
    QVERIFY(!derniere->state().invisible);
    for (int k = 0; k < i->childCount(); ++k)
        QVERIFY(i->child(k)->rect().isEmpty());
    QVERIFY(barre->size().isEmpty());
    QCOMPARE(barre->focusPolicy(), Qt::NoFocus);
    QCOMPARE(b.jeu->grab().toImage(), avant);
    // Nothing of it is in the way of Tab.
    b.jeu->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(b.jeu.get(), DelaiActivation));
    for (int k = 0; k < 6; ++k) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QVERIFY(!barre->isAncestorOf(QApplication::focusWidget()));
    }
#endif
}

void TestAccessibilite::uneAnnonceParGestionnaire()
{
    Banc b;
    Oreille oreille;
    // Said together: a second notification would cut the first short in the reader.
    annonces::annoncer(b.jeu.get(), QStringLiteral("un"));
    annonces::annoncer(b.jeu.get(), QStringLiteral("deux"));
    annonces::annoncer(b.jeu.get(), QString());
    QCOMPARE(oreille.entendu, QStringList{});
    QTRY_COMPARE(oreille.entendu, QStringList{QStringLiteral("un. deux")});
    // A window gone before it could speak says nothing, and takes nothing down with it.
    auto *fenetre = new QWidget;
    fenetre->show();
    annonces::annoncer(fenetre, QStringLiteral("perdu"));
    delete fenetre;
    annonces::annoncer(b.jeu.get(), QStringLiteral("trois"));
    QTRY_COMPARE(oreille.entendu.size(), 2);
    QCOMPARE(oreille.entendu.last(), QStringLiteral("trois"));

    // Held back after a flood of changes, and what comes meanwhile goes with it.
    b.jeu->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(b.jeu.get(), DelaiActivation));
    annonces::annoncer(b.jeu.get(), QStringLiteral("quatre"), annonces::ApresLeFlot);
    annonces::annoncer(b.jeu.get(), QStringLiteral("cinq"));
    QTest::qWait(20);
    QCOMPARE(oreille.entendu.size(), 2);
    QTRY_COMPARE(oreille.entendu.size(), 3);
    QCOMPARE(oreille.entendu.last(), QStringLiteral("quatre. cinq"));
}

void TestAccessibilite::apresUneBoiteLaNouvelleAttendLaFenetre()
{
    using std::chrono::milliseconds;
    Banc b;
    Oreille oreille;
    // A box has just closed over the window, which is not yet back in front.
    QWidget devant;
    devant.show();
    devant.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&devant, DelaiActivation));
    annonces::annoncer(b.jeu.get(), QStringLiteral("nouvelle"),
                       {milliseconds(5), milliseconds(60000)});
    QTest::qWait(40);
    annonces::annoncer(b.jeu.get(), QStringLiteral("et puis"));
    QTest::qWait(40);
    QCOMPARE(oreille.entendu, QStringList{});
    b.jeu->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(b.jeu.get(), DelaiActivation));
    QTRY_COMPARE(oreille.entendu, QStringList{QStringLiteral("nouvelle. et puis")});

    // A window that never comes back to the front has its news said all the same, in time.
    devant.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&devant, DelaiActivation));
    annonces::annoncer(b.jeu.get(), QStringLiteral("tard"), {milliseconds(5), milliseconds(150)});
    QTRY_COMPARE(oreille.entendu.size(), 2);
    QVERIFY(devant.isActiveWindow());
    QCOMPARE(oreille.entendu.last(), QStringLiteral("tard"));

    // A box about to open has it said at once, and once.
    annonces::annoncer(b.jeu.get(), QStringLiteral("avant la boîte"),
                       {milliseconds(5), milliseconds(60000)});
    QTest::qWait(40);
    annonces::publier();
    QCOMPARE(oreille.entendu.last(), QStringLiteral("avant la boîte"));
    b.jeu->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(b.jeu.get(), DelaiActivation));
    QTest::qWait(20);
    QCOMPARE(oreille.entendu.size(), 3);
}

void TestAccessibilite::uneAutreAnnonceNAbregePasLAttente()
{
    using std::chrono::milliseconds;
    Banc b;
    Oreille oreille;
    QWidget devant;
    devant.show();
    devant.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&devant, DelaiActivation));

    // Asked in the same handler as the news that waits for its window, news that would not wait
    // waits with it.
    annonces::annoncer(b.jeu.get(), QStringLiteral("nouvelle"),
                       {milliseconds(5), milliseconds(60000)});
    annonces::annoncer(b.jeu.get(), QStringLiteral("et puis"));
    QTest::qWait(40);
    QCOMPARE(oreille.entendu, QStringList{});
    b.jeu->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(b.jeu.get(), DelaiActivation));
    QTRY_COMPARE(oreille.entendu, QStringList{QStringLiteral("nouvelle. et puis")});

    // And so does news of another window.
    devant.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&devant, DelaiActivation));
    annonces::annoncer(b.jeu.get(), QStringLiteral("nouvelle"),
                       {milliseconds(5), milliseconds(60000)});
    annonces::annoncer(&devant, QStringLiteral("ailleurs"));
    QTest::qWait(40);
    QCOMPARE(oreille.entendu.size(), 1);
    b.jeu->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(b.jeu.get(), DelaiActivation));
    QTRY_COMPARE(oreille.entendu,
                 QStringList({QStringLiteral("nouvelle. et puis"), QStringLiteral("nouvelle"),
                              QStringLiteral("ailleurs")}));
}

void TestAccessibilite::aProposSeLitALOuverture()
{
    Banc b;
    b.jeu->MenuPoitAProp_Click();
    QWidget *about = aboutOuverte();
    QVERIFY(about);
    // A dialog has its text read as it opens; a plain window would only have its title said.
    QAccessibleInterface *i = interface(about);
    QCOMPARE(int(i->role()), int(QAccessible::Dialog));
    QCOMPARE(i->text(QAccessible::Name), QStringLiteral("Paironde v2.0"));
    // What is read: the labels that label nothing. The panel's lines are in the contact text
    // already, so they label their panel and are not read twice.
    QStringList lus;
    for (auto *l : about->findChildren<QLabel *>()) {
        QAccessibleInterface *li = interface(l);
        // A label tied to another widget has a relation and is left out, as are pictures, which
        // have another role, and labels with no name.
        if (li->role() == QAccessible::StaticText && li->relations().isEmpty()
            && !li->text(QAccessible::Name).isEmpty())
            lus << li->text(QAccessible::Name);
    }
    QCOMPARE(lus.size(), 1);
    QVERIFY(lus[0].contains(QStringLiteral("Tobrel KANDIZ")));
    QVERIFY(lus[0].contains(QStringLiteral("Le jeu des paires")));
    // The picture that Tab reaches says what it shows, and so do the two small ones.
    for (const char *image : {"Picture2", "Image1", "Image2"}) {
        auto *w = about->findChild<QWidget *>(QLatin1String(image));
        QVERIFY(w);
        QVERIFY2(!interface(w)->text(QAccessible::Name).isEmpty(), image);
    }
    about->close();
}

void TestAccessibilite::lAideSeLitAuClavier()
{
    Banc b;
    FenetreAide *aide = ouvrirAide(b);
    QVERIFY(aide);
    // The focus is in the text, and a screen reader follows its caret there.
    QCOMPARE(QApplication::focusWidget(), aide);
    QAccessibleTextInterface *texte = interface(aide)->textInterface();
    QVERIFY(texte);
    QCOMPARE(texte->cursorPosition(), 0);

    // Each key moves the caret on through the text, and back.
    const std::array<std::pair<Qt::Key, bool>, 5> touches{{
        {Qt::Key_Down, true},
        {Qt::Key_Right, true},
        {Qt::Key_PageDown, true},
        {Qt::Key_PageUp, false},
        {Qt::Key_Up, false},
    }};
    int position = 0;
    for (const auto &[touche, enAvant] : touches) {
        QTest::keyClick(aide, touche);
        const int nouvelle = texte->cursorPosition();
        // The comparison is strict, so a key that leaves the caret where it was fails as well as
        // one that moves it the wrong way.
        QVERIFY2(
            enAvant ? nouvelle > position : nouvelle < position,
            qPrintable(QStringLiteral("key %1: %2 -> %3").arg(touche).arg(position).arg(nouvelle)));
        position = nouvelle;
    }
    QTest::keyClick(aide, Qt::Key_End, Qt::ControlModifier);
    // The end of the text is the position after its last character, hence the equality with the
    // count.
    QCOMPARE(texte->cursorPosition(), texte->characterCount());

    // Tab goes from link to link, each said as it is reached, and Enter follows the one it is
    // on.
    Oreille oreille;
    // The caret was left at the end of the text; it goes back to the start so that the first Tab
    // reaches the first link.
    QTest::keyClick(aide, Qt::Key_Home, Qt::ControlModifier);
    QTest::keyClick(aide, Qt::Key_Tab);
    QCOMPARE(aide->textCursor().selectedText(), QStringLiteral("Le but du jeu"));
    QTest::keyClick(aide, Qt::Key_Tab);
    QCOMPARE(aide->textCursor().selectedText(), QStringLiteral("Retourner une carte"));
    QTest::keyClick(aide, Qt::Key_Tab, Qt::ShiftModifier);
    // The three moves are collected in one go, so the links come joined in the order they were
    // reached, the first one twice because Shift+Tab returned to it.
    QCOMPARE(oreille.ecouter(),
             (QStringList{QStringLiteral(
                 "Le but du jeu, lien. Retourner une carte, lien. Le but du jeu, lien")}));
    // Moves on to the second link again. Its target lies further down the page, so following it
    // must increase the scroll value noted just below.
    QTest::keyClick(aide, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), aide);
    const int haut = aide->verticalScrollBar()->value();
    QTest::keyClick(aide, Qt::Key_Return);
    QTRY_VERIFY(aide->verticalScrollBar()->value() > haut);
    // No box may have opened: the link was followed without an error or a question.
    QVERIFY(b.boite.boites.isEmpty());
}

void TestAccessibilite::lAideSeFermeAuClavier_data()
{
    QTest::addColumn<int>("touche");
    QTest::addColumn<int>("modificateurs");
    // Key and modifiers travel through the table as plain integers and are turned back into Qt's
    // types when the key is sent.
    QTest::newRow("Esc") << int(Qt::Key_Escape) << int(Qt::NoModifier);
    QTest::newRow("Ctrl+W") << int(Qt::Key_W) << int(Qt::ControlModifier);
}

void TestAccessibilite::lAideSeFermeAuClavier()
{
    QFETCH(int, touche);
    QFETCH(int, modificateurs);
    Banc b;
    FenetreAide *aide = ouvrirAide(b);
    QVERIFY(aide);
    QTest::keyClick(aide, Qt::Key(touche), Qt::KeyboardModifiers(modificateurs));
    // Once closed, the help window is no longer given by fenetreAide(). The wait allows for a
    // closing that ends only in the event loop.
    QTRY_VERIFY(!b.jeu->fenetreAide());
    // Esc there is the help window's: the main window asks nothing.
    QVERIFY(b.boite.boites.isEmpty());
}

// A reader's table commands and its row and column come from the structure: the background
// holds a table of five rows and eight columns, whose cells are the cards at their places.
void TestAccessibilite::lePlateauEstUnTableau()
{
    Banc b;
    QAccessibleInterface *fond = interface(b.jeu->findChild<Fond *>());
    QVERIFY(fond);
    QAccessibleInterface *table = nullptr;
    for (int i = 0; i < fond->childCount(); ++i) {
        QAccessibleInterface *enfant = fond->child(i);
        QVERIFY(!qobject_cast<Cellule *>(enfant->object()));
        QCOMPARE(fond->indexOfChild(enfant), i);
        if (enfant->role() == QAccessible::Table)
            table = enfant;
    }
    QVERIFY(table);
    QCOMPARE(table->parent()->object(), fond->object());
    QAccessibleTableInterface *grille = table->tableInterface();
    QVERIFY(grille);
    QCOMPARE(grille->rowCount(), 5);
    QCOMPARE(grille->columnCount(), 8);
    QCOMPARE(table->childCount(), NbCartes);
    QSet<QObject *> vues;
    for (int r = 0; r < 5; ++r)
        for (int c = 0; c < 8; ++c) {
            QAccessibleInterface *case_ = grille->cellAt(r, c);
            QVERIFY(case_);
            QCOMPARE(case_->object(), b.carte(geometrie::IndexCartes[r][c]));
            QCOMPARE(case_->parent()->object(), table->object());
            QCOMPARE(table->indexOfChild(case_), r * 8 + c);
            QCOMPARE(table->child(r * 8 + c)->object(), case_->object());
            QAccessibleTableCellInterface *cellule = case_->tableCellInterface();
            QVERIFY(cellule);
            QCOMPARE(cellule->rowIndex(), r);
            QCOMPARE(cellule->columnIndex(), c);
            QCOMPARE(cellule->table()->object(), table->object());
            // Still a button that a reader presses, and named after what it shows.
            QCOMPARE(case_->role(), QAccessible::Button);
            QVERIFY(case_->text(QAccessible::Name).endsWith(QStringLiteral(" : face cachée")));
            vues.insert(case_->object());
        }
    QCOMPARE(vues.size(), NbCartes);
    QCOMPARE(grille->rowDescription(1), QStringLiteral("Rangée 2"));
    QCOMPARE(grille->columnDescription(3), QStringLiteral("Colonne 4"));
    // A card that has left stays in its place of the table, saying so.
    const auto [a, p] = pairesRestantes(b.jeu->partie()).first();
    b.cliquer(a);
    b.cliquer(p);
    const geometrie::Case k = geometrie::caseDeCarte(a);
    QVERIFY(grille->cellAt(k.rangee, k.colonne)
                ->text(QAccessible::Name)
                .endsWith(QStringLiteral("retirée du plateau")));
}

QTEST_MAIN(TestAccessibilite)
#include "tst_accessibilite.moc"
