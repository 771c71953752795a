// The cheat's states: reveal, cool-down, the levels, the win and a new game, in every order
// their events and timers can come in.
#include "game/regles/triche.h"

#include <QTest>
#include <optional>

using namespace std::chrono_literals;
using Etat = Triche::Etat;
using Effet = Triche::Effet;
using ms = std::chrono::milliseconds;

namespace {

// The cheat with its two timers on a test clock: they fire when the clock passes their time.
class Scene
{
public:
    // The callback stands in for real timers: it only records what Triche asks for, so no test
    // waits. It holds `this`, so a Scene must stay where it was built.
    Triche triche{[this](Minuterie m, ms intervalle) {
        Compte &c = compte(m);
        c.intervalle = intervalle;
        // An interval of zero stops the timer. Starting one that already runs counts again from
        // now: a reveal due at 5000 and asked for again at 3000 ends at 8000.
        c.echeance = intervalle > 0ms ? std::optional<ms>(maintenant + intervalle) : std::nullopt;
    }};
    ms maintenant{0};

    // Moves the clock to `instant`, firing every tick that falls on the way, in time order.
    void avancerA(ms instant)
    {
        // One tick per turn, and the earliest is looked up afresh each time, because a handler can
        // start or stop either timer through the callback.
        for (;;) {
            Compte *prochain = nullptr;
            Minuterie m = Minuterie::Timer1;
            for (Minuterie k : {Minuterie::Timer1, Minuterie::Timer2}) {
                Compte &c = compte(k);
                // A tick due exactly at `instant` fires too, so a step at 5000 already sees the
                // reveal over. On a tie the strict comparison leaves Timer1 first.
                if (c.echeance && *c.echeance <= instant
                    && (!prochain || *c.echeance < *prochain->echeance)) {
                    prochain = &c;
                    m = k;
                }
            }
            if (!prochain)
                break;
            // The handler must see the time of its own tick, not the target. Going from 0 to 6000
            // in one move, the reveal ends at 5000 and its cool-down runs to 15000, not 16000.
            maintenant = *prochain->echeance;
            // A timer fires again each interval until it is stopped.
            prochain->echeance = maintenant + prochain->intervalle;
            // The next tick is already set when the handler runs, so a stop or a restart the
            // handler asks for has the last word.
            if (m == Minuterie::Timer1)
                triche.finRevelation();
            else
                triche.finAttente();
        }
        maintenant = instant;
    }

    bool compte1() const { return m_timer1.echeance.has_value(); }
    bool compte2() const { return m_timer2.echeance.has_value(); }

private:
    struct Compte
    {
        ms intervalle{0};
        // Empty while the timer is stopped; this, not the interval, tells whether it runs.
        std::optional<ms> echeance;
    };
    // Returns a reference, so that the callback and the clock change the timer itself.
    Compte &compte(Minuterie m) { return m == Minuterie::Timer1 ? m_timer1 : m_timer2; }

    Compte m_timer1;
    Compte m_timer2;
};

enum class Action { Attendre, Bouton, Menu, Facile, Victoire, NouvellePartie };

// At `instant`, the action, then what the button, the menu entry and the state read.
struct Pas
{
    // Milliseconds since the scene began. They must not go down within a row, since the clock is
    // simply set to each one.
    int instant;
    Action action;
    bool bouton;
    bool menu;
    Etat etat;
};

const char *nomAction(Action a)
{
    switch (a) {
    case Action::Attendre:
        return "wait";
    case Action::Bouton:
        return "button";
    case Action::Menu:
        return "menu";
    case Action::Facile:
        return "Facile";
    case Action::Victoire:
        return "win";
    case Action::NouvellePartie:
        return "new game";
    }
    return "?";
}

const char *nomEtat(Etat e)
{
    switch (e) {
    case Etat::Repos:
        return "rest";
    case Etat::Revelation:
        return "reveal";
    case Etat::Attente:
        return "cool-down";
    }
    return "?";
}

} // namespace

// Lets a list of steps be a test column. It specialises a Qt template, so it has to stay outside
// the unnamed namespace.
Q_DECLARE_METATYPE(QList<Pas>)

