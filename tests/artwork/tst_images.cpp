// Every picture, the win sound and the help file that the program reads from data/.
#include <QFile>
#include <QImageReader>
#include <QPainter>
#include <QPainterPath>
#include <QRegularExpression>
#include <QStringDecoder>
#include <QTextBlock>
#include <QTextDocument>
#include <QXmlStreamReader>
#include <QtTest>

#include <array>
#include <cmath>
#include <set>

using namespace Qt::StringLiterals;

namespace {

QString donnees(const QString &nom)
{
    // DOSSIER_DONNEES must expand to a string literal, since it is joined to the slash at compile
    // time.
    return QStringLiteral(DOSSIER_DONNEES "/") + nom;
}

// A file of the desktop icon theme, `taille` being "16x16" ... or "scalable".
QString theme(const QString &taille, const char *extension)
{
    return QStringLiteral(DOSSIER_DONNEES "/../packaging/icons/hicolor/%1/apps/"
                                          "io.github.paironde.Paironde.%2")
        .arg(taille, QLatin1String(extension));
}

// Base names of the card faces, to which the tests add .Ico or @2x.png. The size must match the
// list: with fewer names the last entries would be null pointers, and the loops use each entry as
// a string.
constexpr std::array<const char *, 20> faces
    = {"Jaune",   "Noir",  "Bleu",     "Rougef", "Vertf",   "Violetf", "Bleum",
       "Bleuf",   "Gris",  "Grisc",    "Rouge",  "Vert",    "Noirble", "VertBla",
       "Vertrou", "Noirr", "Noirblan", "Marjau", "ViolGri", "Vertfj"};

QByteArray contenu(const QString &chemin)
{
    QFile f(chemin);
    // A file that cannot be opened gives an empty array, so callers check the length before
    // reading at fixed offsets.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QImage charger(const QString &nom)
{
    QImageReader lecteur(donnees(nom));
    const QImage image = lecteur.read();
    // The reader's reason is printed here because the caller only sees a null image, which then
    // fails on its size or its pixels.
    if (image.isNull())
        qWarning("%s: %s", qPrintable(nom), qPrintable(lecteur.errorString()));
    return image.convertToFormat(QImage::Format_ARGB32);
}

int nombreCouleurs(const QImage &image)
{
    // The whole ARGB value is the key, so a transparent pixel counts as a colour of its own.
    std::set<QRgb> couleurs;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            couleurs.insert(image.pixel(x, y));
    }
    return int(couleurs.size());
}

quint32 lu32(const QByteArray &o, int i)
{
    // Bytes are widened as unsigned before being joined, or one of 128 and above would spill its
    // sign into the rest. The caller makes sure that i + 3 is inside the array.
    return quint8(o[i]) | quint8(o[i + 1]) << 8 | quint8(o[i + 2]) << 16
        | quint32(quint8(o[i + 3])) << 24;
}

quint16 lu16(const QByteArray &o, int i)
{
    return quint16(quint8(o[i]) | quint8(o[i + 1]) << 8);
}

// Where the face's shape lies: every pixel that stands out from the face's own background.
std::vector<bool> silhouette(const QImage &face)
{
    // The top left pixel stands for the background, so a face whose drawing covered that corner
    // would give an inverted mask.
    const QRgb fond = face.pixel(0, 0);
    std::vector<bool> masque;
    for (int y = 0; y < face.height(); ++y) {
        for (int x = 0; x < face.width(); ++x) {
            const QRgb p = face.pixel(x, y);
            const int dr = qRed(p) - qRed(fond), dv = qGreen(p) - qGreen(fond),
                      db = qBlue(p) - qBlue(fond);
            // Squared distance between colours, compared with 60 squared to avoid a root. A gap of
            // (40, 40, 20) gives 3600 and stays background; (61, 0, 0) gives 3721 and belongs to
            // the shape.
            masque.push_back(dr * dr + dv * dv + db * db > 60 * 60);
        }
    }
    return masque;
}

int differences(const std::vector<bool> &a, const std::vector<bool> &b)
{
    // Both masks must have the same length, as b is read at the indices of a.
    int n = 0;
    for (std::size_t i = 0; i < a.size(); ++i)
        n += a[i] != b[i];
    return n;
}

int pixelsDifferents(const QImage &a, const QImage &b)
{
    // Walks the size of a, so b must be at least as large. Alpha is compared along with the
    // colours.
    int n = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x)
            n += a.pixel(x, y) != b.pixel(x, y);
    }
    return n;
}

