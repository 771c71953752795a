// Moving about the board by keys.
#include "game/clavier.h"

#include "game/geometrie.h"

#include <cstdlib>

namespace clavier {

namespace {

// Treats the grid as one line of places, row * NbColonnes + column, so that Left, Right, the first
// card and a replacement are the same scan with another start and step. Up and Down search the
// grid row by row instead. Nothing is kept between calls: `surPlateau` alone decides which cards
// count.
constexpr int NbRangees = static_cast<int>(geometrie::Rangees.size());
constexpr int NbColonnes = static_cast<int>(geometrie::Colonnes.size());

int aLaPlace(int rang)
{
    return geometrie::IndexCartes[rang / NbColonnes][rang % NbColonnes];
}

int rangDe(int carte)
{
    const geometrie::Case k = geometrie::caseDeCarte(carte);
    return k.rangee * NbColonnes + k.colonne;
}

// The first card on the board from place `rang` on, a step of `pas` at a time; -1 when none.
int chercher(int rang, int pas, const SurPlateau &surPlateau)
{
    // A start off either end, such as -1 from the first place, skips the loop, so callers step by
    // one unchecked.
    for (; rang >= 0 && rang < NbRangees * NbColonnes; rang += pas)
        if (surPlateau(aLaPlace(rang)))
            return aLaPlace(rang);
    return -1;
}

} // namespace

int premiere(const SurPlateau &surPlateau)
{
    return chercher(0, 1, surPlateau);
}

int voisine(int depuis, Direction direction, const SurPlateau &surPlateau)
{
    int trouvee = -1;
    switch (direction) {
    case Direction::Droite:
        trouvee = chercher(rangDe(depuis) + 1, 1, surPlateau);
        break;
    case Direction::Gauche:
        trouvee = chercher(rangDe(depuis) - 1, -1, surPlateau);
        break;
    case Direction::Haut:
    case Direction::Bas: {
        const geometrie::Case k = geometrie::caseDeCarte(depuis);
        const int pas = direction == Direction::Haut ? -1 : 1;
        // `trouvee` is tested only between rows, so a row is compared whole before it ends the
        // search.
        for (int r = k.rangee + pas; r >= 0 && r < NbRangees && trouvee < 0; r += pas) {
            int ecart = NbColonnes;
            for (int c = 0; c < NbColonnes; ++c) {
                const int carte = geometrie::IndexCartes[r][c];
                // Strictly less: from column 2 with cards in 1 and 3, column 1 sets `ecart` to 1
                // and column 3 fails 1 < 1.
                if (surPlateau(carte) && std::abs(c - k.colonne) < ecart) {
                    ecart = std::abs(c - k.colonne);
                    trouvee = carte;
                }
            }
        }
        break;
    }
    }
    return trouvee < 0 ? depuis : trouvee;
}

int remplacante(int carte, const SurPlateau &surPlateau)
{
    // Both scans start beside `carte`, so it is never returned even if `surPlateau` still counts
    // it.
    const int suivante = chercher(rangDe(carte) + 1, 1, surPlateau);
    return suivante >= 0 ? suivante : chercher(rangDe(carte) - 1, -1, surPlateau);
}

} // namespace clavier
