// Turning cards through the real window: presses, releases, pairs, and a whole game to the win.
#include "doubles/game/banc.h"

#include <QAction>
#include <QPushButton>
#include <QTimer>

// Drives the game window mostly with simulated presses and releases, then checks the cards'
// picture files, the labels and the game state behind them. Each test builds its own Banc, so no
// board, score or recorded message box carries over to another test. A press only shows the
// pressed back; the release turns the card, counts the move and compares the card with the one
// turned just before. The longest tests play a whole game through the winning box and push the
// move counter past the 16-bit range.
class TestTours : public QObject
{
    Q_OBJECT
private slots:
    void appuiMontreLeDosAppuye();
    void relacheMontreLaFaceEtCompte();
    void carteRetourneeNeFaitRien();
    void toutBoutonRetourne_data();
    void toutBoutonRetourne();
    void doubleClicRetourneUneFois();
    void relacheVaALaCarteAppuyee();
    void paireAvecLaCarteDAvant();
    void premierTourDeLaPartie();
    void carteCacheeNePrendRien();
    void partieJusquALaVictoire();
    void compteurAuDelaDe32767();
};

void TestTours::appuiMontreLeDosAppuye()
{
    Banc b;
    b.appuyer(12);
    QCOMPARE(b.carte(12)->fichier(), QStringLiteral("CARTEC.Ico"));
    QCOMPARE(b.jeu->partie().NbCoups(), qint64(0));
    b.relacher(12);
    QCOMPARE(b.carte(12)->fichier(), b.face(12));
}

void TestTours::relacheMontreLaFaceEtCompte()
{
    Banc b;
    // The two cards must not match, or the second click would make a pair and take both off the
    // board. If card 1 is the partner of card 0, card 2 cannot be, so one replacement is enough.
    const int a = 0;
    int c = 1;
    if (b.partenaire(a) == c)
        c = 2;
    b.cliquer(a);
    b.cliquer(c);
    // The card turned before goes face down again; the new one stays face up.
    QCOMPARE(b.carte(a)->fichier(), QStringLiteral("CARTE.Ico"));
    QCOMPARE(b.carte(c)->fichier(), b.face(c));
    QCOMPARE(b.jeu->partie().CarteRetournee(), qint16(c));
    QCOMPARE(b.etiquette("Coup")->text(), QStringLiteral("Coup 2"));
    QCOMPARE(b.etiquette("AfficheSco")->text(), QStringLiteral("0"));
}

void TestTours::carteRetourneeNeFaitRien()
{
    Banc b;
    b.cliquer(7);
    // The picture is noted after the first turn. A press on a face-up card must not swap it for
    // the pressed back, and the release must not count a second move.
    const QString face = b.carte(7)->fichier();
    b.appuyer(7);
    QCOMPARE(b.carte(7)->fichier(), face);
    b.relacher(7);
    QCOMPARE(b.carte(7)->fichier(), face);
    QCOMPARE(b.etiquette("Coup")->text(), QStringLiteral("Coup 1"));
}

void TestTours::toutBoutonRetourne_data()
{
    QTest::addColumn<Qt::MouseButton>("bouton");
    QTest::newRow("gauche") << Qt::LeftButton;
    QTest::newRow("droit") << Qt::RightButton;
    QTest::newRow("milieu") << Qt::MiddleButton;
}

void TestTours::toutBoutonRetourne()
{
    QFETCH(Qt::MouseButton, bouton);
    Banc b;
    b.appuyer(20, bouton);
    QCOMPARE(b.carte(20)->fichier(), QStringLiteral("CARTEC.Ico"));
    b.relacher(20, bouton);
    b.cliquer(b.partenaire(20), bouton);
    QCOMPARE(b.jeu->partie().NbPaires(), qint16(1));
    QCOMPARE(b.etiquette("AfficheSco")->text(), QStringLiteral("1"));
}

void TestTours::doubleClicRetourneUneFois()
{
    Banc b;
    // The event goes to the window handle, not to a card, so Qt itself finds the card under the
    // point. A double click holds two presses and two releases; the second release lands on a card
    // already face up and leaves the count at 1.
    QTest::mouseDClick(b.jeu->windowHandle(), Qt::LeftButton, Qt::NoModifier, b.centre(9));
    QCOMPARE(b.jeu->partie().NbCoups(), qint64(1));
    QCOMPARE(b.jeu->partie().CarteRetournee(), qint16(9));
    QCOMPARE(b.carte(9)->fichier(), b.face(9));
}

void TestTours::relacheVaALaCarteAppuyee()
{
    Banc b;
    b.appuyer(4);
    // Released over another card: the press's card takes the release.
    b.relacher(5);
    QCOMPARE(b.jeu->partie().CarteRetournee(), qint16(4));
    QCOMPARE(b.carte(5)->fichier(), QStringLiteral("CARTE.Ico"));
}