double luminanceMoyenne(const QImage &image)
{
    double somme = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            somme += qGray(image.pixel(x, y));
    }
    // A null image gives 0 / 0, which is not a number; the callers' comparisons are then false and
    // the test fails.
    return somme / (image.width() * image.height());
}

// Mean difference per channel between two pictures of the same size, colours premultiplied so
// that what lies under transparent pixels does not count.
double ecartMoyen(const QImage &premiere, const QImage &seconde)
{
    const QImage a = premiere.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const QImage b = seconde.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    double somme = 0;
    int n = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            somme += std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q))
                + std::abs(qBlue(p) - qBlue(q)) + std::abs(qAlpha(p) - qAlpha(q));
            // Four channels are counted per pixel, so a picture off by 8 in just one channel has a
            // mean of 2.
            n += 4;
        }
    }
    // Two null images give 0 / 0 here. In doubleTaille their sizes would agree, so it is this
    // result, never below a limit, that makes the test fail.
    return somme / n;
}

// The subset of SVG that the icon uses: paths of M, L, C and Z with flat fills and strokes.
QImage dessinerSvg(const QByteArray &texte, int cote)
{
    QImage image(cote, cote, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels; what no path covers must be transparent for the
    // comparison.
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QXmlStreamReader xml(texte);
    while (xml.readNextStartElement()) {
        const QXmlStreamAttributes a = xml.attributes();
        if (xml.name() == u"svg") {
            const QStringList vue = a.value(u"viewBox"_s).toString().split(u' ');
            // The third and fourth viewBox numbers are its width and height: 64 wide drawn at 256
            // scales by 4. The first two are not applied, so the box has to start at 0 0. Not
            // skipping the element lets the next read go down to its children.
            p.scale(cote / vue[2].toDouble(), cote / vue[3].toDouble());
            continue;
        }
        QPainterPath chemin;
        // SVG fills by the nonzero rule unless told otherwise, while QPainterPath starts with
        // odd-even.
        if (a.value(u"fill-rule"_s) != u"evenodd")
            chemin.setFillRule(Qt::WindingFill);
        const QStringList jetons = a.value(u"d"_s).toString().split(u' ', Qt::SkipEmptyParts);
        for (qsizetype i = 0; i < jetons.size();) {
            const QString j = jetons[i];
            // A letter is glued to its first number, so number 0 is the token without its first
            // character and number k is the k-th token after it. In "M10 20", nombre(0) is 10 and
            // nombre(1) is 20.
            const auto nombre = [&](qsizetype k) {
                return k == 0 ? j.mid(1).toDouble() : jetons[i + k].toDouble();
            };
            switch (j[0].unicode()) {
            case 'M':
                chemin.moveTo(nombre(0), nombre(1));
                i += 2;
                break;
            case 'L':
                chemin.lineTo(nombre(0), nombre(1));
                // Advance by the tokens consumed: two for M and L, six for C. A space between a
                // letter and its number would put this count out of step.
                i += 2;
                break;
            case 'C':
                chemin.cubicTo(nombre(0), nombre(1), nombre(2), nombre(3), nombre(4), nombre(5));
                i += 6;
                break;
            // A token starting with another letter is taken as Z, a single token with no numbers.
            default:
                chemin.closeSubpath();
                i += 1;
            }
        }
        if (a.value(u"fill"_s) != u"none")
            p.fillPath(chemin, QColor(a.value(u"fill"_s).toString()));
        // The stroke goes over the fill, as in SVG, with its inner half covering the edge. Its
        // width is in viewBox units and scales with the painter.
        if (a.hasAttribute(u"stroke"_s)) {
            p.strokePath(chemin,
                         QPen(QColor(a.value(u"stroke"_s).toString()),
                              a.value(u"stroke-width"_s).toDouble(), Qt::SolidLine, Qt::RoundCap,
                              Qt::RoundJoin));
        }
        // Moves to the end of this element, so that the next read finds its sibling.
        xml.skipCurrentElement();
    }
    p.end();
    return image.convertToFormat(QImage::Format_ARGB32);
}

// Both members stay empty when the file is not RIFF WAVE or lacks the chunk.
struct Son
{
    QByteArray fmt;
    QByteArray donnees;
};

// The 'fmt ' and 'data' chunks of a RIFF WAVE file, whatever other chunks surround them.
Son morceaux(const QByteArray &fichier)
{
    Son son;
    if (fichier.size() < 12 || fichier.left(4) != "RIFF" || fichier.mid(8, 4) != "WAVE")
        return son;
    // Chunks start after the 12 bytes of the RIFF header. At least 8 bytes must remain for the
    // identifier and the length read below.
    for (int i = 12; i + 8 <= fichier.size();) {
        const QByteArray id = fichier.mid(i, 4);
        const int taille = int(lu32(fichier, i + 4));
        if (id == "fmt ")
            son.fmt = fichier.mid(i + 8, taille);
        else if (id == "data")
            son.donnees = fichier.mid(i + 8, taille);
        // A chunk of odd length is followed by one padding byte not counted in it: 5 bytes of data
        // take 8 + 5 + 1 = 14.
        i += 8 + taille + (taille & 1);
    }
    return son;
}

} // namespace