class TestTriche : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test pairs these by name: the `_data` slot fills the table, then the slot without the
    // suffix runs once per row.
    void ordresDesMinuteries_data();
    void ordresDesMinuteries();
    void effetDuBoutonSelonLeNiveau_data();
    void effetDuBoutonSelonLeNiveau();
};

void TestTriche::ordresDesMinuteries_data()
{
    QTest::addColumn<QList<Pas>>("pas");
    constexpr Action A = Action::Attendre, B = Action::Bouton, M = Action::Menu, F = Action::Facile,
                     V = Action::Victoire, N = Action::NouvellePartie;
    constexpr Etat R = Etat::Repos, Rv = Etat::Revelation, At = Etat::Attente;

    // Five seconds of faces, then ten of rest for the button, measured on the clock.
    QTest::newRow("reveal then cool-down") << QList<Pas>{
        {0, A, true, true, R},      {0, B, false, true, Rv},     {4999, A, false, true, Rv},
        {5000, A, false, true, At}, {14999, A, false, true, At}, {15000, A, true, true, R},
        {60000, A, true, true, R}};
    QTest::newRow("menu again in a reveal") << QList<Pas>{{0, M, false, true, Rv},
                                                          {3000, M, false, true, Rv},
                                                          {7999, A, false, true, Rv},
                                                          {8000, A, false, true, At},
                                                          {18000, A, true, true, R}};
    // The first cool-down, due at 15000, outlives the new reveal and gives the button back during
    // it. The reveal's end at 17000 starts ten more seconds of cool-down but does not take the
    // button away again.
    QTest::newRow("menu in a cool-down, whose tick comes in the reveal") << QList<Pas>{
        {0, B, false, true, Rv},    {5000, A, false, true, At}, {12000, M, false, true, Rv},
        {15000, A, true, true, Rv}, {16999, A, true, true, Rv}, {17000, A, true, true, At},
        {26999, A, true, true, At}, {27000, A, true, true, R}};
    // The second reveal ends at 11000, before the tick due at 15000, and restarts the cool-down:
    // the button comes back at 21000.
    QTest::newRow("menu in a cool-down, ended before its tick") << QList<Pas>{
        {0, B, false, true, Rv},     {5000, A, false, true, At},  {6000, M, false, true, Rv},
        {11000, A, false, true, At}, {15000, A, false, true, At}, {21000, A, true, true, R}};
    // Facile gives the button back at once, yet the cool-down runs on to its own end.
    QTest::newRow("Facile in a cool-down") << QList<Pas>{
        {0, B, false, true, Rv}, {6000, F, true, true, At}, {15000, A, true, true, R}};
    QTest::newRow("Facile in a reveal, then the button again") << QList<Pas>{
        {0, B, false, true, Rv},    {1000, F, true, true, Rv},  {2000, B, false, true, Rv},
        {6999, A, false, true, Rv}, {7000, A, false, true, At}, {17000, A, true, true, R}};
    // A win turns off the button and the menu entry but leaves the timers alone. The tick at 15000
    // gives back the button only; the entry waits for a new game.
    QTest::newRow("win in a reveal") << QList<Pas>{{0, B, false, true, Rv},
                                                   {2000, V, false, false, Rv},
                                                   {5000, A, false, false, At},
                                                   {15000, A, true, false, R}};
    QTest::newRow("win at rest, new game")
        << QList<Pas>{{0, V, false, false, R}, {1000, N, true, true, R}};
    // A new game gives the menu entry back at once, while the button still waits for the timers
    // started before it.
    QTest::newRow("new game in a reveal") << QList<Pas>{{0, B, false, true, Rv},
                                                        {1000, V, false, false, Rv},
                                                        {2000, N, false, true, Rv},
                                                        {5000, A, false, true, At},
                                                        {15000, A, true, true, R}};
    QTest::newRow("new game in a cool-down") << QList<Pas>{{0, B, false, true, Rv},
                                                           {6000, V, false, false, At},
                                                           {7000, N, false, true, At},
                                                           {14999, A, false, true, At},
                                                           {15000, A, true, true, R}};
    // The tick at 15000 had given the button back, but the win takes it again, and a new game in a
    // reveal does not return it. With that tick spent, the button waits for 27000.
    QTest::newRow("new game in a reveal, after the old cool-down's tick") << QList<Pas>{
        {0, B, false, true, Rv},      {12000, M, false, true, Rv}, {15000, A, true, true, Rv},
        {16000, V, false, false, Rv}, {16500, N, false, true, Rv}, {17000, A, false, true, At},
        {26999, A, false, true, At},  {27000, A, true, true, R}};
    // The same events with the tick still to come: at 15000 it gives the button back in the new
    // game, and the reveal's end leaves it on.
    QTest::newRow("new game in a reveal, before the old cool-down's tick") << QList<Pas>{
        {0, B, false, true, Rv},     {12000, M, false, true, Rv}, {13000, V, false, false, Rv},
        {14000, N, false, true, Rv}, {15000, A, true, true, Rv},  {17000, A, true, true, At},
        {27000, A, true, true, R}};
}

