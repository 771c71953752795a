// Moving about the board by keys.
#include "game/regles/clavier.h"

#include "game/regles/geometrie.h"

#include <cstdlib>

namespace clavier {

namespace {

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
    for (; rang >= 0 && rang < NbRangees * NbColonnes; rang += pas)
        if (surPlateau(aLaPlace(rang)))
            return aLaPlace(rang);
    return -1;
}

// The card on the board in row `r` closest to column `colonne`, the left one of two as close; -1
// when the row is empty.
int plusProche(int r, int colonne, const SurPlateau &surPlateau)
{
    int trouvee = -1;
    int ecart = NbColonnes;
    for (int c = 0; c < NbColonnes; ++c) {
        const int carte = geometrie::IndexCartes[r][c];
        if (surPlateau(carte) && std::abs(c - colonne) < ecart) {
            ecart = std::abs(c - colonne);
            trouvee = carte;
        }
    }
    return trouvee;
}

// From row `r` on, a step of `pas` at a time, the first row that holds a card: its card closest
// to column `colonne`; -1 when none.
int rangeeSuivante(int r, int pas, int colonne, const SurPlateau &surPlateau)
{
    for (; r >= 0 && r < NbRangees; r += pas)
        if (const int carte = plusProche(r, colonne, surPlateau); carte >= 0)
            return carte;
    return -1;
}

} // namespace

int premiere(const SurPlateau &surPlateau)
{
    return chercher(0, 1, surPlateau);
}

int voisine(int depuis, Direction direction, const SurPlateau &surPlateau)
{
    const geometrie::Case k = geometrie::caseDeCarte(depuis);
    const int debutRangee = k.rangee * NbColonnes;
    const int finRangee = debutRangee + NbColonnes - 1;
    int trouvee = -1;
    switch (direction) {
    case Direction::Droite:
        trouvee = chercher(rangDe(depuis) + 1, 1, surPlateau);
        break;
    case Direction::Gauche:
        trouvee = chercher(rangDe(depuis) - 1, -1, surPlateau);
        break;
    case Direction::Haut:
        trouvee = rangeeSuivante(k.rangee - 1, -1, k.colonne, surPlateau);
        break;
    case Direction::Bas:
        trouvee = rangeeSuivante(k.rangee + 1, 1, k.colonne, surPlateau);
        break;
    case Direction::DebutRangee:
    case Direction::FinRangee:
        trouvee = direction == Direction::DebutRangee ? chercher(debutRangee, 1, surPlateau)
                                                      : chercher(finRangee, -1, surPlateau);
        // Only the row's own cards.
        if (trouvee >= 0 && geometrie::caseDeCarte(trouvee).rangee != k.rangee)
            trouvee = -1;
        break;
    case Direction::Premiere:
        trouvee = chercher(0, 1, surPlateau);
        break;
    case Direction::Derniere:
        trouvee = chercher(NbRangees * NbColonnes - 1, -1, surPlateau);
        break;
    case Direction::PageHaut:
        trouvee = rangeeSuivante(0, 1, k.colonne, surPlateau);
        break;
    case Direction::PageBas:
        trouvee = rangeeSuivante(NbRangees - 1, -1, k.colonne, surPlateau);
        break;
    }
    return trouvee < 0 ? depuis : trouvee;
}

int remplacante(int carte, const SurPlateau &surPlateau)
{
    const int suivante = chercher(rangDe(carte) + 1, 1, surPlateau);
    return suivante >= 0 ? suivante : chercher(rangDe(carte) - 1, -1, surPlateau);
}

int apres(int depuis, const SurPlateau &retenue)
{
    const int places = NbRangees * NbColonnes;
    const int debut = depuis >= 0 ? rangDe(depuis) + 1 : 0;
    for (int i = 0; i < places; ++i)
        if (const int carte = aLaPlace((debut + i) % places); retenue(carte))
            return carte;
    return -1;
}

} // namespace clavier
