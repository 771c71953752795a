// The three lines' slide, step by step, with no window.
#include "about/glissement.h"

#include <QTest>

using Ligne = Glissement::Ligne;
// addColumn and QFETCH carry the value through the meta-type system, so the type is declared to it
// before the tests use it.
Q_DECLARE_METATYPE(Ligne)

namespace {

// Same order as the values in gauches, so one index names the same line in both, and also the
// order in which the lines slide.
constexpr std::array lignes{Ligne::Label2, Ligne::Label3, Ligne::Label4};

std::array<float, 3> gauches(const Glissement &g)
{
    return {g.gauche(Ligne::Label2), g.gauche(Ligne::Label3), g.gauche(Ligne::Label4)};
}

} // namespace

class TestGlissement : public QObject
{
    Q_OBJECT
private slots:
    void departsHorsDuPanneau();
    void chaqueLigne_data();
    void chaqueLigne();
    void uneLigneApresLAutre();
    void relanceApresLaFin();
};

void TestGlissement::departsHorsDuPanneau()
{
    const Glissement g;
    QCOMPARE(g.gauche(Ligne::Label2), -2500.0f);
    QCOMPARE(g.gauche(Ligne::Label3), 4000.0f);
    QCOMPARE(g.gauche(Ligne::Label4), -2500.0f);
    QVERIFY(!g.fini());
}

void TestGlissement::chaqueLigne_data()
{
    QTest::addColumn<Ligne>("ligne");
    QTest::addColumn<float>("arrivee");
    QTest::addColumn<int>("pas");
    QTest::addColumn<float>("sens");

    // -2500 + 53 * 50 = 150, 4000 - 78 * 50 = 100.
    QTest::newRow("Label2 from the left") << Ligne::Label2 << 150.0f << 53 << 1.0f;
    QTest::newRow("Label3 from the right") << Ligne::Label3 << 100.0f << 78 << -1.0f;
    QTest::newRow("Label4 from the left") << Ligne::Label4 << 150.0f << 53 << 1.0f;
}

void TestGlissement::chaqueLigne()
{
    QFETCH(Ligne, ligne);
    QFETCH(float, arrivee);
    QFETCH(int, pas);
    QFETCH(float, sens);

    Glissement g;
    int faits = 0;
    float avant = g.gauche(ligne);
    while (g.avancer()) {
        const float apres = g.gauche(ligne);
        // avancer also returns true while another line moves, so only the steps that shift this
        // one count: 53 of the 184 for Label2.
        if (apres != avant) {
            // Glissement::pas is the length of a step, the local pas the number of steps. Label3
            // going from 4000 to 3950 gives -50.
            QCOMPARE(apres - avant, sens * Glissement::pas);
            ++faits;
        }
        avant = apres;
    }
    QCOMPARE(faits, pas);
    QCOMPARE(g.gauche(ligne), arrivee);
    QVERIFY(g.fini());
}

void TestGlissement::uneLigneApresLAutre()
{
    Glissement g;
    int pas = 0;
    // Index in lignes of the last line seen moving; it can only grow.
    std::size_t enCours = 0;
    auto avant = gauches(g);
    while (g.avancer()) {
        ++pas;
        const auto apres = gauches(g);
        int bougees = 0;
        for (std::size_t i = 0; i < lignes.size(); ++i) {
            if (apres[i] == avant[i])
                continue;
            ++bougees;
            // Once a line has moved, the ones before it never move again.
            QVERIFY2(i >= enCours, qPrintable(QStringLiteral("step %1").arg(pas)));
            enCours = i;
        }
        // A successful step that moved nothing, or two lines at once, fails here.
        QCOMPARE(bougees, 1);
        avant = apres;
    }
    // 184 successful steps, with no idle one between two lines.
    QCOMPARE(pas, 53 + 78 + 53);
}

void TestGlissement::relanceApresLaFin()
{
    Glissement g;
    while (g.avancer()) {}
    const auto fin = gauches(g);
    // One call too many must return false and leave the lines where they stopped.
    QVERIFY(!g.avancer());
    QVERIFY(g.fini());
    QCOMPARE(gauches(g), fin);
}

QTEST_APPLESS_MAIN(TestGlissement)
#include "tst_glissement.moc"
