// libFuzzer target of the small icon reader: whatever the bytes, it reads inside them only, and
// a picture it accepts is the one Qt's own reader makes of the same bytes.
//
// Input: the bytes of an icon file.
#include "plateforme/icone.h"

#include <QBuffer>
#include <QImageReader>

#include <cstdio>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *donnees, size_t taille)
{
    // A copy of its own size, so that a read past the end is one the sanitizer sees.
    const QByteArray octets(reinterpret_cast<const char *>(donnees), qsizetype(taille));
    const QImage image = icone::lire(octets);
    if (image.isNull())
        return 0;
    if (image.width() > 256 || image.height() > 256
        || image.format() != QImage::Format_ARGB32_Premultiplied) {
        std::fprintf(stderr, "broken rule: a picture of an unexpected size or format\n");
        std::abort();
    }
    QBuffer tampon;
    tampon.setData(octets);
    tampon.open(QIODevice::ReadOnly);
    QImageReader lecteur(&tampon, "ico");
    if (lecteur.read() != image) {
        std::fprintf(stderr, "broken rule: Qt's reader reads this icon otherwise\n");
        std::abort();
    }
    return 0;
}
