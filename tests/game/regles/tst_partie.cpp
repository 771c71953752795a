// The deal and the turning rules, driven without any window.
#include "doubles/socle/hasardgraine.h"
#include "game/regles/geometrie.h"
#include "game/regles/partie.h"

#include <QSet>
#include <QTest>
#include <vector>

namespace {

// Plays back fixed draws, to steer the deal into its retry loop.
class HasardRejoue : public Hasard
{
public:
    explicit HasardRejoue(std::vector<double> tirages) : m_tirages(std::move(tirages)) {}
    void reensemencer() override { ++reensemencements; }
    double tirer() override
    {
        ++tirages;
        if (m_i < m_tirages.size())
            return m_tirages[m_i++];
        // Past the script: sweep every index in turn.
        return (m_balayage++ % NbCartes) / double(NbCartes);
    }
    int reensemencements = 0;
    int tirages = 0;

private:
    std::vector<double> m_tirages;
    std::size_t m_i = 0;
    int m_balayage = 0;
};

// A deal that puts pair p on cards 2p-2 and 2p-1.
Partie partieRangee()
{
    std::vector<double> t;
    for (int c = 0; c < NbCartes; ++c)
        t.push_back((c + 0.5) / NbCartes);
    HasardRejoue h(t);
    Partie p;
    p.distribuer(h, [](int, int) {});
    return p;
}

} // namespace

class TestPartie : public QObject
{
    Q_OBJECT
private slots:
    void chaqueDonneMetChaquePaireDeuxFois();
    void laDonneRetireSurLesCartesPrises();
    void chaqueDonneReensemence();
    void laDonneRepartDeZero();
    void premierTourMontreSeulement();
    void carteRetourneeNeRepondPas();
    void paireAvecLaCarteDAvant();
    void carteCacheeNeFaitPasPaire();
    void vingtPairesGagnent();
    void nouvellePartieRemetLesCartesEtLesCoups();
    void leCompteDesCoupsNeRevientJamais();
    void etatDesCartes_data();
    void etatDesCartes();
    void chaqueFaceASonFichierEtSaDescription();
    void cartesDejaRetournees();
    void ouLesTouchesEntrent();
    void ouVaLeFocusApresUnePaire();
};

void TestPartie::chaqueDonneMetChaquePaireDeuxFois()
{
    HasardGraine hasard(1);
    for (int donne = 0; donne < 2000; ++donne) {
        Partie p;
        std::array<int, NbCartes> placements{};
        std::array<int, NbPairesParPartie + 1> parPaire{};
        std::array<int, NbCartes> paireVue{};
        int ordre = 0;
        p.distribuer(hasard, [&](int carte, int paire) {
            QVERIFY(carte >= 0 && carte < NbCartes);
            ++placements[carte];
            ++parPaire[paire];
            paireVue[carte] = paire;
            // Pairs are dealt in order, each one twice in a row.
            QCOMPARE(paire, ordre / 2 + 1);
            ++ordre;
        });
        QCOMPARE(ordre, NbCartes);
        for (int c = 0; c < NbCartes; ++c) {
            QCOMPARE(placements[c], 1);
            QCOMPARE(int(p.PaireCarte(c)), paireVue[c]);
        }
        for (int paire = 1; paire <= NbPairesParPartie; ++paire)
            QCOMPARE(parPaire[paire], 2);
        QCOMPARE(p.PaireCarte(NbCartes), qint16(0));
        QCOMPARE(p.NbPaires(), qint16(0));
    }
}

void TestPartie::laDonneRetireSurLesCartesPrises()
{
    // Card 0 is drawn first, then drawn again 500 times before card 39 comes,
    // and the draw just below 1 lands on 39, never on 40.
    std::vector<double> t{0.0};
    t.insert(t.end(), 500, 0.0);
    t.push_back(0.9999999999);
    HasardRejoue h(t);
    Partie p;
    std::vector<int> ordre;
    p.distribuer(h, [&](int carte, int) { ordre.push_back(carte); });
    QCOMPARE(ordre.size(), std::size_t(NbCartes));
    QCOMPARE(ordre[0], 0);
    QCOMPARE(ordre[1], 39);
    QCOMPARE(p.PaireCarte(0), qint16(1));
    QCOMPARE(p.PaireCarte(39), qint16(1));
    QCOMPARE(p.PaireCarte(NbCartes), qint16(0));
    QVERIFY(h.tirages > 502);
}