// Checks the files twice over: their raw bytes, for the format details that a tolerant reader
// would hide, and what Qt decodes from them, for size, colours and likeness. Most tests go through
// donnees, contenu and charger; the numeric limits are tolerances on whole pictures, not exact
// matches.
class TestImages : public QObject
{
    Q_OBJECT

private slots:
    void icones_data();
    void icones();
    void facesSeDistinguentParLaForme();
    void facesDifferentDuDos();
    void dosEnfonceEstPlusSombre();
    void fondDeFenetre();
    void imageAPropos();
    void doubleTaille_data();
    void doubleTaille();
    void sonDeVictoire();
    void aideEstDuHtml();
    void aideParleDe_data();
    void aideParleDe();
    void aideSansLienExterne();
    void iconesDuTheme_data();
    void iconesDuTheme();
    void iconeVectorielle();
};

void TestImages::icones_data()
{
    QTest::addColumn<QString>("nom");
    QTest::addColumn<bool>("opaque");
    for (const char *f : faces)
        QTest::newRow(f) << QString::fromLatin1(f) + u".Ico"_s << true;
    QTest::newRow("CARTE") << u"CARTE.Ico"_s << true;
    QTest::newRow("CARTEC") << u"CARTEC.Ico"_s << true;
    // These three may have transparent pixels; the cards above may not.
    QTest::newRow("Paironde") << u"Paironde.Ico"_s << false;
    QTest::newRow("Apropos1") << u"Apropos1.Ico"_s << false;
    QTest::newRow("Apropos2") << u"Apropos2.Ico"_s << false;
}

void TestImages::icones()
{
    QFETCH(QString, nom);
    QFETCH(bool, opaque);
    const QByteArray fichier = contenu(donnees(nom));
    // 22 bytes of directory and a 40-byte picture header must be there before the reads at fixed
    // offsets.
    QVERIFY2(fichier.size() > 22 + 40, qPrintable(nom));
    QCOMPARE(lu16(fichier, 2), quint16(1)); // an icon, not a cursor
    QCOMPARE(quint8(fichier[6 + 2]), quint8(16));
    // The entry gives the picture's position 12 bytes in, and the bit count is 14 bytes into the
    // header found there. A picture at 22 has it at 36.
    QCOMPARE(lu16(fichier, int(lu32(fichier, 6 + 12)) + 14), quint16(4));

    QImageReader lecteur(donnees(nom));
    QCOMPARE(lecteur.format(), QByteArray("ico"));
    const QImage image = charger(nom);
    QCOMPARE(image.size(), QSize(32, 32));
    // Counted on decoded pixels, so transparency uses up one of the 16.
    QVERIFY(nombreCouleurs(image) <= 16);
    if (opaque) {
        // The cells stretch the picture edge to edge: any hole would show the window behind.
        for (int y = 0; y < 32; ++y) {
            for (int x = 0; x < 32; ++x)
                QCOMPARE(qAlpha(image.pixel(x, y)), 255);
        }
    }
}

void TestImages::facesSeDistinguentParLaForme()
{
    std::vector<std::vector<bool>> formes;
    for (const char *f : faces)
        formes.push_back(silhouette(charger(QString::fromLatin1(f) + u".Ico"_s)));
    for (std::size_t i = 0; i < formes.size(); ++i) {
        // Starting at i + 1 takes each of the 190 pairs once and never sets a face against itself.
        for (std::size_t j = i + 1; j < formes.size(); ++j) {
            const int n = differences(formes[i], formes[j]);
            // 60 of the 1024 pixels, about 6 %. Masks carry no colour, so the same shape merely
            // repainted would give too few differences.
            QVERIFY2(n >= 60, qPrintable(u"%1 / %2: %3"_s.arg(faces[i], faces[j]).arg(n)));
        }
    }
}

