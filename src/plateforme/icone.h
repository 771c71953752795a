// A reader of the program's own icons in their common form, far quicker than Qt's.
#pragma once

#include <QByteArrayView>
#include <QImage>

namespace icone {

// The picture of an icon file holding one uncompressed image of 1, 4 or 8 bits a pixel with its
// full palette and its transparency mask, at most 256 pixels a side, as Qt's reader gives it
// (premultiplied ARGB, transparent pixels all zero). A null image for any other file, well
// formed or not, and for anything odd in this one: the caller then asks Qt's reader.
QImage lire(QByteArrayView octets);

} // namespace icone
