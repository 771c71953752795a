// The small icon reader: it reads the game's icons and the other forms it knows exactly as Qt's
// reader does, and refuses every other or spoilt file, which the game then hands to Qt's reader.
#include "plateforme/icone.h"
#include "plateforme/images.h"

#include <QBuffer>
#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>
#include <functional>
#include <vector>

namespace {

QImage parQt(const QByteArray &octets)
{
    QBuffer tampon;
    tampon.setData(octets);
    tampon.open(QIODevice::ReadOnly);
    QImageReader lecteur(&tampon, "ico");
    return lecteur.read();
}

// An icon of one image of `bits` bits a pixel, `largeur` by `hauteur`: pixel (x, y) takes the
// colour numbered (x + 3y) modulo the palette, every fifth pixel is transparent. The header
// counts the colours of a 4-bit icon, as the game's own do, and leaves the others to the bits.
QByteArray ecrireIcone(int bits, int largeur, int hauteur)
{
    const int couleurs = 1 << bits;
    const int ligne = (largeur * bits + 31) / 32 * 4;
    const int ligneMasque = (largeur + 31) / 32 * 4;
    const int taille = 40 + 4 * couleurs + (ligne + ligneMasque) * hauteur;
    QByteArray o;
    QDataStream s(&o, QIODevice::WriteOnly);
    s.setByteOrder(QDataStream::LittleEndian);
    s << quint16(0) << quint16(1) << quint16(1);
    s << quint8(largeur % 256) << quint8(hauteur % 256) << quint8(bits < 8 ? couleurs : 0)
      << quint8(0) << quint16(1) << quint16(bits) << quint32(taille) << quint32(22);
    s << quint32(40) << qint32(largeur) << qint32(2 * hauteur) << quint16(1) << quint16(bits)
      << quint32(0) << quint32((ligne + ligneMasque) * hauteur) << quint32(0) << quint32(0)
      << quint32(bits == 4 ? couleurs : 0) << quint32(0);
    for (int c = 0; c < couleurs; ++c)
        s << quint8(37 * c) << quint8(255 - 11 * c) << quint8(101 + 53 * c) << quint8(0);
    for (int y = hauteur - 1; y >= 0; --y) {
        QByteArray rangee(ligne, '\0');
        for (int x = 0; x < largeur; ++x) {
            const int k = (x + 3 * y) % couleurs;
            const int bit = x * bits;
            rangee[bit / 8] = char(quint8(rangee[bit / 8]) | k << (8 - bits - bit % 8));
        }
        s.writeRawData(rangee.constData(), ligne);
    }
    for (int y = hauteur - 1; y >= 0; --y) {
        QByteArray rangee(ligneMasque, '\0');
        for (int x = 0; x < largeur; ++x)
            if ((x + y) % 5 == 0)
                rangee[x / 8] = char(quint8(rangee[x / 8]) | 0x80 >> x % 8);
        s.writeRawData(rangee.constData(), ligneMasque);
    }
    return o;
}

void poser16(QByteArray &o, int place, quint16 v)
{
    qToLittleEndian(v, o.data() + place);
}

void poser32(QByteArray &o, int place, quint32 v)
{
    qToLittleEndian(v, o.data() + place);
}

// Where the bitmap header starts in the icons written above.
constexpr int Entete = 22;

} // namespace

class TestIcone : public QObject
{
    Q_OBJECT
private slots:
    void lesIconesDuJeu_data();
    void lesIconesDuJeu();
    void lesFormesConnues_data();
    void lesFormesConnues();
    void refuseCeQuiEstAbime_data();
    void refuseCeQuiEstAbime();
};

void TestIcone::lesIconesDuJeu_data()
{
    QTest::addColumn<QString>("fichier");
    const QDir donnees(QStringLiteral(DOSSIER_DONNEES));
    const QStringList icones = donnees.entryList({QStringLiteral("*.Ico")}, QDir::Files);
    QVERIFY(!icones.isEmpty());
    for (const QString &f : icones)
        QTest::newRow(qPrintable(f)) << donnees.filePath(f);
}

void TestIcone::lesIconesDuJeu()
{
    QFETCH(QString, fichier);
    QFile f(fichier);
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QByteArray octets = f.readAll();
    const QImage image = icone::lire(octets);
    QVERIFY2(!image.isNull(), "the game's own icon is left to Qt's reader");
    QCOMPARE(image, parQt(octets));
}

void TestIcone::lesFormesConnues_data()
{
    QTest::addColumn<QByteArray>("octets");
    QTest::newRow("1 bit, 32 by 32") << ecrireIcone(1, 32, 32);
    QTest::newRow("4 bits, 32 by 32") << ecrireIcone(4, 32, 32);
    QTest::newRow("8 bits, 16 by 16") << ecrireIcone(8, 16, 16);
    // Rows padded to four bytes, a mask row shorter than a colour row.
    QTest::newRow("4 bits, 13 by 7") << ecrireIcone(4, 13, 7);
    QTest::newRow("1 bit, 1 by 1") << ecrireIcone(1, 1, 1);
    QTest::newRow("8 bits, 33 by 2") << ecrireIcone(8, 33, 2);
    QTest::newRow("256 a side, 0 in the directory") << ecrireIcone(4, 256, 256);
}

void TestIcone::lesFormesConnues()
{
    QFETCH(QByteArray, octets);
    const QImage attendue = parQt(octets);
    QVERIFY(!attendue.isNull());
    const QImage image = icone::lire(octets);
    QVERIFY(!image.isNull());
    QCOMPARE(image, attendue);
}