void TestImages::facesDifferentDuDos()
{
    const QImage dos = charger(u"CARTE.Ico"_s);
    const QImage enfonce = charger(u"CARTEC.Ico"_s);
    for (const char *f : faces) {
        const QImage face = charger(QString::fromLatin1(f) + u".Ico"_s);
        // More than half of the 1024 pixels must differ, from the back at rest as well as from the
        // pressed one.
        QVERIFY2(pixelsDifferents(face, dos) > 512, f);
        QVERIFY2(pixelsDifferents(face, enfonce) > 512, f);
    }
}

void TestImages::dosEnfonceEstPlusSombre()
{
    const QImage dos = charger(u"CARTE.Ico"_s);
    const QImage enfonce = charger(u"CARTEC.Ico"_s);
    // More than a quarter of the pixels change, and the mean grey must also drop by over 20 levels
    // of 255, so a few dark dots would not be enough.
    QVERIFY(pixelsDifferents(dos, enfonce) > 256);
    QVERIFY(luminanceMoyenne(enfonce) < luminanceMoyenne(dos) - 20);
}

void TestImages::fondDeFenetre()
{
    const QByteArray fichier = contenu(donnees(u"Paves.Bmp"_s));
    QCOMPARE(fichier.left(2), QByteArray("BM"));
    QCOMPARE(lu16(fichier, 28), quint16(4));
    QCOMPARE(lu32(fichier, 30), quint32(0)); // BI_RGB
    const QImage fond = charger(u"Paves.Bmp"_s);
    QCOMPARE(fond.size(), QSize(541, 295));
    QVERIFY(nombreCouleurs(fond) <= 16);
    // Black bold captions sit on it: no dark patch, and an overall tone close to the
    // window's grey so the bare strip below it does not stand out.
    int plusSombre = 255;
    // Starts at the lightest grey and keeps the minimum, so a single dark pixel is enough to fail
    // the limit of 110.
    for (int y = 0; y < fond.height(); ++y) {
        for (int x = 0; x < fond.width(); ++x)
            plusSombre = std::min(plusSombre, qGray(fond.pixel(x, y)));
    }
    QVERIFY2(plusSombre >= 110, qPrintable(QString::number(plusSombre)));
    // The mean grey must lie between 172 and 212, both excluded.
    QVERIFY(std::abs(luminanceMoyenne(fond) - 192) < 20);
}

void TestImages::imageAPropos()
{
    const QByteArray fichier = contenu(donnees(u"Apropos.Bmp"_s));
    QCOMPARE(fichier.left(2), QByteArray("BM"));
    // True colour at 24 bits, where the window background has 4; offset 28 is the bit count in
    // both.
    QCOMPARE(lu16(fichier, 28), quint16(24));
    QCOMPARE(charger(u"Apropos.Bmp"_s).size(), QSize(113, 146));
}

void TestImages::doubleTaille_data()
{
    QTest::addColumn<QString>("nom");
    QTest::addColumn<QString>("grand");
    QStringList noms;
    for (const char *f : faces)
        noms << QString::fromLatin1(f) + u".Ico"_s;
    noms << u"CARTE.Ico"_s << u"CARTEC.Ico"_s << u"Paironde.Ico"_s << u"Apropos1.Ico"_s
         << u"Apropos2.Ico"_s << u"Apropos.Bmp"_s << u"Paves.Bmp"_s;
    for (const QString &n : noms) {
        QTest::newRow(qPrintable(n)) << n << n.section(u'.', 0, 0) + u"@2x.png"_s;
    }
}

