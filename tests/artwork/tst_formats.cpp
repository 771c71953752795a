// The file writers of the artwork generator, read back by Qt's own readers.
#include "formats.h"

#include <QBuffer>
#include <QImageReader>
#include <QtTest>

#include <array>

namespace {

// A picture with `couleurs` distinct colours laid out in bands, so every row and column matters.
QImage bandes(QSize taille, int couleurs)
{
    QImage image(taille, QImage::Format_ARGB32);
    for (int y = 0; y < taille.height(); ++y) {
        for (int x = 0; x < taille.width(); ++x) {
            // One step right is the next colour and one row down shifts by three, so a flipped or
            // sheared picture of several rows does not match. With 16 colours, row 0 starts at k =
            // 0 and row 1 at k = 3.
            const int k = (x + 3 * y) % couleurs;
            // 37 is odd, so k * 37 % 256 differs for each k below 256 and red alone keeps the
            // colours apart. Blue goes below zero from k = 20, where qRgb keeps the low byte: -5
            // becomes 251.
            image.setPixel(x, y, qRgb(k * 37 % 256, k * 91 % 256, 255 - k * 13));
        }
    }
    return image;
}

QImage lire(const QByteArray &octets, const char *format)
{
    QBuffer tampon;
    // The bytes must be set before the buffer is opened. A failed read yields a null image, which
    // the callers' size check catches.
    tampon.setData(octets);
    tampon.open(QIODevice::ReadOnly);
    QImageReader lecteur(&tampon, format);
    return lecteur.read().convertToFormat(QImage::Format_ARGB32);
}

quint32 lu32(const QByteArray &o, int i)
{
    // quint8 stops a byte of 128 or more from being sign-extended over the others. The top byte is
    // widened to quint32 first, as shifting it by 24 in an int could reach the sign bit.
    return quint8(o[i]) | quint8(o[i + 1]) << 8 | quint8(o[i + 2]) << 16
        | quint32(quint8(o[i + 3])) << 24;
}

quint16 lu16(const QByteArray &o, int i)
{
    return quint16(quint8(o[i]) | quint8(o[i + 1]) << 8);
}

} // namespace

class TestFormats : public QObject
{
    Q_OBJECT

private slots:
    void reductionExacteSousSeizeCouleurs_data();
    void reductionExacteSousSeizeCouleurs();
    void reductionGardeLesAplats();
    void iconeRelue_data();
    void iconeRelue();
    void bitmap16Relu_data();
    void bitmap16Relu();
    void bitmap24Relu_data();
    void bitmap24Relu();
    void wavEntete();
};

void TestFormats::reductionExacteSousSeizeCouleurs_data()
{
    QTest::addColumn<int>("couleurs");
    QTest::newRow("une") << 1;
    QTest::newRow("cinq") << 5;
    QTest::newRow("seize") << 16;
}

void TestFormats::reductionExacteSousSeizeCouleurs()
{
    QFETCH(int, couleurs);
    const QImage image = bandes({20, 11}, couleurs);
    const formats::Image16 r = formats::reduire16(image);
    // The palette holds just the colours used: no padding up to 16 and no duplicates.
    QCOMPARE(int(r.palette.size()), couleurs);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            QCOMPARE(r.palette[r.indices[y * image.width() + x]], image.pixel(x, y));
    }
}

void TestFormats::reductionGardeLesAplats()
{
    // Three large flat areas and a smooth ramp of 200 greys between them.
    QImage image(300, 60, QImage::Format_ARGB32);
    // x / 84 gives 0 up to column 83, 1 up to 167 and 2 up to 249, so the index stays inside the
    // array. The last 50 columns take red and green from 50 to 99 with blue fixed at 128.
    const std::array<QRgb, 3> aplats = {qRgb(250, 208, 0), qRgb(22, 22, 22), qRgb(40, 130, 240)};
    for (int y = 0; y < 60; ++y) {
        for (int x = 0; x < 300; ++x)
            image.setPixel(x, y, x < 250 ? aplats[x / 84] : qRgb(x - 250 + 50, x - 250 + 50, 128));
    }
    const formats::Image16 r = formats::reduire16(image);
    QVERIFY(r.palette.size() <= 16);
    // The flat colours must be in the palette exactly, not averaged with neighbours. That leaves
    // at most 13 entries for the 50 shades of the ramp.
    for (const QRgb c : aplats)
        QVERIFY(std::find(r.palette.begin(), r.palette.end(), c) != r.palette.end());
    // The ramp gets the remaining colours, none far from its true value.
    for (int x = 250; x < 300; ++x) {
        // The rows are identical, so row 0 is enough and x is the index itself. Red stands for
        // green too, the two being equal along the ramp.
        const QRgb vrai = image.pixel(x, 0);
        const QRgb rendu = r.palette[r.indices[x]];
        QVERIFY2(std::abs(qRed(vrai) - qRed(rendu)) <= 8, qPrintable(QString::number(x)));
    }
}

void TestFormats::iconeRelue_data()
{
    QTest::addColumn<QSize>("taille");
    QTest::newRow("32x32") << QSize(32, 32);
    QTest::newRow("64x64") << QSize(64, 64);
    // Rows are padded to 4 bytes: 13 pixels at 4 bits fill 7 bytes stored as 8, and the 13 mask
    // bits fill 2 stored as 4.
    QTest::newRow("largeur impaire") << QSize(13, 9);
}

