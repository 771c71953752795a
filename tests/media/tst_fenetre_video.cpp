// The film window on its own: where a picture is drawn, and pictures given from another thread.
#include "media/gstreamer/fenetrevideo.h"

#include <QSignalSpy>
#include <QTest>
#include <thread>

namespace {

constexpr QSize tailleFenetre(400, 300);
const QColor couleur(200, 40, 90);

QImage unie(QSize taille, QColor c = couleur)
{
    QImage image(taille, QImage::Format_RGB32);
    image.fill(c);
    return image;
}

// Every pixel of the window: the colour inside `place`, black elsewhere; the first wrong one.
QString ecart(const QImage &rendu, const QRect &place)
{
    for (int y = 0; y < rendu.height(); ++y)
        for (int x = 0; x < rendu.width(); ++x) {
            const QColor attendu = place.contains(x, y) ? couleur : QColor(Qt::black);
            if (rendu.pixelColor(x, y) != attendu)
                return QStringLiteral("(%1, %2) is %3, not %4")
                    .arg(x)
                    .arg(y)
                    .arg(rendu.pixelColor(x, y).name(), attendu.name());
        }
    return {};
}

struct CompteurPeintures : QObject
{
    int peintures = 0;
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            ++peintures;
        return false;
    }
};

} // namespace

class TestFenetreVideo : public QObject
{
    Q_OBJECT

private slots:
    void imageAjusteeEtCentree_data();
    void imageAjusteeEtCentree();
    void imagesVenuesDUnAutreFil();
    void toucheEtClicDemandentLaFin();
};

void TestFenetreVideo::imageAjusteeEtCentree_data()
{
    QTest::addColumn<QSize>("image");
    QTest::addColumn<QRect>("place");
    QTest::newRow("same shape, smaller") << QSize(160, 120) << QRect(0, 0, 400, 300);
    QTest::newRow("same shape, larger") << QSize(1600, 1200) << QRect(0, 0, 400, 300);
    QTest::newRow("wider: bands above and below") << QSize(160, 60) << QRect(0, 75, 400, 150);
    QTest::newRow("taller: bands left and right") << QSize(60, 120) << QRect(125, 0, 150, 300);
    QTest::newRow("one pixel") << QSize(1, 1) << QRect(50, 0, 300, 300);
    QTest::newRow("no picture") << QSize() << QRect();
}

void TestFenetreVideo::imageAjusteeEtCentree()
{
    QFETCH(QSize, image);
    QFETCH(QRect, place);
    FenetreVideo fenetre;
    fenetre.resize(tailleFenetre);
    fenetre.deposer(image.isValid() ? unie(image) : QImage());
    const QString faux = ecart(fenetre.grab().toImage(), place);
    QVERIFY2(faux.isEmpty(), qPrintable(faux));
    if (image.isValid())
        QCOMPARE(fenetre.sizeHint(), image);

    // A film that is over leaves the window black, and keeps its size for the next play.
    fenetre.effacer();
    const QString apres = ecart(fenetre.grab().toImage(), QRect());
    QVERIFY2(apres.isEmpty(), qPrintable(apres));
    if (image.isValid())
        QCOMPARE(fenetre.sizeHint(), image);
}

void TestFenetreVideo::imagesVenuesDUnAutreFil()
{
    FenetreVideo fenetre;
    fenetre.resize(tailleFenetre);
    fenetre.show();
    QVERIFY(QTest::qWaitForWindowExposed(&fenetre));
    fenetre.deposer(unie(QSize(4, 3), Qt::blue));
    QTest::qWait(0);
    CompteurPeintures compteur;
    fenetre.installEventFilter(&compteur);

    // The streaming thread hands pictures over far faster than the window repaints.
    std::thread fil([&fenetre] {
        for (int i = 0; i < 500; ++i)
            fenetre.deposer(unie(QSize(4, 3), i == 499 ? couleur : QColor(i % 256, 0, 0)));
    });
    fil.join();
    QCOMPARE(fenetre.image().pixelColor(0, 0), couleur);
    // The window repaints by itself, in its own thread, with the last picture.
    QTRY_VERIFY(compteur.peintures > 0);
    QCOMPARE(fenetre.grab().toImage().pixelColor(200, 150), couleur);
}

void TestFenetreVideo::toucheEtClicDemandentLaFin()
{
    FenetreVideo fenetre;
    fenetre.show();
    QVERIFY(QTest::qWaitForWindowExposed(&fenetre));
    QSignalSpy fin(&fenetre, &FenetreVideo::fermee);
    QTest::keyClick(&fenetre, Qt::Key_Space);
    QCOMPARE(fin.count(), 0);
    QTest::keyClick(&fenetre, Qt::Key_Escape);
    QTest::mouseClick(&fenetre, Qt::LeftButton);
    QCOMPARE(fin.count(), 2);
    // The close button asks too, and the window stays for the device to hide.
    QVERIFY(!fenetre.close());
    QCOMPARE(fin.count(), 3);
    QVERIFY(fenetre.isVisible());
}

QTEST_MAIN(TestFenetreVideo)
#include "tst_fenetre_video.moc"
