// Layout unit of the window design: 15 twips to a device-independent pixel.
#pragma once

#include <QRect>
#include <cmath>
#include <string_view>

namespace twips {

inline constexpr int parPixel = 15;

// Places in the design are whole pixels; the About labels slide through
// fractional ones, so the conversion rounds to the nearest pixel.
constexpr int enPixels(double t)
{
    const double p = t / parPixel;
    return static_cast<int>(p < 0 ? p - 0.5 : p + 0.5);
}

constexpr QRect rect(int gauche, int haut, int largeur, int hauteur)
{
    return QRect(enPixels(gauche), enPixels(haut), enPixels(largeur), enPixels(hauteur));
}

// Where a window's design puts one of its controls, by the control's name.
struct Place
{
    std::string_view nom;
    int gauche, haut, largeur, hauteur;
    constexpr QRect enPixels() const { return rect(gauche, haut, largeur, hauteur); }
};

} // namespace twips