void TestTours::paireAvecLaCarteDAvant()
{
    Banc b;
    const int a = 10;
    const int p = b.partenaire(a);
    int autre = 0;
    // Finds the lowest card that is neither a nor its partner: 0 as a rule, or 1 when the partner
    // is card 0.
    while (autre == a || autre == p)
        ++autre;
    // a, then another card, then a's partner: the partner compares with the other card only.
    b.cliquer(a);
    b.cliquer(autre);
    b.cliquer(p);
    // a was turned two clicks earlier, so it no longer takes part in the comparison.
    QCOMPARE(b.jeu->partie().NbPaires(), qint16(0));
    // a went face down when another card was turned, so it can be turned again, this time right
    // after p. That makes the pair on the fourth move: a, autre, p, a.
    b.cliquer(a);
    QCOMPARE(b.jeu->partie().NbPaires(), qint16(1));
    QVERIFY(b.carte(a)->isHidden());
    QVERIFY(b.carte(p)->isHidden());
    QCOMPARE(b.etiquette("Coup")->text(), QStringLiteral("Coup 4"));
    // The next card compares with a card that has left the board.
    int suivante = 0;
    // A card taken off the board ignores clicks, so the next one must be picked among those still
    // there.
    while (suivante == a || suivante == p)
        ++suivante;
    b.cliquer(suivante);
    QCOMPARE(b.jeu->partie().NbPaires(), qint16(1));
    // Having its back picture again must not bring the card back: picture and visibility are
    // separate.
    QCOMPARE(b.carte(p)->fichier(), QStringLiteral("CARTE.Ico"));
    QVERIFY(b.carte(p)->isHidden());
}

void TestTours::premierTourDeLaPartie()
{
    // Card 0 answers at once, and its partner does not pair with a card never shown.
    Banc b;
    // Zero is a valid card number, so "no card turned yet" needs a value of its own. If it were 0,
    // this very first click would count as a pair with card 0.
    b.cliquer(b.partenaire(0));
    QCOMPARE(b.jeu->partie().NbPaires(), qint16(0));
    QVERIFY(b.carte(0)->isVisible());
    b.cliquer(0);
    QCOMPARE(b.jeu->partie().NbPaires(), qint16(1));

    // A new game does not inherit the last card turned.
    b.boite.reponse = BoiteMessage::Oui;
    b.controle<QPushButton>("BoutonNouvPartie")->click();
    const qint16 avant = b.jeu->partie().CarteRetournee();
    QCOMPARE(avant, AucuneCarte);
    // Card 6 replaces card 5 when 5 is the partner of card 0, the last card turned in the old
    // game. The label must restart at Coup 1 although two moves were made before.
    b.cliquer(b.partenaire(0) == 5 ? 6 : 5);
    QCOMPARE(b.jeu->partie().NbPaires(), qint16(0));
    QCOMPARE(b.etiquette("Coup")->text(), QStringLiteral("Coup 1"));
}

void TestTours::carteCacheeNePrendRien()
{
    Banc b;
    const int p = b.partenaire(30);
    b.cliquer(30);
    b.cliquer(p);
    QVERIFY(b.carte(30)->isHidden());
    const qint64 coups = b.jeu->partie().NbCoups();
    // Clicking where the hidden card was must neither count a move nor replace p as the last card
    // turned.
    b.cliquer(30);
    QCOMPARE(b.jeu->partie().NbCoups(), coups);
    QCOMPARE(b.jeu->partie().CarteRetournee(), qint16(p));
}

