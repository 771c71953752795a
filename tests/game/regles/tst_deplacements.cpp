// The keyboard's moves among the cards and the board's geometry, as the rules compute them, with
// no window: the places are written as on screen, row by row.
#include "game/regles/clavier.h"
#include "game/regles/geometrie.h"

#include <QSet>
#include <QTest>

namespace {

using clavier::Direction;

// A board written as five rows of eight places, "o" for a card still there and "." for a place
// left empty; blanks between rows are ignored.
clavier::SurPlateau plateau(const QString &dessin)
{
    // A full drawing has 44 characters, 40 places and 4 blanks; the blanks must go before a place
    // can be found by its index.
    QString places = dessin;
    places.remove(QLatin1Char(' '));
    // Checked in debug builds only. A shorter drawing would make the lambda below read past the
    // end of the string.
    Q_ASSERT(places.size() == 40);
    // The string is captured by value because the predicate outlives this function; a reference to
    // the local would dangle.
    return [places](int carte) {
        const geometrie::Case k = geometrie::caseDeCarte(carte);
        // Row by row, eight to a row: row 1, column 3 is character 1 * 8 + 3 = 11.
        return places.at(k.rangee * 8 + k.colonne) == QLatin1Char('o');
    };
}

// Lets the rows name a card by its place rather than its number. Nothing checks the range: rows go
// from 0 to 4, columns from 0 to 7.
int a(int rangee, int colonne)
{
    return geometrie::IndexCartes[rangee][colonne];
}

const QString Plein = QStringLiteral("oooooooo oooooooo oooooooo oooooooo oooooooo");

} // namespace

class TestDeplacements : public QObject
{
    Q_OBJECT
private slots:
    void chaquePlaceAUneCarte();
    void voisine_data();
    void voisine();
    void premiereEtRemplacante_data();
    void premiereEtRemplacante();
    void apres_data();
    void apres();
};

// Goes from place to card and back for the whole board. The other tests lean on this round trip:
// a() finds a card from its place and plateau() finds the place from the card.
void TestDeplacements::chaquePlaceAUneCarte()
{
    QSet<int> vues;
    for (int r = 0; r < 5; ++r)
        for (int c = 0; c < 8; ++c) {
            const int carte = geometrie::IndexCartes[r][c];
            vues.insert(carte);
            QCOMPARE(geometrie::caseDeCarte(carte).rangee, r);
            QCOMPARE(geometrie::caseDeCarte(carte).colonne, c);
        }
    // The set drops duplicates, so 40 entries mean that no card sits in two places.
    QCOMPARE(vues.size(), 40);
    QVERIFY(vues.contains(0) && vues.contains(39));
    // The one card placed by hand.
    QCOMPARE(geometrie::placeDeCarte(26).gauche, 2265);
    // The next card takes its left edge from the column table, so the exception must not spread to
    // it.
    QCOMPARE(geometrie::placeDeCarte(27).gauche, geometrie::Colonnes[2]);
}

// A move that finds no card to go to gives back the card it started from, never -1; the rows at
// the edges and the one with a single card hold this.
void TestDeplacements::voisine_data()
{
    QTest::addColumn<QString>("dessin");
    QTest::addColumn<int>("depuis");
    QTest::addColumn<Direction>("direction");
    QTest::addColumn<int>("attendue");
    QTest::newRow("droite") << Plein << a(0, 0) << Direction::Droite << a(0, 1);
    // Right and left follow reading order across rows, so the end of row 0 leads to the start of
    // row 1, but they do not wrap from the last place to the first.
    QTest::newRow("droite en fin de rangée, la suivante")
        << Plein << a(0, 7) << Direction::Droite << a(1, 0);
    QTest::newRow("droite à la dernière") << Plein << a(4, 7) << Direction::Droite << a(4, 7);
    QTest::newRow("gauche à la première") << Plein << a(0, 0) << Direction::Gauche << a(0, 0);
    QTest::newRow("gauche en début de rangée") << Plein << a(2, 0) << Direction::Gauche << a(1, 7);
    QTest::newRow("haut en haut") << Plein << a(0, 3) << Direction::Haut << a(0, 3);
    QTest::newRow("bas") << Plein << a(1, 3) << Direction::Bas << a(2, 3);
    QTest::newRow("droite passe les places vides") << "oo..oooo oooooooo oooooooo oooooooo oooooooo"
                                                   << a(0, 1) << Direction::Droite << a(0, 4);
    // Columns 3 and 4 are empty in row 1. From column 3, column 2 is one step away and column 5
    // two, so column 2 wins.
    QTest::newRow("bas vers la colonne la plus proche")
        << "oooooooo ooo..ooo oooooooo oooooooo oooooooo" << a(0, 3) << Direction::Bas << a(1, 2);
    // Columns 1 and 5 are both two steps from column 3; the tie goes to the left.
    QTest::newRow("bas, la gauche de deux aussi proches")
        << "oooooooo oo...ooo oooooooo oooooooo oooooooo" << a(0, 3) << Direction::Bas << a(1, 1);
    QTest::newRow("bas passe une rangée vide")
        << "oooooooo ........ oooooooo oooooooo oooooooo" << a(0, 5) << Direction::Bas << a(2, 5);
    QTest::newRow("haut sans rien au-dessus")
        << "........ ........ oooooooo oooooooo oooooooo" << a(2, 5) << Direction::Haut << a(2, 5);
    // Goes to the first card of the row, past the gap in column 1, where a plain move left would
    // stop at column 4.
    QTest::newRow("début de rangée") << "o.oooooo oooooooo oooooooo oooooooo oooooooo" << a(0, 5)
                                     << Direction::DebutRangee << a(0, 0);
    QTest::newRow("fin de rangée") << "oooooo.. oooooooo oooooooo oooooooo oooooooo" << a(0, 1)
                                   << Direction::FinRangee << a(0, 5);
    QTest::newRow("première du plateau") << ".ooooooo oooooooo oooooooo oooooooo oooooooo"
                                         << a(3, 3) << Direction::Premiere << a(0, 1);
    QTest::newRow("dernière du plateau") << "oooooooo oooooooo oooooooo oooooooo oooooo.."
                                         << a(0, 0) << Direction::Derniere << a(4, 5);
    // Row 0 is empty, so the page goes to the highest row that still has a card, and keeps its
    // column.
    QTest::newRow("page haut") << "........ oooooooo oooooooo oooooooo oooooooo" << a(4, 6)
                               << Direction::PageHaut << a(1, 6);
    // Two rules at once: the empty last row is skipped, then column 4 is missing in row 3 and
    // columns 3 and 5 are equally near, so the left one is taken.
    QTest::newRow("page bas") << "oooooooo oooooooo oooooooo oooo.ooo ........" << a(0, 4)
                              << Direction::PageBas << a(3, 3);
    QTest::newRow("seule carte") << "........ ........ ...o.... ........ ........" << a(2, 3)
                                 << Direction::Bas << a(2, 3);
}

