// The win sound: a short rising arpeggio ending on a chord.
#include "jingle.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace jingle {
namespace {

constexpr double duree = 1.6;
constexpr double attaque = 0.008;
constexpr double extinction = 0.3;

struct Note
{
    double debut;    // seconds
    double hauteur;  // Hz
    double volume;
};

// C major climbing from C5 to C6, then the chord with a low C under it.
constexpr std::array<Note, 9> notes = {{
    {0.00, 523.25, 1.0},
    {0.11, 659.26, 1.0},
    {0.22, 783.99, 1.0},
    {0.33, 1046.50, 1.0},
    {0.50, 261.63, 0.8},
    {0.50, 523.25, 0.7},
    {0.50, 659.26, 0.7},
    {0.50, 783.99, 0.7},
    {0.50, 1046.50, 0.8},
}};

// A struck, bell-like tone: upper partials fade faster than the fundamental.
double son(const Note &n, double t)
{
    if (t < n.debut)
        return 0;
    const double age = t - n.debut;
    const double montee =
        age < attaque ? 0.5 - 0.5 * std::cos(std::numbers::pi * age / attaque) : 1.0;
    const double w = 2 * std::numbers::pi * n.hauteur * age;
    const double timbre = std::sin(w) * std::exp(-age / 0.45) +
                          0.30 * std::sin(2 * w) * std::exp(-age / 0.18) +
                          0.12 * std::sin(3 * w) * std::exp(-age / 0.10);
    return n.volume * montee * timbre;
}

} // namespace

std::vector<std::int16_t> echantillons()
{
    const auto nombre = std::size_t(duree * frequence);
    std::vector<double> signal(nombre);
    for (std::size_t i = 0; i < nombre; ++i) {
        const double t = double(i) / frequence;
        double s = 0;
        for (const Note &n : notes)
            s += son(n, t);
        // A raised-cosine fade so the sound ends on silence, without a click.
        const double reste = duree - t;
        if (reste < extinction)
            s *= 0.5 - 0.5 * std::cos(std::numbers::pi * reste / extinction);
        signal[i] = s;
    }
    double crete = 0;
    for (const double s : signal)
        crete = std::max(crete, std::abs(s));
    const double gain = std::pow(10.0, -3.0 / 20) * 32767 / crete;
    std::vector<std::int16_t> resultat;
    resultat.reserve(nombre);
    for (const double s : signal)
        resultat.push_back(std::int16_t(std::lround(s * gain)));
    return resultat;
}

} // namespace jingle