void TestPartie::chaqueDonneReensemence()
{
    HasardRejoue h({});
    Partie p;
    p.distribuer(h, [](int, int) {});
    p.distribuer(h, [](int, int) {});
    QCOMPARE(h.reensemencements, 2);

    // Two real deals one after the other start from different seeds.
    HasardSysteme systeme;
    Partie a, b;
    a.distribuer(systeme, [](int, int) {});
    b.distribuer(systeme, [](int, int) {});
    QVERIFY(a.PaireCarte() != b.PaireCarte());
}

void TestPartie::laDonneRepartDeZero()
{
    Partie p = partieRangee();
    p.retourner(0);
    p.retourner(1);
    QCOMPARE(p.NbPaires(), qint16(1));
    HasardGraine h(7);
    p.distribuer(h, [](int, int) {});
    QCOMPARE(p.NbPaires(), qint16(0));
    QCOMPARE(p.CarteRetournee(), AucuneCarte);
    // The deal leaves the move counter to the new-game command.
    QCOMPARE(p.NbCoups(), qint64(2));
}

void TestPartie::premierTourMontreSeulement()
{
    Partie p = partieRangee();
    // Card 0 answers from the start, and its partner does not pair with it unseen.
    QVERIFY(p.repond(0));
    const Tour t = p.retourner(1);
    QVERIFY(t.compte);
    QVERIFY(!t.paire);
    QCOMPARE(t.precedente, AucuneCarte);
    QCOMPARE(p.CarteRetournee(), qint16(1));
    QCOMPARE(p.NbCoups(), qint64(1));
    QCOMPARE(p.NbPaires(), qint16(0));
}

void TestPartie::carteRetourneeNeRepondPas()
{
    Partie p = partieRangee();
    p.retourner(5);
    QVERIFY(!p.repond(5));
    const Tour t = p.retourner(5);
    QVERIFY(!t.compte);
    QCOMPARE(p.NbCoups(), qint64(1));
    QCOMPARE(p.CarteRetournee(), qint16(5));
}

void TestPartie::paireAvecLaCarteDAvant()
{
    Partie p = partieRangee();
    p.retourner(2);
    Tour t = p.retourner(4);
    QVERIFY(!t.paire);
    QCOMPARE(t.precedente, qint16(2));
    // Pair 3 sits on cards 4 and 5: it pairs with the card just before only.
    t = p.retourner(5);
    QVERIFY(t.paire);
    QCOMPARE(t.precedente, qint16(4));
    QCOMPARE(p.NbPaires(), qint16(1));
    // Both stay on the board, face up, until the board hides them.
    QVERIFY(p.surPlateau(4));
    QVERIFY(p.surPlateau(5));
    p.retirer(4);
    p.retirer(5);
    QVERIFY(!p.surPlateau(4));
    QVERIFY(!p.surPlateau(5));
    QVERIFY(p.surPlateau(2));
    QCOMPARE(p.NbCoups(), qint64(3));
}

void TestPartie::carteCacheeNeFaitPasPaire()
{
    Partie p = partieRangee();
    p.retourner(0);
    p.retourner(1);
    // The turn after a pair compares with a card that has left the board.
    const Tour t = p.retourner(6);
    QVERIFY(!t.paire);
    QCOMPARE(t.precedente, qint16(1));
    QCOMPARE(p.NbPaires(), qint16(1));
}

void TestPartie::vingtPairesGagnent()
{
    Partie p = partieRangee();
    for (int c = 0; c < NbCartes; ++c)
        if (p.retourner(c).paire) {
            p.retirer(c);
            p.retirer(c - 1);
        }
    QCOMPARE(p.NbPaires(), qint16(20));
    QVERIFY(Partie::estGagnant(p.NbPaires()));
    QVERIFY(!Partie::estGagnant(19));
    QCOMPARE(p.NbCoups(), qint64(40));
    for (int c = 0; c < NbCartes; ++c)
        QVERIFY(!p.surPlateau(c));
}