void TestDeplacements::voisine()
{
    QFETCH(QString, dessin);
    QFETCH(int, depuis);
    QFETCH(Direction, direction);
    QFETCH(int, attendue);
    QCOMPARE(clavier::voisine(depuis, direction, plateau(dessin)), attendue);
}

// The leaving card is still drawn in the rows where a card is left, as the search for the first
// card sees it; only the search for a replacement excludes it.
void TestDeplacements::premiereEtRemplacante_data()
{
    QTest::addColumn<QString>("dessin");
    QTest::addColumn<int>("partante");
    QTest::addColumn<int>("premiere");
    QTest::addColumn<int>("remplacante");
    QTest::newRow("plein") << Plein << a(0, 3) << a(0, 0) << a(0, 4);
    QTest::newRow("la suivante, plus loin")
        << ".ooo..oo oooooooo oooooooo oooooooo oooooooo" << a(0, 3) << a(0, 1) << a(0, 6);
    // Nothing follows the leaving card, so the search turns back to the nearest card before it
    // instead of starting again from the top.
    QTest::newRow("la précédente à la fin")
        << "oooooooo oooooooo oooooooo oooooooo ooooo..." << a(4, 4) << a(0, 0) << a(4, 3);
    // Both searches answer -1 on an empty board, which is no card's number.
    QTest::newRow("plus aucune") << "........ ........ ........ ........ ........" << a(2, 2) << -1
                                 << -1;
}

void TestDeplacements::premiereEtRemplacante()
{
    QFETCH(QString, dessin);
    QFETCH(int, partante);
    QFETCH(int, premiere);
    QFETCH(int, remplacante);
    const clavier::SurPlateau surPlateau = plateau(dessin);
    QCOMPARE(clavier::premiere(surPlateau), premiere);
    // The card leaving is still on the board when its replacement is sought.
    QCOMPARE(clavier::remplacante(partante, [&](int c) { return c != partante && surPlateau(c); }),
             remplacante);
}

// Unlike the replacement, this search wraps round: after the last place it goes on from the top,
// and the starting card is tried last.
void TestDeplacements::apres_data()
{
    QTest::addColumn<QString>("dessin");
    QTest::addColumn<int>("depuis");
    QTest::addColumn<int>("attendue");
    // -1 stands before the first place, so the first card itself can be found.
    QTest::newRow("du début") << Plein << -1 << a(0, 0);
    QTest::newRow("la suivante") << ".o..oooo oooooooo oooooooo oooooooo oooooooo" << a(0, 1)
                                 << a(0, 4);
    QTest::newRow("reprend en haut")
        << "...o.... ........ ........ ........ .....o.." << a(4, 5) << a(0, 3);
    // The search comes full circle and may return its own starting card; -1 is kept for a board
    // with no card at all.
    QTest::newRow("elle-même en dernier")
        << "........ ........ ..o..... ........ ........" << a(2, 2) << a(2, 2);
    QTest::newRow("aucune") << "........ ........ ........ ........ ........" << a(1, 1) << -1;
}

void TestDeplacements::apres()
{
    QFETCH(QString, dessin);
    QFETCH(int, depuis);
    QFETCH(int, attendue);
    QCOMPARE(clavier::apres(depuis, plateau(dessin)), attendue);
}

QTEST_APPLESS_MAIN(TestDeplacements)
#include "tst_deplacements.moc"