void TestTours::partieJusquALaVictoire()
{
    Banc b;
    // These children are found by object name. findChild returns null for a name that does not
    // match, and the lambda below uses the pointers without a test.
    auto *minuterie = b.jeu->findChild<QTimer *>(QStringLiteral("Minuterie4"));
    auto *bouton = b.controle<QPushButton>("BoutonAide");
    auto *menu = b.jeu->findChild<QAction *>(QStringLiteral("MenuFichTricher"));

    // Read before any card is turned. The checks below hold only if jouerJusquALaVictoire plays
    // the pairs in this list's order, which leaves this one for the winning move.
    const auto [avantDerniere, derniere] = pairesRestantes(b.jeu->partie()).last();
    // What was seen while the box was open. Each field starts at a value that the checks further
    // down reject, such as -1 where 0 is expected, so a snapshot never taken cannot pass.
    struct Instantane
    {
        bool vu = false;
        bool deuxFacesVisibles = false;
        bool cartesActives = false;
        bool horlogeEnMarche = false;
        bool tricheActive = false;
        bool surLePlateau = false;
        qsizetype sons = -1;
        int anticipations = -1;
        QString coup;
    } pendantLaBoite;
    // Runs while the box is being shown. It only stores values, because a failing QVERIFY in here
    // would return from the lambda and not from the test.
    b.boite.pendant = [&] {
        if (b.boite.boites.last().titre != QStringLiteral("Bravo !"))
            return;
        pendantLaBoite.vu = true;
        pendantLaBoite.deuxFacesVisibles = b.carte(derniere)->isVisible()
            && b.carte(avantDerniere)->isVisible()
            && b.carte(derniere)->fichier() != QStringLiteral("CARTE.Ico")
            && b.carte(avantDerniere)->fichier() != QStringLiteral("CARTE.Ico");
        pendantLaBoite.cartesActives = b.carte(derniere)->isEnabled();
        pendantLaBoite.horlogeEnMarche = minuterie->isActive();
        pendantLaBoite.tricheActive = bouton->isEnabled() && menu->isEnabled();
        // Face up, so on the board still, also for a screen reader.
        pendantLaBoite.surLePlateau = true;
        for (int c : {derniere, avantDerniere})
            pendantLaBoite.surLePlateau = pendantLaBoite.surLePlateau
                && b.jeu->partie().surPlateau(c)
                && !b.carte(c)->nom().endsWith(QStringLiteral("retirée du plateau"));
        pendantLaBoite.sons = b.fabrique->journal().size();
        pendantLaBoite.anticipations = b.fabrique->anticipations();
        pendantLaBoite.coup = b.etiquette("Coup")->text();
    };

    QStringList scores;
    // The score label is read through the callback, and the list must be exactly 1, 2, 3 and so on
    // up to NbPairesParPartie. A score skipped or repeated makes the lists differ.
    b.jouerJusquALaVictoire([&] { scores << b.etiquette("AfficheSco")->text(); });
    QStringList attendus;
    for (int paires = 1; paires <= NbPairesParPartie; ++paires)
        attendus << QString::number(paires);
    QCOMPARE(scores, attendus);

    QVERIFY(pendantLaBoite.vu);
    QCOMPARE(b.boite.boites.size(), 1);
    QCOMPARE(b.boite.boites[0].texte,
             QStringLiteral("Vous avez gagné, pour rejouer, appuyez sur recommencer "));
    QCOMPARE(b.boite.boites[0].style, 0);
    QVERIFY(pendantLaBoite.deuxFacesVisibles);
    QVERIFY(pendantLaBoite.cartesActives);
    QVERIFY(pendantLaBoite.horlogeEnMarche);
    QVERIFY(pendantLaBoite.tricheActive);
    QVERIFY(pendantLaBoite.surLePlateau);
    QCOMPARE(pendantLaBoite.sons, 0);
    // The sound's devices get ready while the player reads the box, once.
    QCOMPARE(pendantLaBoite.anticipations, 1);
    // The winning move is the 40th, but its label is not yet updated while the box is open. It
    // reads Coup 40 only once the box has closed.
    QCOMPARE(pendantLaBoite.coup, QStringLiteral("Coup 39"));

    // Then the sound, played to its end, and the board frozen.
    QCOMPARE(b.fabrique->journal(),
             (QStringList{"open Paironde1.Wav", "play Paironde1.Wav", "close Paironde1.Wav"}));
    QVERIFY(b.carte(derniere)->isHidden());
    QVERIFY(b.carte(avantDerniere)->isHidden());
    for (int c : {derniere, avantDerniere}) {
        QVERIFY(!b.jeu->partie().surPlateau(c));
        QVERIFY(b.carte(c)->nom().endsWith(QStringLiteral("retirée du plateau")));
    }
    QCOMPARE(b.etiquette("Coup")->text(), QStringLiteral("Coup 40"));
    QVERIFY(!minuterie->isActive());
    QVERIFY(!bouton->isEnabled());
    QVERIFY(!menu->isEnabled());
    for (int c = 0; c < NbCartes; ++c)
        QVERIFY(!b.carte(c)->isEnabled());
    // overrideCursor() is null only when every override set has been restored, so no busy pointer
    // is left over after the sound.
    QVERIFY(QGuiApplication::overrideCursor() == nullptr);
}

void TestTours::compteurAuDelaDe32767()
{
    Banc b;
    const int a = 0;
    // The two cards must not be partners, or the pair would leave the board on the second release
    // and the counting would stop.
    const int c = b.partenaire(a) == 1 ? 2 : 1;
    // Releases alone, straight to the handler: a release completes a move.
    for (int coup = 1; coup <= 32768; ++coup)
        b.jeu->Carte_MouseUp(coup % 2 ? a : c);
    // 32767 is the largest signed 16-bit value, so this count would already have wrapped in a
    // qint16.
    QCOMPARE(b.etiquette("Coup")->text(), QStringLiteral("Coup 32768"));
    // The last release, number 32768, is even and went to c. Card a is therefore face down again,
    // and a real click on it counts.
    b.cliquer(a);
    QCOMPARE(b.etiquette("Coup")->text(), QStringLiteral("Coup 32769"));
}

QTEST_MAIN(TestTours)
#include "tst_tours.moc"