void TestPartie::nouvellePartieRemetLesCartesEtLesCoups()
{
    Partie p = partieRangee();
    for (int c = 0; c < NbCartes; ++c)
        if (p.retourner(c).paire) {
            p.retirer(c);
            p.retirer(c - 1);
        }
    const auto donne = p.PaireCarte();
    p.nouvellePartie();
    for (int c = 0; c < NbCartes; ++c)
        QVERIFY(p.surPlateau(c));
    QCOMPARE(p.NbCoups(), qint64(0));
    // The board is the deal's to change.
    QCOMPARE(p.PaireCarte(), donne);
    // The next turn is the first move of the new game.
    HasardGraine h(3);
    p.distribuer(h, [](int, int) {});
    p.retourner(4);
    QCOMPARE(p.NbCoups(), qint64(1));
    QCOMPARE(p.CarteRetournee(), qint16(4));
}

void TestPartie::leCompteDesCoupsNeRevientJamais()
{
    Partie p = partieRangee();
    // Cards 0 and 2 hold different pairs: every turn counts, none takes a pair.
    for (qint64 coup = 1; coup <= 100000; ++coup) {
        p.retourner(coup % 2 ? 0 : 2);
        if (p.NbCoups() != coup)
            QFAIL(qPrintable(QStringLiteral("move %1 counted as %2").arg(coup).arg(p.NbCoups())));
    }
}

namespace {

// "a3" presses card 3, "r3" releases it (a turn), "x3" takes card 3 off the board, "v" reveals
// every face, "c" covers them, "n" starts a new game.
void jouer(Partie &p, const QString &gestes)
{
    for (const QString &geste : gestes.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const int carte = geste.mid(1).toInt();
        switch (geste.at(0).toLatin1()) {
        case 'a':
            p.appuyer(carte);
            break;
        case 'r':
            p.retourner(carte);
            break;
        case 'x':
            p.retirer(carte);
            break;
        case 'v':
            p.reveler();
            break;
        case 'c':
            p.couvrir();
            break;
        case 'n':
            p.nouvellePartie();
            break;
        }
    }
}

// One letter a card: c face down, a pressed, v face up, r gone; then the picture of every card,
// gone or not, in the same letters.
QString etats(const Partie &p, EtatCarte (Partie::*lecture)(int) const)
{
    QString s;
    for (int c = 0; c < 6; ++c) {
        switch ((p.*lecture)(c)) {
        case EtatCarte::FaceCachee:
            s += QLatin1Char('c');
            break;
        case EtatCarte::Appuyee:
            s += QLatin1Char('a');
            break;
        case EtatCarte::FaceVisible:
            s += QLatin1Char('v');
            break;
        case EtatCarte::Retiree:
            s += QLatin1Char('r');
            break;
        }
    }
    return s;
}

} // namespace

void TestPartie::etatDesCartes_data()
{
    // The ranged deal: cards 0 and 1 make pair 1, 2 and 3 pair 2, 4 and 5 pair 3.
    QTest::addColumn<QString>("gestes");
    QTest::addColumn<QString>("etat");
    QTest::addColumn<QString>("dessus");
    QTest::newRow("donne") << ""
                           << "cccccc"
                           << "cccccc";
    QTest::newRow("appui") << "a2"
                           << "ccaccc"
                           << "ccaccc";
    QTest::newRow("premier tour") << "a2 r2"
                                  << "ccvccc"
                                  << "ccvccc";
    QTest::newRow("appui sur la carte retournée") << "r2 a2"
                                                  << "ccvccc"
                                                  << "ccvccc";
    QTest::newRow("deux cartes sans paire") << "r2 r4"
                                            << "ccccvc"
                                            << "ccccvc";
    QTest::newRow("appui sur une autre") << "r2 a4"
                                         << "ccvcac"
                                         << "ccvcac";
    // The first card of a pair goes face down, out of sight, as any card turned before.
    QTest::newRow("paire") << "r2 r3 x2 x3"
                           << "ccrrcc"
                           << "cccvcc";
    QTest::newRow("après une paire") << "r2 r3 x2 x3 r0"
                                     << "vcrrcc"
                                     << "vccccc";
    QTest::newRow("révélation") << "r2 r3 x2 x3 v"
                                << "vvrrvv"
                                << "vvvvvv";
    QTest::newRow("fin de révélation") << "r4 v c"
                                       << "cccccc"
                                       << "cccccc";
    QTest::newRow("nouvelle partie") << "r2 r3 x2 x3 r4 n"
                                     << "cccccc"
                                     << "cccccc";
}

