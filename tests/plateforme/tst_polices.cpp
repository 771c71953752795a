// The design's faces as they are drawn: each size in points at the bitmap size the classic
// platform gave it at 96 dots per inch, read from the rendered metrics.
#include "plateforme/polices.h"

#include <QFile>
#include <QFontInfo>
#include <QFontMetrics>
#include <QTest>

using Famille = polices::Famille;

// Each row asks polices::police for a font, then reads back what Qt really resolved, through
// QFontInfo and QFontMetrics. initTestCase runs first and loads the faces; a skip or a failure
// there keeps the rows from running.
class TestPolices : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void tailleDessinee_data();
    void tailleDessinee();
};

void TestPolices::initTestCase()
{
    if (!QFile::exists(QStringLiteral("/usr/share/wine/fonts/ms_sans_serif.ttf"))) {
        // On a CI machine a missing face is a failure, since a skip would let the run pass with
        // nothing measured. The variable only has to be set, whatever its value.
        if (qEnvironmentVariableIsSet("CI"))
            QFAIL("the look-alike faces are missing (fonts-wine)");
        QSKIP("the look-alike faces (fonts-wine) are not installed here");
    }
    polices::charger();
}

void TestPolices::tailleDessinee_data()
{
    QTest::addColumn<Famille>("famille");
    QTest::addColumn<double>("points");
    QTest::addColumn<bool>("gras");
    QTest::addColumn<QString>("face");
    // The height of the cell drawn; for an outline face, that of its characters.
    QTest::addColumn<int>("pixels");
    const Famille ms = Famille::MsSansSerif;
    const QString msSansSerif = QStringLiteral("MS Sans Serif");
    // At 96 dots per inch a point is 96 / 72 pixels: 8.25 points make 11 pixels of character
    // height, drawn in a cell of 13.
    QTest::newRow("8.25, the windows' own") << ms << 8.25 << false << msSansSerif << 13;
    QTest::newRow("9.75, Pause") << ms << 9.75 << false << msSansSerif << 16;
    QTest::newRow("12") << ms << 12.0 << false << msSansSerif << 20;
    // 13.5 points make 18 pixels, but the cell stays that of 12 points, 20: bitmap sizes are
    // chosen, not scaled.
    QTest::newRow("13.5, between sizes") << ms << 13.5 << false << msSansSerif << 20;
    QTest::newRow("6, below the smallest") << ms << 6.0 << false << msSansSerif << 13;
    QTest::newRow("24, above the largest") << ms << 24.0 << false << msSansSerif << 20;
    QTest::newRow("System 9.75 bold") << Famille::System << 9.75 << true << "System" << 16;
    QTest::newRow("bold 12 in an outline face") << ms << 12.0 << true << "Liberation Sans" << 16;
}

void TestPolices::tailleDessinee()
{
    QFETCH(Famille, famille);
    QFETCH(double, points);
    QFETCH(bool, gras);
    QFETCH(QString, face);
    QFETCH(int, pixels);
    const QFont f = polices::police(famille, points, gras);
    const QFontInfo info(f);
    QCOMPARE(info.family(), face);
    QCOMPARE(info.bold(), gras);
    // 12 × 96 / 72 = 16 is a character size, so the outline face is compared by pixelSize; the
    // others by ascent plus descent.
    if (face == QLatin1String("Liberation Sans"))
        QCOMPARE(info.pixelSize(), pixels);
    else
        QCOMPARE(QFontMetrics(f).height(), pixels);
}

QTEST_MAIN(TestPolices)
#include "tst_polices.moc"
