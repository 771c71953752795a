// The cheat's states: reveal, cool-down, the levels, the win and a new game.
#include "game/triche.h"

#include <QTest>

using Etat = Triche::Etat;
using Effet = Triche::Effet;

// Checks the cheat's states directly, with no window and no timer: the end of each phase is a
// plain call made by the test. A reveal goes from Repos to Revelation, then finRevelation leads to
// Attente and finAttente back to Repos. The button and the menu are enabled separately, so the
// button can be off while the menu still works.
class TestTriche : public QObject
{
    Q_OBJECT
private slots:
    void cycleDuBouton();
    void effetDuBoutonSelonLeNiveau_data();
    void effetDuBoutonSelonLeNiveau();
    void leMenuReveleToujours();
    void facilePendantLAttente();
    void victoirePuisNouvellePartie();
    void nouvellePartiePendantUneRevelation();
};

void TestTriche::cycleDuBouton()
{
    Triche t;
    QCOMPARE(t.etat(), Etat::Repos);
    QVERIFY(t.boutonActif());
    QCOMPARE(t.cliquerBouton(Niveau::Facile), Effet::Reveler);
    QCOMPARE(t.etat(), Etat::Revelation);
    QVERIFY(!t.boutonActif());
    t.finRevelation();
    QCOMPARE(t.etat(), Etat::Attente);
    QVERIFY(!t.boutonActif());
    t.finAttente();
    QCOMPARE(t.etat(), Etat::Repos);
    QVERIFY(t.boutonActif());
    QVERIFY(t.menuActif());
}

void TestTriche::effetDuBoutonSelonLeNiveau_data()
{
    QTest::addColumn<Niveau>("niveau");
    QTest::addColumn<Effet>("effet");
    QTest::addColumn<bool>("boutonApres");
    QTest::addColumn<Etat>("etatApres");
    QTest::newRow("facile") << Niveau::Facile << Effet::Reveler << false << Etat::Revelation;
    // On this level the click reveals nothing, yet it switches the button off while the state
    // stays Repos. The button's state therefore cannot be worked out from etat() alone.
    QTest::newRow("difficile") << Niveau::Difficile << Effet::Rien << false << Etat::Repos;
    QTest::newRow("aucun") << Niveau::Aucun << Effet::Avertir << true << Etat::Repos;
}

void TestTriche::effetDuBoutonSelonLeNiveau()
{
    QFETCH(Niveau, niveau);
    QFETCH(Effet, effet);
    QFETCH(bool, boutonApres);
    QFETCH(Etat, etatApres);
    Triche t;
    QCOMPARE(t.cliquerBouton(niveau), effet);
    QCOMPARE(t.boutonActif(), boutonApres);
    QCOMPARE(t.etat(), etatApres);
}

void TestTriche::leMenuReveleToujours()
{
    Triche t;
    t.cliquerBouton(Niveau::Facile);
    t.finRevelation();
    // The menu starts a new reveal in the middle of the cool-down, when the button is still off.
    t.cliquerMenu();
    QCOMPARE(t.etat(), Etat::Revelation);
    QVERIFY(t.menuActif());
    QVERIFY(!t.boutonActif());
}

void TestTriche::facilePendantLAttente()
{
    Triche t;
    t.cliquerBouton(Niveau::Facile);
    t.finRevelation();
    // Choosing the easy level gives the button back at once but does not cut the cool-down short.
    // The finAttente that comes later must leave the button on.
    t.choisirFacile();
    QVERIFY(t.boutonActif());
    QCOMPARE(t.etat(), Etat::Attente);
    t.finAttente();
    QVERIFY(t.boutonActif());
}

void TestTriche::victoirePuisNouvellePartie()
{
    Triche t;
    t.victoire();
    QVERIFY(!t.boutonActif());
    QVERIFY(!t.menuActif());
    t.nouvellePartie();
    QVERIFY(t.boutonActif());
    QVERIFY(t.menuActif());
}

void TestTriche::nouvellePartiePendantUneRevelation()
{
    Triche t;
    t.cliquerMenu();
    // The win and the new game fall inside a reveal and do not end it, so finRevelation and
    // finAttente still have to follow in that order.
    t.victoire();
    t.nouvellePartie();
    // The menu comes back at once; the button waits for the end of the cool-down.
    QVERIFY(t.menuActif());
    QVERIFY(!t.boutonActif());
    t.finRevelation();
    QVERIFY(!t.boutonActif());
    t.finAttente();
    QVERIFY(t.boutonActif());
}

QTEST_APPLESS_MAIN(TestTriche)
#include "tst_triche.moc"
