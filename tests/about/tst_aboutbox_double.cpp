// The About window on a screen scaled twice: the pictures' doubled drawings.
#include "about/aboutbox.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>

// Opens the About box at a scale of 2, once with the @2x files beside the small pictures and once
// without. Each file is one flat colour, red for the small ones and blue for the doubled ones, so
// a label's first pixel tells which file it was loaded from.
class TestAboutBoxDouble : public QObject
{
    Q_OBJECT
private slots:
    void imagesDoublees_data();
    void imagesDoublees();
};

namespace {

void ecrireImage(const QString &nom, int cote, QColor couleur, const char *format)
{
    QImage image(cote, cote, QImage::Format_ARGB32);
    image.fill(couleur);
    QVERIFY(image.save(nom, format));
}

} // namespace

void TestAboutBoxDouble::imagesDoublees_data()
{
    QTest::addColumn<bool>("doubles");
    QTest::addColumn<qreal>("ratio");
    QTest::addColumn<QColor>("couleur");
    QTest::newRow("with the doubles") << true << 2.0 << QColor(Qt::blue);
    // The window is still at 2 here, but a plain picture keeps its own ratio of 1.
    QTest::newRow("without them") << false << 1.0 << QColor(Qt::red);
}

void TestAboutBoxDouble::imagesDoublees()
{
    QFETCH(bool, doubles);
    QFETCH(qreal, ratio);
    QFETCH(QColor, couleur);

    QTemporaryDir dossier;
    const QString ancien = QDir::currentPath();
    QVERIFY(QDir::setCurrent(dossier.path()));
    ecrireImage(QStringLiteral("Apropos.Bmp"), 113, Qt::red, "BMP");
    ecrireImage(QStringLiteral("Apropos1.Ico"), 32, Qt::red, "ICO");
    ecrireImage(QStringLiteral("Apropos2.Ico"), 32, Qt::red, "ICO");
    if (doubles) {
        // Twice the small sides: 226 = 2 * 113, 64 = 2 * 32.
        ecrireImage(QStringLiteral("Apropos@2x.png"), 226, Qt::blue, "PNG");
        ecrireImage(QStringLiteral("Apropos1@2x.png"), 64, Qt::blue, "PNG");
        ecrireImage(QStringLiteral("Apropos2@2x.png"), 64, Qt::blue, "PNG");
    }

    QPointer<AboutBox> ouverte;
    AboutBox *about = AboutBox::ouvrir(ouverte);
    // Proves the scale set in main took hold; at 1 the rows would test nothing.
    QCOMPARE(about->devicePixelRatio(), 2.0);
    for (const char *nom : {"Picture2", "Image1", "Image2"}) {
        const QPixmap p = about->findChild<QLabel *>(QLatin1String(nom))->pixmap();
        QCOMPARE(p.devicePixelRatio(), ratio);
        QCOMPARE(p.toImage().pixelColor(0, 0), couleur);
    }
    // Sizes on the screen stay those of the design.
    QCOMPARE(about->size(), QSize(325, 421));
    about->close();
    // Runs the event loop until the box is gone, so the next row starts with no window.
    QTRY_VERIFY(QApplication::topLevelWidgets().isEmpty());
    QDir::setCurrent(ancien);
}

int main(int argc, char *argv[])
{
    // Qt reads this while the application is being built, so it must be set before app.
    qputenv("QT_SCALE_FACTOR", "2");
    QApplication app(argc, argv);
    TestAboutBoxDouble t;
    return QTest::qExec(&t, argc, argv);
}

#include "tst_aboutbox_double.moc"