void TestIcone::refuseCeQuiEstAbime_data()
{
    QTest::addColumn<QByteArray>("octets");
    const QByteArray bonne = ecrireIcone(4, 32, 32);
    const auto abimee = [&bonne](const char *nom, const std::function<void(QByteArray &)> &f) {
        QByteArray o = bonne;
        f(o);
        QTest::newRow(nom) << o;
    };
    abimee("empty", [](QByteArray &o) { o.clear(); });
    abimee("directory cut", [](QByteArray &o) { o.truncate(Entete - 1); });
    abimee("header cut", [](QByteArray &o) { o.truncate(Entete + 39); });
    abimee("mask cut by one byte", [](QByteArray &o) { o.chop(1); });
    // The directory's length agrees, so only the bound on the mask can tell.
    abimee("mask cut by one byte, and its length", [](QByteArray &o) {
        o.chop(1);
        poser32(o, 14, qFromLittleEndian<quint32>(o.constData() + 14) - 1);
    });
    abimee("mask cut by a row, and its length", [](QByteArray &o) {
        o.chop(4);
        poser32(o, 14, qFromLittleEndian<quint32>(o.constData() + 14) - 4);
    });
    abimee("a cursor", [](QByteArray &o) { poser16(o, 2, 2); });
    abimee("reserved word set", [](QByteArray &o) { poser16(o, 0, 1); });
    abimee("two images", [](QByteArray &o) { poser16(o, 4, 2); });
    abimee("no image", [](QByteArray &o) { poser16(o, 4, 0); });
    abimee("offset past the end", [](QByteArray &o) { poser32(o, 18, 0x7fffffff); });
    abimee("offset inside the directory", [](QByteArray &o) { poser32(o, 18, 6); });
    abimee("length past the end", [](QByteArray &o) { poser32(o, 14, quint32(o.size())); });
    abimee("length wraps", [](QByteArray &o) { poser32(o, 14, 0xffffffff); });
    abimee("length shorter than the pixels", [](QByteArray &o) { poser32(o, 14, 100); });
    abimee("old header", [](QByteArray &o) { poser32(o, Entete, 12); });
    abimee("newer header", [](QByteArray &o) { poser32(o, Entete, 108); });
    abimee("PNG inside", [](QByteArray &o) { o.replace(Entete, 8, "\x89PNG\r\n\x1a\n"); });
    abimee("width unlike the directory", [](QByteArray &o) { poser32(o, Entete + 4, 31); });
    abimee("negative width", [](QByteArray &o) { poser32(o, Entete + 4, quint32(-32)); });
    abimee("height not doubled", [](QByteArray &o) { poser32(o, Entete + 8, 32); });
    abimee("top-down height", [](QByteArray &o) { poser32(o, Entete + 8, quint32(-64)); });
    abimee("two planes", [](QByteArray &o) { poser16(o, Entete + 12, 2); });
    abimee("2 bits a pixel", [](QByteArray &o) { poser16(o, Entete + 14, 2); });
    abimee("24 bits a pixel", [](QByteArray &o) { poser16(o, Entete + 14, 24); });
    abimee("32 bits a pixel", [](QByteArray &o) { poser16(o, Entete + 14, 32); });
    abimee("run-length compressed", [](QByteArray &o) { poser32(o, Entete + 16, 2); });
    abimee("bit fields", [](QByteArray &o) { poser32(o, Entete + 16, 3); });
    abimee("more colours than the bits allow", [](QByteArray &o) { poser32(o, Entete + 32, 17); });
    abimee("huge colour count", [](QByteArray &o) { poser32(o, Entete + 32, 0xffffffff); });
    abimee("a short palette", [](QByteArray &o) { poser32(o, Entete + 32, 2); });
    abimee("the directory counts other colours", [](QByteArray &o) { o[8] = 2; });
    abimee("the directory counts other bits", [](QByteArray &o) { poser16(o, 12, 8); });
    abimee("the directory counts two planes", [](QByteArray &o) { poser16(o, 10, 2); });
}

// Refused by the small reader, and read by the game as Qt's reader reads it, if at all.
void TestIcone::refuseCeQuiEstAbime()
{
    QFETCH(QByteArray, octets);
    // Exactly as long as the data: under the sanitizers, a byte read past them is caught.
    const std::vector<char> exacts(octets.cbegin(), octets.cend());
    QVERIFY(icone::lire(QByteArrayView(exacts.data(), qsizetype(exacts.size()))).isNull());

    QTemporaryDir dossier;
    QVERIFY(dossier.isValid());
    const QString ancien = QDir::currentPath();
    QVERIFY(QDir::setCurrent(dossier.path()));
    QFile f(QStringLiteral("Abime.Ico"));
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(octets);
    f.close();
    const QImage lue = images::charger(f.fileName(), 1).toImage();
    QDir::setCurrent(ancien);
    const QImage attendue = parQt(octets);
    QCOMPARE(lue.isNull(), attendue.isNull());
    if (attendue.isNull())
        return;
    QCOMPARE(lue.size(), attendue.size());
    // Told of more colours than the file holds, Qt's reader takes the rest of its palette from
    // memory it never wrote: two of its reads then differ, and only the size can be compared.
    if (parQt(octets) == attendue)
        QCOMPARE(lue, QPixmap::fromImage(attendue).toImage());
}

QTEST_MAIN(TestIcone)
#include "tst_icone.moc"