void TestImages::doubleTaille()
{
    QFETCH(QString, nom);
    QFETCH(QString, grand);
    const QImage simple = charger(nom);
    const QImage image = charger(grand);
    // Must come before the pixel comparison, which expects both pictures at the small size; a 32 x
    // 32 icon needs 64 x 64 here.
    QCOMPARE(image.size(), simple.size() * 2);
    // The large one is the same drawing: brought down to the small size, it matches it.
    const QImage reduit
        = image.scaled(simple.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    const double ecart = ecartMoyen(reduit, simple);
    QVERIFY2(ecart < 8, qPrintable(QString::number(ecart)));
}

// Goes from the format to the length, the peak and the two ends. The order matters: a format chunk
// of 16 bytes allows the reads inside it, and a duration of at least one second guarantees samples
// for the peak and for the last two positions. Those end samples must stay under 330, about 1 % of
// full scale.
void TestImages::sonDeVictoire()
{
    const Son son = morceaux(contenu(donnees(u"Paironde1.Wav"_s)));
    QCOMPARE(son.fmt.size(), 16);
    QCOMPARE(lu16(son.fmt, 0), quint16(1)); // PCM
    QCOMPARE(lu16(son.fmt, 2), quint16(1)); // mono
    const quint32 frequence = lu32(son.fmt, 4);
    QVERIFY(frequence == 44100 || frequence == 22050);
    // Bytes per second for one channel of 2-byte samples: 88200 at 44100 Hz.
    QCOMPARE(lu32(son.fmt, 8), frequence * 2);
    QCOMPARE(lu16(son.fmt, 12), quint16(2));
    QCOMPARE(lu16(son.fmt, 14), quint16(16));

    QVERIFY(son.donnees.size() % 2 == 0);
    const int nombre = int(son.donnees.size() / 2);
    // Samples over rate: 66150 at 44100 Hz last 1.5 seconds.
    const double duree = double(nombre) / frequence;
    QVERIFY2(duree >= 1 && duree <= 2, qPrintable(QString::number(duree)));

    int crete = 0;
    for (int i = 0; i < nombre; ++i)
        crete = std::max(crete, std::abs(int(qint16(lu16(son.donnees, 2 * i)))));
    // Clipped samples would sit on full scale; the sound peaks near -3 dBFS.
    QVERIFY2(crete < 32767, qPrintable(QString::number(crete)));
    // Level of the peak relative to full scale: 23198 / 32768 is about 0.708, or -3 dB. The limits
    // let through peaks from about 16400 to 29200.
    const double dB = 20 * std::log10(crete / 32768.0);
    QVERIFY2(dB > -6 && dB < -1, qPrintable(QString::number(dB)));
    // It starts and ends on silence, so it does not click.
    for (const int i : {0, 1, nombre - 2, nombre - 1})
        QVERIFY(std::abs(int(qint16(lu16(son.donnees, 2 * i)))) < 330);
}

void TestImages::aideEstDuHtml()
{
    const QByteArray fichier = contenu(donnees(u"Paironde.hlp"_s));
    QVERIFY(!fichier.isEmpty());
    QStringDecoder utf8(QStringDecoder::Utf8);
    // Errors are recorded while decoding, so hasError means something only after this line.
    const QString texte = utf8(fichier);
    QVERIFY(!utf8.hasError());
    QVERIFY(texte.contains(QRegularExpression(u"<meta[^>]+charset=\"?utf-8"_s,
                                              QRegularExpression::CaseInsensitiveOption)));
    QVERIFY(Qt::mightBeRichText(texte));
    // The opening bracket is part of the search, so the same word in the running text is allowed;
    // case is ignored.
    for (const QString &interdit : {u"<script"_s, u"<img"_s, u"<link"_s, u"<style"_s})
        QVERIFY2(!texte.contains(interdit, Qt::CaseInsensitive), qPrintable(interdit));

    QTextDocument document;
    document.setHtml(texte);
    QVERIFY(!document.metaInformation(QTextDocument::DocumentTitle).isEmpty());
    // An empty document still has one block, so the count shows that the page was really parsed
    // into paragraphs.
    QVERIFY(document.blockCount() > 20);
}

// One row per term, so that a failure names the missing one. The terms must match the help text
// letter for letter, accents and capitals included.
void TestImages::aideParleDe_data()
{
    QTest::addColumn<QString>("mot");
    for (const QString &m :
         {u"Trichier"_s, u"Tricher"_s,    u"Recommencer"_s, u"Voulez-vous vraiment recommencer ?"_s,
          u"F1"_s,       u"F2"_s,         u"F3"_s,          u"Échap"_s,
          u"Alt+J"_s,    u"Entrée"_s,     u"Espace"_s,      u"Tab"_s,
          u"Pause"_s,    u"Pts"_s,        u"Coup"_s,        u"h:mm:ss"_s,
          u"Facile"_s,   u"Difficile"_s,  u"Quitter"_s,     u"Niveau"_s,
          u"A propos"_s, u"Aide"_s,       u"Oui"_s,         u"Non"_s,
          u"Annuler"_s,  u"5 secondes"_s, u"10 secondes"_s, u"20 paires"_s,
          u"40 cartes"_s})
        QTest::newRow(qPrintable(m)) << m;
    // Playing without the mouse.
    for (const QString &m :
         {u"F6"_s, u"F10"_s, u"flèches"_s, u"Origine"_s, u"Ctrl+Fin"_s, u"Page suiv."_s})
        QTest::newRow(qPrintable(m)) << m;
}

void TestImages::aideParleDe()
{
    QFETCH(QString, mot);
    QTextDocument document;
    document.setHtml(QString::fromUtf8(contenu(donnees(u"Paironde.hlp"_s))));
    // Searches the text as displayed: tags and attributes do not count, entities are decoded, and
    // a phrase partly in bold still matches. Blocks are separated by line breaks, so a phrase must
    // lie within one.
    QVERIFY(document.toPlainText().contains(mot));
}

void TestImages::aideSansLienExterne()
{
    const QByteArray fichier = contenu(donnees(u"Paironde.hlp"_s));
    // Looked for in the raw bytes, so an address written as plain text fails too.
    QVERIFY(!fichier.contains("http"));
    QTextDocument document;
    document.setHtml(QString::fromUtf8(fichier));

    // Every link leads to an anchor of the same page.
    QSet<QString> ancres;
    // Links and anchors are gathered over the whole page before any is checked, as a link may lead
    // to an anchor further down.
    QStringList liens;
    for (QTextBlock b = document.begin(); b != document.end(); b = b.next()) {
        // A block is cut into fragments of uniform format, which is where both anchor names and
        // link targets are kept.
        for (auto f = b.begin(); !f.atEnd(); ++f) {
            const QTextCharFormat format = f.fragment().charFormat();
            for (const QString &a : format.anchorNames())
                ancres.insert(a);
            if (!format.anchorHref().isEmpty())
                liens << format.anchorHref();
        }
    }
    // Without a link, the loop below would pass having checked nothing.
    QVERIFY(!liens.isEmpty());
    for (const QString &lien : std::as_const(liens)) {
        QVERIFY2(lien.startsWith(u'#'), qPrintable(lien));
        // mid(1) drops the leading # to get the bare anchor name.
        QVERIFY2(ancres.contains(lien.mid(1)), qPrintable(lien));
    }
}

void TestImages::iconesDuTheme_data()
{
    QTest::addColumn<int>("cote");
    for (const int c : {16, 22, 24, 32, 48, 64, 128, 256})
        QTest::newRow(qPrintable(QString::number(c))) << c;
}

void TestImages::iconesDuTheme()
{
    QFETCH(int, cote);
    // Both %1 marks take the same number, so 48 reads from the 48x48 folder.
    QImageReader lecteur(theme(u"%1x%1"_s.arg(cote), "png"));
    QCOMPARE(lecteur.format(), QByteArray("png"));
    const QImage image = lecteur.read().convertToFormat(QImage::Format_ARGB32);
    QCOMPARE(image.size(), QSize(cote, cote));
    // The same drawing as the window icon, compared at the smaller of the two sizes.
    const int commun = std::min(cote, 64);
    const auto ramener = [commun](const QImage &i) {
        return i.scaled(commun, commun, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    };
    const double ecart = ecartMoyen(ramener(image), ramener(charger(u"Paironde@2x.png"_s)));
    QVERIFY2(ecart < 8, qPrintable(QString::number(ecart)));
}

void TestImages::iconeVectorielle()
{
    const QByteArray texte = contenu(theme(u"scalable"_s, "svg"));
    // This reader only checks the document; dessinerSvg parses the text again from the start.
    QXmlStreamReader xml(texte);
    QVERIFY(xml.readNextStartElement());
    QCOMPARE(xml.name(), u"svg");
    QCOMPARE(xml.namespaceUri(), u"http://www.w3.org/2000/svg");
    QVERIFY(xml.attributes().hasAttribute(u"viewBox"_s));
    // The loop also stops at the first error, and one near the end of the text only shows once
    // everything before it has been read.
    while (!xml.atEnd())
        xml.readNext();
    QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));

    // Drawn, it is the same picture as the largest PNG of the theme.
    const QImage png = QImage(theme(u"256x256"_s, "png")).convertToFormat(QImage::Format_ARGB32);
    // Drawn straight at 256, the size of the PNG, so nothing is resized and the limit can be 4
    // where the resized icons have 8.
    const double ecart = ecartMoyen(dessinerSvg(texte, 256), png);
    QVERIFY2(ecart < 4, qPrintable(QString::number(ecart)));
}

// QTextDocument works with fonts and needs a GUI application, which this main creates.
QTEST_MAIN(TestImages)
#include "tst_images.moc"
