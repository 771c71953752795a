// Writers for the files the game reads: 16-colour icons and bitmaps, 24-bit bitmaps, PCM sound.
#include "formats.h"

#include <algorithm>
#include <map>
#include <string_view>

namespace formats {
namespace {

// Every multi-byte field of these formats is little-endian.
class Sortie
{
public:
    // Keeps the low byte only, which lets mot() pass its value unmasked.
    void octet(std::uint32_t v) { donnees.append(char(v & 0xff)); }
    // Low byte first: 0x1234 is written as 34 12.
    void mot(std::uint32_t v)
    {
        octet(v);
        octet(v >> 8);
    }
    void motDouble(std::uint32_t v)
    {
        mot(v & 0xffff);
        mot(v >> 16);
    }
    void texte(std::string_view t) { donnees.append(t.data(), qsizetype(t.size())); }
    // Pads what was written since `debut` to whole 32-bit words.
    void completerLigne(qsizetype debut)
    {
        // Counted from the start of the row, not of the file: pixel data can begin at an offset
        // such as 54, which is not a multiple of 4. A row of 5 bytes gets 3 zeros.
        while ((donnees.size() - debut) % 4 != 0)
            octet(0);
    }

    QByteArray donnees;
};

// Squared distance between two colours, ignoring alpha. It ranks colours as the true distance
// would, without a root, and is at most 3 * 255 * 255 = 195075.
int ecart(QRgb a, QRgb b)
{
    const int r = qRed(a) - qRed(b);
    const int v = qGreen(a) - qGreen(b);
    const int bl = qBlue(a) - qBlue(b);
    return r * r + v * v + bl * bl;
}

// The palette must hold at least one colour. On a tie the lowest index wins, because the
// comparison is strict.
std::uint8_t plusProche(QRgb couleur, const std::vector<QRgb> &palette)
{
    std::size_t meilleur = 0;
    for (std::size_t i = 1; i < palette.size(); ++i) {
        if (ecart(couleur, palette[i]) < ecart(couleur, palette[meilleur]))
            meilleur = i;
    }
    return std::uint8_t(meilleur);
}

// Rows of a Windows bitmap are padded to whole 32-bit words.
int octetsParLigne(int largeur, int bits) { return (largeur * bits + 31) / 32 * 4; }

// The declared height is separate from the size because an icon declares twice its real height.
// Callers count this header as 40 bytes in their own offsets.
void enteteBitmap(Sortie &s, QSize taille, int hauteurDeclaree, int bits, int tailleImage,
                  int couleurs)
{
    s.motDouble(40);
    s.motDouble(taille.width());
    s.motDouble(hauteurDeclaree);
    s.mot(1);
    s.mot(bits);
    s.motDouble(0); // BI_RGB
    s.motDouble(tailleImage);
    s.motDouble(3780); // 96 dpi
    s.motDouble(3780);
    // Zero for 24-bit images, which carry no palette.
    s.motDouble(couleurs);
    s.motDouble(0);
}

// Writes 16 entries however short the palette is, since callers reserve 16 * 4 bytes for it.
// Entries are blue, green, red and a reserved zero.
void palette16(Sortie &s, const std::vector<QRgb> &palette)
{
    for (int i = 0; i < 16; ++i) {
        const QRgb c = i < int(palette.size()) ? palette[i] : qRgb(0, 0, 0);
        s.octet(qBlue(c));
        s.octet(qGreen(c));
        s.octet(qRed(c));
        s.octet(0);
    }
}

// Bottom row first, two pixels a byte, high nibble on the left.
void pixels4Bits(Sortie &s, const Image16 &image)
{
    const int w = image.taille.width();
    for (int y = image.taille.height() - 1; y >= 0; --y) {
        const qsizetype debut = s.donnees.size();
        for (int x = 0; x < w; x += 2) {
            const int gauche = image.indices[y * w + x];
            // An odd width leaves the last low nibble without a pixel, and it is filled with 0.
            const int droite = x + 1 < w ? image.indices[y * w + x + 1] : 0;
            // Indices must stay below 16: 3 and 10 pack into 0x3A.
            s.octet(gauche << 4 | droite);
        }
        s.completerLigne(debut);
    }
}

} // namespace

// Counts the opaque colours, chooses a palette from them, then maps the pixels in a second pass.
// Both passes must use the same alpha threshold, or a transparent pixel could appear without black
// having been reserved at index 0.
Image16 reduire16(const QImage &source)
{
    const QImage image = source.convertToFormat(QImage::Format_ARGB32);
    Image16 resultat;
    resultat.taille = image.size();

    // The map iterates in colour order, so ties in the choice below resolve the same way on each
    // run.
    std::map<QRgb, long long> effectifs;
    bool transparence = false;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = image.pixel(x, y);
            if (qAlpha(p) < 128)
                transparence = true;
            else
                ++effectifs[p | 0xff000000];
        }
    }

    // Greedy choice: each new colour is the one that the palette so far renders worst,
    // weighted by how many pixels have it, so large flat areas keep their exact colour.
    std::vector<QRgb> couleurs;
    std::vector<long long> poids;
    for (const auto &[c, n] : effectifs) {
        couleurs.push_back(c);
        poids.push_back(n);
    }
    // Starts one above the largest possible ecart(), so that with an empty palette the first pick
    // is simply the most frequent colour.
    std::vector<long long> manque(couleurs.size(), 3 * 255 * 255 + 1);
    // Keeps manque[i] equal to the squared distance from colour i to its nearest palette entry; it
    // becomes 0 once the colour itself is in.
    auto ajouter = [&](QRgb c) {
        resultat.palette.push_back(c);
        for (std::size_t i = 0; i < couleurs.size(); ++i)
            manque[i] = std::min<long long>(manque[i], ecart(couleurs[i], c));
    };
    // Windows draws a masked pixel as screen AND 1 XOR colour, so its colour must be black.
    if (transparence)
        ajouter(qRgb(0, 0, 0));
    while (resultat.palette.size() < 16) {
        long long meilleurScore = 0;
        std::size_t meilleur = couleurs.size();
        for (std::size_t i = 0; i < couleurs.size(); ++i) {
            // 500 pixels at squared distance 100 score 50000 and win over 4 pixels at 10000, which
            // score 40000.
            const long long score = poids[i] * manque[i];
            if (score > meilleurScore) {
                meilleurScore = score;
                meilleur = i;
            }
        }
        // Every remaining score is 0, so all colours are already exact and the palette may stay
        // shorter than 16.
        if (meilleur == couleurs.size())
            break;
        ajouter(couleurs[meilleur]);
    }
    // Reached with an empty palette when the picture has no pixels; the palette is thus never
    // empty.
    if (resultat.palette.empty())
        resultat.palette.push_back(qRgb(0, 0, 0));

    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = image.pixel(x, y);
            const bool cache = qAlpha(p) < 128;
            resultat.transparent.push_back(cache);
            resultat.indices.push_back(cache ? 0 : plusProche(p, resultat.palette));
        }
    }
    return resultat;
}

