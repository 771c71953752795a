// The weigher of help texts, on its own: what it lets through to Qt, at each of its limits.
#include "game/aide/pesee.h"

#include <QFile>
#include <QTest>

namespace {

// QString::repeated gives an empty string for a count below 1, so the rows that subtract from a
// limit or divide it need that limit to stay large enough.
QString repete(const QString &motif, int fois)
{
    return motif.repeated(fois);
}

} // namespace

// QTest pairs a test slot with its rows by name, the slot's own plus "_data": rename one without
// the other and QFETCH has no column to read.
class TestPesee : public QObject
{
    Q_OBJECT
private slots:
    void html_data();
    void html();
    void ceQuiEstDonneAQt_data();
    void ceQuiEstDonneAQt();
    void texte_data();
    void texte();
};

// Word, paragraph, depth and weight rows are built from the constants in pesee and follow them
// when they change. Table sizes and the numbers in attributes and styles are written out, and have
// to be changed by hand.
void TestPesee::html_data()
{
    QTest::addColumn<QString>("texte");
    QTest::addColumn<bool>("leger");

    QFile livree(QStringLiteral(DOSSIER_DONNEES "/Paironde.hlp"));
    // A failed open leaves the function here, before any row is added.
    QVERIFY(livree.open(QIODevice::ReadOnly));
    QTest::newRow("the shipped help") << QString::fromUtf8(livree.readAll()) << true;

    // Each limit reached exactly, then passed by one.
    QTest::newRow("weight at the limit") << repete("<br>", pesee::PoidsMax) << true;
    QTest::newRow("weight one over") << repete("<br>", pesee::PoidsMax + 1) << false;
    // html and body take two levels and no div is closed, so ProfondeurMax - 2 of them end exactly
    // at the limit. The x after each one adds no level.
    QTest::newRow("depth at the limit")
        << "<html><body>" + repete("<div>x", pesee::ProfondeurMax - 2) << true;
    QTest::newRow("depth one over")
        << "<html><body>" + repete("<div>x", pesee::ProfondeurMax - 1) << false;
    QTest::newRow("word at the limit") << "<p>" + repete("m", pesee::MotMax) + "</p>" << true;
    QTest::newRow("word one over") << "<p>" + repete("m", pesee::MotMax + 1) + "</p>" << false;
    // Without a break at <br>, these four full words would read as one of 4 x MotMax letters.
    QTest::newRow("words broken by a line break")
        << "<p>" + repete(repete("m", pesee::MotMax) + "<br>", 4) + "</p>" << true;
    // "mot " is four characters, its blank included, so the division lands on the limit only while
    // ParagrapheMax is a multiple of 4. The next row needs this too: its lone "m" is the one
    // character over.
    QTest::newRow("paragraph at the limit")
        << "<p>" + repete("mot ", pesee::ParagrapheMax / 4) + "</p>" << true;
    QTest::newRow("paragraph one over")
        << "<p>" + repete("mot ", pesee::ParagrapheMax / 4) + "m</p>" << false;
    QTest::newRow("paragraphs each under the limit")
        << repete("<p>" + repete("mot ", pesee::ParagrapheMax / 4) + "</p>", 3) << true;

    // A table weighs its whole grid: rows times columns.
    QTest::newRow("table of 10 rows and 100 columns")
        << "<table><tr><td colspan=\"100\">a</td></tr>" + repete("<tr><td>b</td></tr>", 9)
            + "</table>"
        << true;
    // Ten cells are written here as in the row before; only the colspan differs. 10 x 100 = 1000
    // places pass and 10 x 1000 = 10000 do not, which a count of tags would miss.
    QTest::newRow("table of 10 rows and 1000 columns")
        << "<table><tr><td colspan=\"1000\">a</td></tr>" + repete("<tr><td>b</td></tr>", 9)
            + "</table>"
        << false;
    // A table closed inside another, outside its cells, keeps what follows until the outer one
    // closes; once both are closed, what follows weighs as outside any table.
    QTest::newRow("tables in tables, each closed")
        << repete("<table><table></table></table>", 10) + "<p>x</p>" << true;
    // Only 61 cells are written, but the first row is 1 + 50 columns wide and the table 60 rows
    // high: 60 x 51 = 3060 places.
    QTest::newRow("cell spanning rows widens the rows below")
        << "<table><tr><td rowspan=\"60\">a</td><td colspan=\"50\">b</td></tr>"
            + repete("<tr><td>c</td></tr>", 59) + "</table>"
        << false;

    // Numbers that size a layout, and what could spell one.
    QTest::newRow("attribute number at the limit")
        << "<table cellpadding=\"9999\"><tr><td>a</td></tr></table>" << true;
    QTest::newRow("attribute number one over")
        << "<table cellpadding=\"10000\"><tr><td>a</td></tr></table>" << false;
    // The bound is lower in a style than in an attribute: 1000 is refused here, while an attribute
    // may go up to 9999.
    QTest::newRow("style number at the limit") << "<p style=\"margin: 999px\">a</p>" << true;
    QTest::newRow("style number one over") << "<p style=\"margin: 1000px\">a</p>" << false;
    QTest::newRow("colour is not a number") << "<p style=\"color: #123456\">a</p>" << true;
    // Qt reads sizes with QString::toDouble.
    QTest::newRow("exponent in an attribute")
        << "<table cellpadding=\"99e9\"><tr><td>a</td></tr></table>" << false;
    QTest::newRow("signed exponent in an attribute")
        << "<table width=\"1E+9%\"><tr><td>a</td></tr></table>" << false;
    QTest::newRow("infinity in an attribute")
        << "<table cellspacing=\"inf\"><tr><td>a</td></tr></table>" << false;
    QTest::newRow("exponent in a style") << "<p style=\"margin: .5e9px\">a</p>" << false;
    QTest::newRow("colour that reads as an exponent")
        << "<p style=\"color: #1e3e4f\">a</p>" << true;
    // The e of "em" has no digits after it: it starts a unit, not an exponent.
    QTest::newRow("length in em") << "<p style=\"margin: 2em\">a</p>" << true;
    QTest::newRow("entity in an element's name") << "<t&#97;ble><tr><td>a</td></tr>" << false;
    QTest::newRow("entity in an attribute's name") << "<p wid&#116;h=\"5\">a</p>" << false;
    // &#57; decodes to 9, well within the attribute limit, and the row is still refused: the
    // entity is what counts, not the value it spells.
    QTest::newRow("entity in a number")
        << "<table border=\"&#57;\"><tr><td>a</td></tr></table>" << false;

    QTest::newRow("empty") << QString() << true;
    QTest::newRow("unclosed tag at the end") << "<p>a</p><table colspan=\"9" << true;
    // The 10000 tags come after a comment that never ends, so they must not weigh as open
    // elements.
    QTest::newRow("unclosed comment") << "<p>a</p><!-- " + repete("<ul><li>", 5000) << true;
}

