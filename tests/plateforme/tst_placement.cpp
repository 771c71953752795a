// Where a window goes on a screen: at its design place when the screen holds it, else so that as
// much of it as can shows, its top left first.
#include "plateforme/placement.h"

#include <QTest>

class TestPlacement : public QObject
{
    Q_OBJECT
private slots:
    void place_data();
    void place();
};

void TestPlacement::place_data()
{
    QTest::addColumn<QRect>("fenetre");
    QTest::addColumn<QRect>("ecran");
    QTest::addColumn<QPoint>("attendu");
    // The main window at its design place, its frame around it, and the About window.
    const QRect jeu(60, 85, 547, 359);
    const QRect about(143, 29, 325, 421);
    QTest::newRow("a common screen holds it") << jeu << QRect(0, 0, 1920, 1080) << QPoint(60, 85);
    QTest::newRow("just held, to the pixel") << jeu << QRect(0, 0, 607, 444) << QPoint(60, 85);
    QTest::newRow("a panel on the left") << jeu << QRect(48, 0, 1872, 1080) << QPoint(60, 85);
    QTest::newRow("one pixel short on the right") << jeu << QRect(0, 0, 606, 444) << QPoint(59, 85);
    QTest::newRow("one pixel short at the bottom")
        << jeu << QRect(0, 0, 607, 443) << QPoint(60, 84);
    QTest::newRow("640x480") << jeu << QRect(0, 0, 640, 480) << QPoint(60, 85);
    QTest::newRow("a panel over the design place")
        << jeu << QRect(0, 100, 800, 500) << QPoint(60, 100);
    QTest::newRow("wide enough, too low") << jeu << QRect(0, 0, 800, 300) << QPoint(60, 0);
    QTest::newRow("high enough, too narrow") << jeu << QRect(0, 0, 500, 600) << QPoint(0, 85);
    QTest::newRow("320x200") << jeu << QRect(0, 0, 320, 200) << QPoint(0, 0);
    QTest::newRow("320x200, About") << about << QRect(0, 0, 320, 200) << QPoint(0, 0);
    QTest::newRow("800x400, About") << about << QRect(0, 0, 800, 400) << QPoint(143, 0);
    QTest::newRow("1024x768, About") << about << QRect(0, 0, 1024, 768) << QPoint(143, 29);
    // Screens that do not start at the origin: a second screen, a panel at the top.
    QTest::newRow("second screen, small")
        << QRect(1980, 85, 547, 359) << QRect(1920, 0, 320, 200) << QPoint(1920, 0);
    QTest::newRow("second screen, holds it")
        << QRect(1980, 85, 547, 359) << QRect(1920, 0, 1280, 1024) << QPoint(1980, 85);
    QTest::newRow("panel at the top, small") << jeu << QRect(0, 32, 320, 168) << QPoint(0, 32);
    QTest::newRow("screen left of the origin")
        << QRect(-500, 85, 547, 359) << QRect(-1024, 0, 1024, 768) << QPoint(-547, 85);
    QTest::newRow("screen above the origin")
        << QRect(60, -300, 547, 359) << QRect(0, -200, 800, 200) << QPoint(60, -200);
}

void TestPlacement::place()
{
    QFETCH(QRect, fenetre);
    QFETCH(QRect, ecran);
    QFETCH(QPoint, attendu);
    QCOMPARE(placement::place(fenetre, ecran), attendu);
}

QTEST_APPLESS_MAIN(TestPlacement)
#include "tst_placement.moc"