QByteArray icone16(const QImage &image)
{
    const Image16 reduite = reduire16(image);
    const int w = reduite.taille.width();
    const int h = reduite.taille.height();
    // For 32 by 32 pixels: 16 * 32 = 512 bytes of colour and 4 * 32 = 128 of mask, so the resource
    // takes 40 + 64 + 512 + 128 = 744.
    const int tailleCouleurs = octetsParLigne(w, 4) * h;
    const int tailleMasque = octetsParLigne(w, 1) * h;
    const int tailleRessource = 40 + 16 * 4 + tailleCouleurs + tailleMasque;

    Sortie s;
    s.mot(0);
    s.mot(1); // icon, not cursor
    s.mot(1); // one image
    // Width and height have one byte each in the directory entry.
    s.octet(w);
    s.octet(h);
    s.octet(16);
    s.octet(0);
    s.mot(1);
    s.mot(4);
    s.motDouble(tailleRessource);
    // The image data starts right after the 6-byte directory and its single 16-byte entry.
    s.motDouble(6 + 16);

    // An icon's header counts the colour image and the mask together, hence twice the height.
    enteteBitmap(s, reduite.taille, 2 * h, 4, tailleCouleurs + tailleMasque, 16);
    palette16(s, reduite.palette);
    pixels4Bits(s, reduite);
    // The mask follows the colour rows, also bottom row first, with a set bit for a transparent
    // pixel.
    for (int y = h - 1; y >= 0; --y) {
        const qsizetype debut = s.donnees.size();
        for (int x = 0; x < w; x += 8) {
            int bits = 0;
            for (int i = 0; i < 8; ++i) {
                // The leftmost pixel takes the highest bit, so i = 2 sets 0x20. The test on w
                // leaves the bits past the right edge clear.
                if (x + i < w && reduite.transparent[y * w + x + i])
                    bits |= 0x80 >> i;
            }
            s.octet(bits);
        }
        s.completerLigne(debut);
    }
    return s.donnees;
}

