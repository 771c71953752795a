// The paving-stone texture behind the main window.
#include "paves.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <vector>

namespace paves {
namespace {

// A fixed pseudo-random sequence: the texture must come out the same on every run.
class Tirage
{
public:
    explicit Tirage(std::uint64_t graine) : etat(graine) {}
    // SplitMix64: the state moves on by a fixed odd step and the shifts and multiplications mix a
    // copy of it, so the seed alone decides the whole sequence.
    std::uint64_t suivant()
    {
        std::uint64_t z = (etat += 0x9e3779b97f4a7c15ull);
        z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
        z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
        return z ^ (z >> 31);
    }
    // The top 53 bits fill a double's precision exactly, which gives a factor from 0 up to but not
    // including 1.
    double entre(double a, double b) { return a + (b - a) * double(suivant() >> 11) / 0x1p53; }

private:
    std::uint64_t etat;
};

// Builds a new generator for each point, so the value depends on the coordinates and seed alone,
// not on the order of calls; adjoining noise cells thus agree on their shared corners.
double hachage(std::int64_t x, std::int64_t y, std::uint64_t graine)
{
    Tirage t(graine ^ std::uint64_t(x) * 0x8da6b343ull ^ std::uint64_t(y) * 0xd8163841ull);
    return t.entre(0, 1);
}

// Smooth value noise in [0, 1), one lattice point per unit.
double bruit(double x, double y, std::uint64_t graine)
{
    const double fx = std::floor(x), fy = std::floor(y);
    const auto ix = std::int64_t(fx), iy = std::int64_t(fy);
    // The slope is zero at 0 and 1, which hides creases along the lattice lines.
    const auto lisse = [](double t) { return t * t * (3 - 2 * t); };
    const double tx = lisse(x - fx), ty = lisse(y - fy);
    const double haut = std::lerp(hachage(ix, iy, graine), hachage(ix + 1, iy, graine), tx);
    const double bas = std::lerp(hachage(ix, iy + 1, graine), hachage(ix + 1, iy + 1, graine), tx);
    return std::lerp(haut, bas, ty);
}

constexpr double hauteurRangee = 37;
constexpr double debutRangees = -7;
constexpr double demiJoint = 2;
constexpr double rayonCoin = 6;
constexpr double profondeurBiseau = 3.5;

struct Pave
{
    // Bounds of the whole cell: half a joint on each side is still to be taken off.
    double gauche, droite;
    double teinte;
};

using Rangee = std::vector<Pave>;

std::vector<Rangee> poser()
{
    // The layout hangs on the order of the draws: one more or one fewer changes every stone after
    // it.
    Tirage t(20240517);
    std::vector<Rangee> rangees;
    for (double haut = debutRangees; haut < taille.height(); haut += hauteurRangee) {
        Rangee r;
        // Starting left of the image staggers the joints and leaves no gap at the left edge.
        double x = t.entre(-70, -10);
        while (x < taille.width()) {
            const double largeur = t.entre(46, 82);
            r.push_back({x, x + largeur, t.entre(178, 204)});
            x += largeur;
        }
        rangees.push_back(r);
    }
    return rangees;
}

// Signed distance to a rounded rectangle centred on the origin: negative inside.
double distanceArrondi(double x, double y, double demiLargeur, double demiHauteur)
{
    // Offsets from the rectangle that holds the corner centres. With half sizes 30 and 16.5, the
    // centre gives -24 and -10.5, hence a distance of -10.5 - 6 = -16.5.
    const double qx = std::abs(x) - (demiLargeur - rayonCoin);
    const double qy = std::abs(y) - (demiHauteur - rayonCoin);
    const double exterieur = std::hypot(std::max(qx, 0.0), std::max(qy, 0.0));
    return exterieur + std::min(std::max(qx, qy), 0.0) - rayonCoin;
}

} // namespace

QImage texture(int echelle)
{
    const std::vector<Rangee> rangees = poser();
    QImage image(taille * echelle, QImage::Format_RGB32);
    const double pixel = 1.0 / echelle;
    for (int py = 0; py < image.height(); ++py) {
        auto *ligne = reinterpret_cast<QRgb *>(image.scanLine(py));
        for (int px = 0; px < image.width(); ++px) {
            const double x = (px + 0.5) * pixel, y = (py + 0.5) * pixel;
            // For y = 40.5, 47.5 / 37 gives row 1, whose top is at 30.
            const auto n = std::size_t(std::floor((y - debutRangees) / hauteurRangee));
            const Rangee &r = rangees[std::min(n, rangees.size() - 1)];
            // Dereferenced unchecked below: poser() carries each row to the right edge or beyond,
            // so a stone is found.
            const auto pave =
                std::find_if(r.begin(), r.end(), [x](const Pave &p) { return x < p.droite; });
            const double haut = debutRangees + double(n) * hauteurRangee;
            const double cx = (pave->gauche + pave->droite) / 2, cy = haut + hauteurRangee / 2;
            const double dl = (pave->droite - pave->gauche) / 2 - demiJoint;
            const double dh = hauteurRangee / 2 - demiJoint;

            const auto distance = [&](double u, double v) {
                return distanceArrondi(u - cx, v - cy, dl, dh);
            };
            // Worn edges: the outline wanders by about a unit.
            const double d = distance(x, y) + 2.4 * (bruit(x / 6, y / 6, 11) - 0.5);
            // Antialiasing: 1 from half an output pixel inside the outline, 0.5 on it, 0 from half
            // a pixel outside.
            const double couverture = std::clamp(0.5 - d / pixel, 0.0, 1.0);
            // Taken per output pixel, so the grain stays one pixel fine at any scale.
            const double grain = 9 * (hachage(px, py, 77 + echelle) - 0.5);

            // Light comes from the top left: edges facing it are lighter, the others darker.
            double biseau = 0;
            const double profondeur = -d;
            if (profondeur < profondeurBiseau) {
                // Central differences on the unworn outline give the outward direction.
                const double gx = distance(x + 0.5, y) - distance(x - 0.5, y);
                const double gy = distance(x, y + 0.5) - distance(x, y - 0.5);
                const double norme = std::hypot(gx, gy);
                // The differences can cancel out, leaving no direction to divide by.
                if (norme > 0) {
                    // A top left corner gives 1, a top edge about 0.71, a bottom right corner -1.
                    const double face = -(gx + gy) / (norme * std::numbers::sqrt2);
                    biseau = 16 * face * (1 - std::max(profondeur, 0.0) / profondeurBiseau);
                }
            }
            const double pierre =
                pave->teinte + 10 * (bruit(x / 13, y / 13, 23) - 0.5) + grain + biseau;
            const double joint = 148 + 8 * (bruit(x / 3, y / 3, 5) - 0.5) + grain;
            const int g =
                std::clamp(int(std::lround(std::lerp(joint, pierre, couverture))), 0, 255);
            ligne[px] = qRgb(g, g, g);
        }
    }
    return image;
}

} // namespace paves