void TestTriche::ordresDesMinuteries()
{
    QFETCH(QList<Pas>, pas);
    Scene s;
    for (const Pas &p : pas) {
        // The clock moves first, so ticks due at this instant come before the action.
        s.avancerA(ms(p.instant));
        switch (p.action) {
        case Action::Attendre:
            break;
        case Action::Bouton:
            QCOMPARE(s.triche.cliquerBouton(Niveau::Facile), Effet::Reveler);
            break;
        case Action::Menu:
            s.triche.cliquerMenu();
            break;
        case Action::Facile:
            s.triche.choisirFacile();
            break;
        case Action::Victoire:
            s.triche.victoire();
            break;
        case Action::NouvellePartie:
            s.triche.nouvellePartie();
            break;
        }
        // Every row goes through the same checks, so the message has to say which step failed.
        const QByteArray ou = QByteArray::number(p.instant) + " ms, " + nomAction(p.action);
        QVERIFY2(s.triche.boutonActif() == p.bouton, ou + ": the button");
        QVERIFY2(s.triche.menuActif() == p.menu, ou + ": the menu entry");
        QVERIFY2(s.triche.etat() == p.etat,
                 ou + ": the state reads " + nomEtat(s.triche.etat()) + ", not " + nomEtat(p.etat));
        // The state says which timers count.
        QVERIFY2(s.compte1() == (p.etat == Etat::Revelation), ou + ": Timer1");
        // In a reveal Timer2 may be off, as after a click at rest, or still finishing an earlier
        // cool-down, so neither is required.
        if (p.etat != Etat::Revelation)
            QVERIFY2(s.compte2() == (p.etat == Etat::Attente), ou + ": Timer2");
    }
}

void TestTriche::effetDuBoutonSelonLeNiveau_data()
{
    QTest::addColumn<Niveau>("niveau");
    QTest::addColumn<Effet>("effet");
    QTest::addColumn<bool>("boutonApres");
    QTest::addColumn<Etat>("etatApres");
    QTest::newRow("facile") << Niveau::Facile << Effet::Reveler << false << Etat::Revelation;
    // Difficile reveals nothing and starts no reveal, but the click still uses up the button.
    QTest::newRow("difficile") << Niveau::Difficile << Effet::Rien << false << Etat::Repos;
    // With no level chosen the click only warns, and the button stays on for another try.
    QTest::newRow("aucun") << Niveau::Aucun << Effet::Avertir << true << Etat::Repos;
}

void TestTriche::effetDuBoutonSelonLeNiveau()
{
    QFETCH(Niveau, niveau);
    QFETCH(Effet, effet);
    QFETCH(bool, boutonApres);
    QFETCH(Etat, etatApres);
    Scene s;
    QCOMPARE(s.triche.cliquerBouton(niveau), effet);
    QCOMPARE(s.triche.boutonActif(), boutonApres);
    QCOMPARE(s.triche.etat(), etatApres);
    QCOMPARE(s.compte1(), etatApres == Etat::Revelation);
    // Only a reveal ever ends: the other levels leave the button as they set it.
    s.avancerA(60s);
    // Sixty seconds outlast the five of the reveal and the ten of the cool-down, so a button that
    // revealed is back. For Difficile it is still off, for Aucun still on.
    QCOMPARE(s.triche.boutonActif(), effet == Effet::Reveler || boutonApres);
}

// No application object is needed, as time here is only the scene's own clock.
QTEST_APPLESS_MAIN(TestTriche)
#include "tst_triche.moc"