// There is no mask here, so transparent pixels show as black, their palette index being 0.
QByteArray bitmap16(const QImage &image)
{
    const Image16 reduite = reduire16(image);
    const int tailleImage = octetsParLigne(reduite.taille.width(), 4) * reduite.taille.height();
    const int debut = 14 + 40 + 16 * 4;

    Sortie s;
    s.texte("BM");
    s.motDouble(debut + tailleImage);
    s.motDouble(0);
    s.motDouble(debut);
    enteteBitmap(s, reduite.taille, reduite.taille.height(), 4, tailleImage, 16);
    palette16(s, reduite.palette);
    pixels4Bits(s, reduite);
    return s.donnees;
}

QByteArray bitmap24(const QImage &source)
{
    const QImage image = source.convertToFormat(QImage::Format_RGB32);
    const int tailleImage = octetsParLigne(image.width(), 24) * image.height();
    const int debut = 14 + 40;

    Sortie s;
    s.texte("BM");
    s.motDouble(debut + tailleImage);
    s.motDouble(0);
    s.motDouble(debut);
    enteteBitmap(s, image.size(), image.height(), 24, tailleImage, 0);
    for (int y = image.height() - 1; y >= 0; --y) {
        // Within the loop this name means the start of the row, hiding the file offset declared
        // above. Ten pixels take 30 bytes and get 2 of padding.
        const qsizetype debut = s.donnees.size();
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = image.pixel(x, y);
            s.octet(qBlue(p));
            s.octet(qGreen(p));
            s.octet(qRed(p));
        }
        s.completerLigne(debut);
    }
    return s.donnees;
}

QByteArray wav(std::span<const std::int16_t> echantillons, int frequence)
{
    const std::uint32_t tailleDonnees = std::uint32_t(echantillons.size() * 2);
    Sortie s;
    s.texte("RIFF");
    // The RIFF size leaves out its own 8-byte header: it covers the WAVE tag, the format chunk and
    // the data chunk, or 36 plus the sample bytes.
    s.motDouble(4 + (8 + 16) + (8 + tailleDonnees));
    s.texte("WAVE");
    s.texte("fmt ");
    s.motDouble(16);
    s.mot(1); // PCM
    s.mot(1); // mono
    s.motDouble(frequence);
    // Bytes per second, at two bytes a sample: 88200 for 44100 Hz. The next field is the size of
    // one sample frame.
    s.motDouble(frequence * 2);
    s.mot(2);
    s.mot(16);
    s.texte("data");
    s.motDouble(tailleDonnees);
    // The unsigned cast keeps the two's complement bits, so -2 is written as FE FF.
    for (const std::int16_t e : echantillons)
        s.mot(std::uint16_t(e));
    return s.donnees;
}

} // namespace formats
