// Which file a picture is read from, at each screen scale, and what an unreadable one gives.
#include "plateforme/images.h"

#include <QDir>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>
#include <optional>

// Each row of charger_data describes a directory, which charger fills through ecrire before asking
// images::charger for "Apropos.Bmp" at the row's ratio. The plain file is painted red and the
// double blue, so one pixel tells which was read. The files have relative names, so init makes a
// new temporary directory current before each row, and cleanup goes back to the old one.
class TestLectureImages : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void charger_data();
    void charger();

private:
    std::optional<QTemporaryDir> m_dossier;
    QString m_ancien;
};

namespace {

void ecrire(const QString &nom, QSize taille, QColor couleur, const char *format)
{
    QImage image(taille, QImage::Format_RGB32);
    image.fill(couleur);
    QVERIFY(image.save(nom, format));
}

} // namespace

void TestLectureImages::init()
{
    m_dossier.emplace();
    QVERIFY(m_dossier->isValid());
    m_ancien = QDir::currentPath();
    QVERIFY(QDir::setCurrent(m_dossier->path()));
}

void TestLectureImages::cleanup()
{
    // Leave the directory first: the reset below deletes it, and it should not be the current one
    // by then.
    QDir::setCurrent(m_ancien);
    m_dossier.reset();
}

void TestLectureImages::charger_data()
{
    // Which files lie in the directory: a plain picture, its double, and what the double holds.
    QTest::addColumn<bool>("simple");
    QTest::addColumn<QString>("double_");
    QTest::addColumn<qreal>("ratio");
    QTest::addColumn<QColor>("attendue");
    QTest::addColumn<qreal>("ratioImage");

    const QColor rouge(Qt::red), bleu(Qt::blue);
    QTest::newRow("plain screen keeps the plain picture") << true << "png" << 1.0 << rouge << 1.0;
    QTest::newRow("doubled screen takes the double") << true << "png" << 2.0 << bleu << 2.0;
    // The picture carries the double's own ratio, 2.0, not the screen's 1.25: 226 / 2 = 113 keeps
    // the plain width.
    QTest::newRow("any ratio above 1 takes the double") << true << "png" << 1.25 << bleu << 2.0;
    QTest::newRow("no double: the plain picture") << true << "" << 2.0 << rouge << 1.0;
    QTest::newRow("unreadable double: the plain picture") << true << "junk" << 2.0 << rouge << 1.0;
    // Here the name exists but cannot be read as a file, so finding it is not enough to choose the
    // double.
    QTest::newRow("folder in the double's place") << true << "dir" << 2.0 << rouge << 1.0;
    QTest::newRow("only a double, plain screen: nothing")
        << false << "png" << 1.0 << QColor() << 1.0;
    QTest::newRow("nothing at all") << false << "" << 2.0 << QColor() << 1.0;
}

void TestLectureImages::charger()
{
    QFETCH(bool, simple);
    QFETCH(QString, double_);
    QFETCH(qreal, ratio);
    QFETCH(QColor, attendue);
    QFETCH(qreal, ratioImage);

    if (simple)
        ecrire(QStringLiteral("Apropos.Bmp"), {113, 146}, Qt::red, "BMP");
    if (double_ == QLatin1String("png"))
        ecrire(QStringLiteral("Apropos@2x.png"), {226, 292}, Qt::blue, "PNG");
    else if (double_ == QLatin1String("junk")) {
        // f closes at the end of this block, so its bytes are on disk before images::charger looks
        // for them.
        QFile f(QStringLiteral("Apropos@2x.png"));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("not a picture");
    } else if (double_ == QLatin1String("dir"))
        QVERIFY(QDir().mkdir(QStringLiteral("Apropos@2x.png")));

    const QPixmap p = images::charger(QStringLiteral("Apropos.Bmp"), ratio);
    // An invalid colour marks the rows where no picture is expected; their ratioImage is not
    // compared.
    if (!attendue.isValid()) {
        QVERIFY(p.isNull());
        return;
    }
    QCOMPARE(p.toImage().pixelColor(0, 0), attendue);
    QCOMPARE(p.devicePixelRatio(), ratioImage);
    // Either way the picture covers the same place on the screen.
    QCOMPARE(p.deviceIndependentSize(), QSizeF(113, 146));
}

QTEST_MAIN(TestLectureImages)
#include "tst_lecture_images.moc"
