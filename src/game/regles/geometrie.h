// Where every control of the main window stands, in twips, as the window was designed.
#pragma once

#include "socle/twips.h"

#include <array>

namespace geometrie {

inline constexpr int LargeurClient = 8055;
inline constexpr int HauteurClient = 4860;
inline constexpr int GaucheEcran = 975;
inline constexpr int HautEcran = 1650;

inline constexpr std::array<twips::Place, 11> Controles{{
    {"Option2", 6180, 150, 870, 345},
    {"Option1", 7155, 135, 885, 405},
    {"Pause", 6630, 630, 1005, 435},
    {"BoutonAide", 3405, 3780, 975, 495},
    {"BoutonNouvPartie", 1185, 3765, 1335, 495},
    {"EtatAffichage(0)", 0, 4455, 6150, 405},
    {"EtatAffichage(1)", 6090, 4455, 1950, 390},
    {"Label1", 7680, 1185, 420, 435},
    {"AfficheSco", 6540, 1140, 1080, 465},
    {"temps", 6540, 2625, 1305, 495},
    {"Coup", 6570, 1815, 1425, 495},
}};

// The board: eight columns, five rows, a fixed card index at every place.
inline constexpr std::array<int, 8> Colonnes{120, 840, 1560, 2280, 3000, 3720, 4440, 5160};
inline constexpr std::array<int, 5> Rangees{240, 960, 1680, 2400, 3120};
inline constexpr int TailleCarte = 495;
inline constexpr std::array<std::array<int, 8>, 5> IndexCartes{{
    {38, 28, 27, 26, 15, 12, 30, 35},
    {0, 1, 4, 11, 14, 13, 31, 36},
    {7, 8, 2, 21, 17, 22, 32, 37},
    {25, 3, 10, 9, 6, 18, 33, 29},
    {24, 5, 20, 23, 16, 19, 34, 39},
}};

struct Case
{
    int rangee, colonne;
};

constexpr Case caseDeCarte(int carte)
{
    for (int r = 0; r < 5; ++r)
        for (int c = 0; c < 8; ++c)
            if (IndexCartes[r][c] == carte)
                return {r, c};
    return {-1, -1};
}

constexpr twips::Place placeDeCarte(int carte)
{
    const Case k = caseDeCarte(carte);
    // Card 26 was placed by hand, 15 twips left of its column.
    const int gauche = carte == 26 ? 2265 : Colonnes[k.colonne];
    return {"Carte", gauche, Rangees[k.rangee], TailleCarte, TailleCarte};
}

} // namespace geometrie