void TestFormats::iconeRelue()
{
    QFETCH(QSize, taille);
    // 15 colours leave one entry of 16 free for the border added below.
    QImage image = bandes(taille, 15);
    // A transparent border, as around the program's icon.
    for (int x = 0; x < taille.width(); ++x)
        image.setPixel(x, 0, qRgba(0, 0, 0, 0));
    // An alpha of 40 is under the threshold of 128, so this column must come back fully
    // transparent even though its colour is white.
    for (int y = 0; y < taille.height(); ++y)
        image.setPixel(taille.width() - 1, y, qRgba(255, 255, 255, 40));

    const QByteArray octets = formats::icone16(image);
    QCOMPARE(lu16(octets, 6 + 6), quint16(4)); // bits per pixel in the directory entry
    // The picture's header starts at 22, after the 6-byte file header and one 16-byte entry; its
    // bit count is 14 bytes in.
    QCOMPARE(lu16(octets, 22 + 14), quint16(4));
    const QImage relue = lire(octets, "ico");
    QCOMPARE(relue.size(), taille);
    for (int y = 0; y < taille.height(); ++y) {
        for (int x = 0; x < taille.width(); ++x) {
            const QRgb attendu = image.pixel(x, y);
            const QRgb obtenu = relue.pixel(x, y);
            // The 4-bit icon has only a one-bit mask for transparency, so a pixel comes back
            // either with alpha 0 or opaque in its exact colour.
            if (qAlpha(attendu) < 128)
                QCOMPARE(qAlpha(obtenu), 0);
            else
                QCOMPARE(obtenu, attendu);
        }
    }
}

// The widths vary the row padding at 4 bits a pixel: 1 pixel takes 1 byte stored as 4, 8 fill 4
// exactly, 3 take 2 stored as 4, and 541 take 271 stored as 272.
void TestFormats::bitmap16Relu_data()
{
    QTest::addColumn<QSize>("taille");
    QTest::newRow("un pixel") << QSize(1, 1);
    QTest::newRow("huit") << QSize(8, 2);
    QTest::newRow("trois") << QSize(3, 5);
    QTest::newRow("fond de fenêtre") << QSize(541, 7);
}

void TestFormats::bitmap16Relu()
{
    QFETCH(QSize, taille);
    const QImage image = bandes(taille, 16);
    const QByteArray octets = formats::bitmap16(image);
    // Offset 2 holds the length of the whole file, headers included; offset 28 holds the bits per
    // pixel.
    QCOMPARE(lu32(octets, 2), quint32(octets.size()));
    QCOMPARE(lu16(octets, 28), quint16(4));
    QCOMPARE(lu32(octets, 30), quint32(0)); // uncompressed
    const QImage relue = lire(octets, "bmp");
    QCOMPARE(relue.size(), taille);
    for (int y = 0; y < taille.height(); ++y) {
        for (int x = 0; x < taille.width(); ++x)
            QCOMPARE(relue.pixel(x, y), image.pixel(x, y));
    }
}

// At 3 bytes a pixel, 1 pixel takes 3 bytes stored as 4, 4 fill 12 exactly, and 113 take 339
// stored as 340.
void TestFormats::bitmap24Relu_data()
{
    QTest::addColumn<QSize>("taille");
    QTest::newRow("un pixel") << QSize(1, 1);
    QTest::newRow("quatre") << QSize(4, 4);
    QTest::newRow("image d'A propos") << QSize(113, 6);
}

void TestFormats::bitmap24Relu()
{
    QFETCH(QSize, taille);
    // More colours than a 16-entry palette could hold: at 113 x 6, k runs from 0 to 112 + 3 * 5 =
    // 127.
    const QImage image = bandes(taille, 200);
    const QByteArray octets = formats::bitmap24(image);
    QCOMPARE(lu32(octets, 2), quint32(octets.size()));
    QCOMPARE(lu16(octets, 28), quint16(24));
    const QImage relue = lire(octets, "bmp");
    QCOMPARE(relue.size(), taille);
    for (int y = 0; y < taille.height(); ++y) {
        for (int x = 0; x < taille.width(); ++x)
            QCOMPARE(relue.pixel(x, y), image.pixel(x, y));
    }
}

void TestFormats::wavEntete()
{
    // Both extremes and -1 show up a wrong sign or byte order.
    const std::array<std::int16_t, 5> echantillons = {0, 1, -1, 32767, -32768};
    const QByteArray o = formats::wav(echantillons, 22050);
    QCOMPARE(o.size(), 44 + 10);
    QCOMPARE(o.left(4), QByteArray("RIFF"));
    // The RIFF length leaves out its own 8 bytes: 54 - 8 = 46.
    QCOMPARE(lu32(o, 4), quint32(o.size() - 8));
    QCOMPARE(o.mid(8, 8), QByteArray("WAVEfmt "));
    QCOMPARE(lu32(o, 16), quint32(16));
    QCOMPARE(lu16(o, 20), quint16(1));
    QCOMPARE(lu16(o, 22), quint16(1));
    QCOMPARE(lu32(o, 24), quint32(22050));
    // Bytes per second: 22050 samples of 2 bytes on one channel.
    QCOMPARE(lu32(o, 28), quint32(44100));
    QCOMPARE(lu16(o, 32), quint16(2));
    QCOMPARE(lu16(o, 34), quint16(16));
    QCOMPARE(o.mid(36, 4), QByteArray("data"));
    QCOMPARE(lu32(o, 40), quint32(10));
    // lu16 gives an unsigned value, and the cast restores the sign: 65535 becomes -1.
    for (std::size_t i = 0; i < echantillons.size(); ++i)
        QCOMPARE(qint16(lu16(o, 44 + int(i) * 2)), echantillons[i]);
}

// QImage and its readers need no GUI application, so the test runs without a display.
QTEST_GUILESS_MAIN(TestFormats)
#include "tst_formats.moc"