void TestPartie::etatDesCartes()
{
    QFETCH(QString, gestes);
    QFETCH(QString, etat);
    QFETCH(QString, dessus);
    Partie p = partieRangee();
    QCOMPARE(p.PaireCarte(2), p.PaireCarte(3));
    jouer(p, gestes);
    QCOMPARE(etats(p, &Partie::etat), etat);
    QCOMPARE(etats(p, &Partie::dessus), dessus);
    for (int c = 0; c < 6; ++c)
        QCOMPARE(p.surPlateau(c), p.etat(c) != EtatCarte::Retiree);
}

void TestPartie::cartesDejaRetournees()
{
    Partie p = partieRangee();
    jouer(p, QStringLiteral("a0 r2 r4 v c"));
    QVERIFY(!p.dejaRetournee(0));
    QVERIFY(p.dejaRetournee(2));
    QVERIFY(p.dejaRetournee(4));
    QVERIFY(!p.dejaRetournee(5));
    HasardGraine h(3);
    p.distribuer(h, [](int, int) {});
    QVERIFY(!p.dejaRetournee(2));
}

void TestPartie::chaqueFaceASonFichierEtSaDescription()
{
    const Partie p;
    QSet<QString> fichiers, descriptions;
    for (int paire = 1; paire <= NbPairesParPartie; ++paire) {
        QVERIFY(!p.TableIcones()[paire].isEmpty());
        QVERIFY(!Partie::description(paire).isEmpty());
        fichiers.insert(p.TableIcones()[paire].toLower());
        descriptions.insert(Partie::description(paire));
    }
    // Two faces alike would be one pair to a player, or to a player who listens.
    QCOMPARE(fichiers.size(), NbPairesParPartie);
    QCOMPARE(descriptions.size(), NbPairesParPartie);
    QCOMPARE(Partie::description(4), QStringLiteral("cœur rouge foncé"));
}
// F6 and I: the card turned last while it is on the board, else the first; the next card never
// turned, from the top again after the last place.
void TestPartie::ouLesTouchesEntrent()
{
    Partie p = partieRangee();
    QCOMPARE(p.carteDEntree(), geometrie::IndexCartes[0][0]);
    QCOMPARE(p.inconnueApres(-1), geometrie::IndexCartes[0][0]);
    jouer(p, QStringLiteral("r5"));
    QCOMPARE(p.carteDEntree(), 5);
    jouer(p, QStringLiteral("r4 x4 x5"));
    QCOMPARE(p.carteDEntree(), geometrie::IndexCartes[0][0]);
    // Every card but one turned: I finds it from anywhere, itself included.
    for (int c = 0; c < NbCartes; ++c)
        if (c != 9 && p.surPlateau(c))
            jouer(p, QStringLiteral("r%1").arg(c));
    QCOMPARE(p.inconnueApres(39), 9);
    QCOMPARE(p.inconnueApres(9), 9);
    jouer(p, QStringLiteral("r9"));
    QCOMPARE(p.inconnueApres(-1), -1);
}

void TestPartie::ouVaLeFocusApresUnePaire()
{
    const auto place = [](int rang) { return geometrie::IndexCartes[rang / 8][rang % 8]; };
    Partie p = partieRangee();
    // The cards turned before are passed over, and the search goes on from the top.
    p.retourner(place(1));
    p.retourner(place(2));
    QCOMPARE(p.remplacante(place(0), place(10)), place(3));
    QCOMPARE(p.remplacante(place(39), place(10)), place(0));
    // Every card turned: the next card left in reading order, else the one before.
    for (int c = 0; c < NbCartes; ++c)
        p.retourner(c);
    QCOMPARE(p.remplacante(place(5), place(6)), place(7));
    QCOMPARE(p.remplacante(place(39), place(38)), place(37));
    for (int rang = 2; rang < NbCartes; ++rang)
        p.retirer(place(rang));
    QCOMPARE(p.remplacante(place(0), place(1)), -1);
}

QTEST_APPLESS_MAIN(TestPartie)
#include "tst_partie.moc"
