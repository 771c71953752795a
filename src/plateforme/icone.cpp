// Reading the program's own icons.
#include "plateforme/icone.h"

#include <QtEndian>

namespace icone {

namespace {

// Decodes a single-image icon held in memory into a QImage. lire checks the directory, then the
// bitmap header against it, then the room for palette, pixels and mask, and only then reads
// pixels; a failed check returns a null image.
constexpr qsizetype TailleRepertoire = 6 + 16;
constexpr qsizetype TailleEntete = 40;

// Checks no bounds: the caller must first know that the bytes from i on exist.
quint16 u16(QByteArrayView o, qsizetype i)
{
    return qFromLittleEndian<quint16>(o.data() + i);
}

quint32 u32(QByteArrayView o, qsizetype i)
{
    return qFromLittleEndian<quint32>(o.data() + i);
}

} // namespace

QImage lire(QByteArrayView o)
{
    // The directory: one image, its size (0 for 256) and where its bytes lie.
    if (o.size() < TailleRepertoire || u16(o, 0) != 0 || u16(o, 2) != 1 || u16(o, 4) != 1)
        return {};
    const int largeurRepertoire = quint8(o[6]) ? quint8(o[6]) : 256;
    const int hauteurRepertoire = quint8(o[7]) ? quint8(o[7]) : 256;
    // Held in 64 bits so that the sum of two 32-bit fields below cannot overflow.
    const qint64 longueur = u32(o, 14);
    const qint64 debut = u32(o, 18);
    if (debut < TailleRepertoire || longueur < TailleEntete || debut + longueur > o.size())
        return {};
    const QByteArrayView image = o.sliced(debut, longueur);

    // The bitmap header: its height counts the colours and the mask together.
    const qint32 largeur = qint32(u32(image, 0 + 4));
    const qint32 hauteurDouble = qint32(u32(image, 8));
    const int plans = u16(image, 12);
    const int bits = u16(image, 14);
    const quint32 compression = u32(image, 16);
    const quint32 couleursDites = u32(image, 32);
    // Matching the directory also bounds both sides to 1..256 and turns away negative heights. A
    // 32-pixel icon must say 64 here.
    if (u32(image, 0) != TailleEntete || plans != 1 || compression != 0
        || (bits != 1 && bits != 4 && bits != 8) || largeur != largeurRepertoire
        || hauteurDouble != 2 * hauteurRepertoire)
        return {};
    // A full palette, counted alike in the directory and in the header, if at all.
    const qint64 couleurs = qint64(1) << bits;
    const int couleursRepertoire = quint8(o[8]);
    const int plansRepertoire = u16(o, 10);
    const int bitsRepertoire = u16(o, 12);
    if ((couleursDites != 0 && couleursDites != couleurs)
        || (couleursRepertoire != 0 && couleursRepertoire != couleurs) || plansRepertoire > 1
        || (bitsRepertoire != 0 && bitsRepertoire != bits))
        return {};
    const int hauteur = hauteurRepertoire;

    // Rows are padded to four bytes and run from the bottom up.
    const qint64 palette = TailleEntete;
    // For 20 pixels at 4 bits: 80 bits round up to 96, so 12 bytes; the mask's 20 bits take 4.
    const qint64 ligne = (qint64(largeur) * bits + 31) / 32 * 4;
    const qint64 ligneMasque = (qint64(largeur) + 31) / 32 * 4;
    const qint64 pixels = palette + 4 * couleurs;
    const qint64 masque = pixels + ligne * hauteur;
    if (masque + ligneMasque * hauteur > image.size())
        return {};

    QImage resultat(largeur, hauteur, QImage::Format_ARGB32_Premultiplied);
    if (resultat.isNull())
        return {};
    const auto *d = reinterpret_cast<const uchar *>(image.data());
    const int parOctet = 8 / bits;
    const int valeurs = (1 << bits) - 1;
    for (int y = 0; y < hauteur; ++y) {
        // Row 0 of the result is the last one stored.
        const uchar *source = d + pixels + ligne * (hauteur - 1 - y);
        const uchar *trous = d + masque + ligneMasque * (hauteur - 1 - y);
        auto *cible = reinterpret_cast<QRgb *>(resultat.scanLine(y));
        for (int x = 0; x < largeur; ++x) {
            // A set mask bit means transparent; the leftmost pixel is the highest bit.
            if (trous[x / 8] >> (7 - x % 8) & 1) {
                cible[x] = 0;
                continue;
            }
            // The shift binds before the mask. At 4 bits, x = 4 takes the high half of byte 2 and
            // x = 5 the low half. An index never exceeds valeurs, so it stays inside the full
            // palette.
            const int indice
                = source[x / parOctet] >> ((parOctet - 1 - x % parOctet) * bits) & valeurs;
            const uchar *c = d + palette + 4 * indice;
            // Palette entries are stored blue, green, red. qRgb sets full alpha, so the
            // premultiplied value is the plain colour.
            cible[x] = qRgb(c[2], c[1], c[0]);
        }
    }
    return resultat;
}

} // namespace icone