void TestPesee::html()
{
    QFETCH(QString, texte);
    QFETCH(bool, leger);
    QCOMPARE(pesee::html(texte).has_value(), leger);
}

void TestPesee::ceQuiEstDonneAQt_data()
{
    QTest::addColumn<QString>("texte");
    QTest::addColumn<QString>("donne");

    QTest::newRow("plain page as it is") << "<html><body><p>Aide</p></body></html>"
                                         << "<html><body><p>Aide</p></body></html>";
    QTest::newRow("style sheet left out") << "<html><head><style>p { color: red }</style></head>"
                                             "<body><p>Aide</p></body></html>"
                                          << "<html><head></head>"
                                             "<body><p>Aide</p></body></html>";
    // Qt reads on a sheet past a closing tag that closes nothing.
    QTest::newRow("style sheet past a tag that closes nothing")
        << "<style>p { }</td>x div div div { color: red }</style><p>Aide</p>"
        << "<p>Aide</p>";
    // The opening tag has to be found in capitals and with a blank before its ">". With no closing
    // tag, everything to the end of the text goes.
    QTest::newRow("style element never closed") << "<p>Aide</p><STYLE >p { color: red }"
                                                << "<p>Aide</p>";
    // The start marker is kept and the end marker is not; the list opened before the fragment goes
    // with the rest of what surrounds it.
    QTest::newRow("fragment alone")
        << "<ul><li>avant<!--StartFragment--><p>Aide</p><!--EndFragment--></ul>après"
        << "<!--StartFragment--><p>Aide</p>";
}

void TestPesee::ceQuiEstDonneAQt()
{
    QFETCH(QString, texte);
    QFETCH(QString, donne);
    const std::optional<QString> page = pesee::html(texte);
    // Has to come before the dereference below: a refused page is an empty optional, and reading
    // it would be undefined.
    QVERIFY(page);
    QCOMPARE(*page, donne);
}

void TestPesee::texte_data()
{
    QTest::addColumn<QString>("texte");
    QTest::addColumn<bool>("leger");
    QTest::newRow("word at the limit") << repete("m", pesee::MotMax) << true;
    QTest::newRow("word one over") << repete("m", pesee::MotMax + 1) << false;
    QTest::newRow("words between blanks") << repete(repete("m", pesee::MotMax) + "\t", 50) << true;
    QTest::newRow("paragraph at the limit") << repete("mot ", pesee::ParagrapheMax / 4) << true;
    QTest::newRow("paragraph one over") << repete("mot ", pesee::ParagrapheMax / 4) + "m" << false;
    // Each line stays four characters under the limit, newline aside. Together the three exceed
    // it, so the row passes only if "\n" starts a new paragraph.
    QTest::newRow("lines each under the limit")
        << repete(repete("mot ", pesee::ParagrapheMax / 4 - 1) + "\n", 3) << true;
}

void TestPesee::texte()
{
    QFETCH(QString, texte);
    QFETCH(bool, leger);
    QCOMPARE(pesee::texte(texte), leger);
}

QTEST_GUILESS_MAIN(TestPesee)
#include "tst_pesee.moc"
