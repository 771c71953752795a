// Writers for the files the game reads: 16-colour icons and bitmaps, 24-bit bitmaps, PCM sound.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QRgb>
#include <QSize>

#include <cstdint>
#include <span>
#include <vector>

namespace formats {

// A picture reduced to a palette of at most 16 opaque colours.
struct Image16
{
    QSize taille;
    std::vector<QRgb> palette;
    std::vector<std::uint8_t> indices; // one per pixel, rows from the top
    std::vector<bool> transparent;     // one per pixel; a transparent pixel has index 0, black
};

// Picks at most 16 colours for `image` and maps every pixel to the nearest one.
// Pixels less than half opaque become transparent.
Image16 reduire16(const QImage &image);

// A Windows icon file holding one 4-bit image of `image` (at most 255 pixels a side) with its mask.
QByteArray icone16(const QImage &image);

// A Windows bitmap file, 4 bits a pixel, uncompressed.
QByteArray bitmap16(const QImage &image);

// A Windows bitmap file, 24 bits a pixel; transparency is dropped.
QByteArray bitmap24(const QImage &image);

// A RIFF WAVE file of 16-bit mono PCM.
QByteArray wav(std::span<const std::int16_t> echantillons, int frequence);

} // namespace formats
