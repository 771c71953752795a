// The designs of the card faces, the card back, the window icon and the About window pictures.
#pragma once

#include "dessin.h"

#include <array>

namespace motifs {

// Icons and faces are designed on a 32-unit square.
inline constexpr QSizeF carre{32, 32};
inline constexpr QSizeF tailleEventail{113, 146};

// File names without extension, in pair order: pair p shows face p - 1.
inline constexpr std::array<const char *, 20> nomsFaces = {
    "Jaune", "Noir",    "Bleu",    "Rougef", "Vertf",    "Violetf", "Bleum",
    "Bleuf", "Gris",    "Grisc",   "Rouge",  "Vert",     "Noirble", "VertBla",
    "Vertrou", "Noirr", "Noirblan", "Marjau", "ViolGri", "Vertfj"};

// A whole face, edge to edge: its colours follow its name, and each face has a shape of
// its own so that the pairs can be told apart without seeing colours.
dessin::Dessin face(int indice);

// The card back; pressed, it is darker and sunk by one unit.
dessin::Dessin dos(bool enfonce);

// Two overlapping cards, a back and a face: the program's icon.
dessin::Dessin icone();

// The two small pictures of the About window: a face card and a back card.
dessin::Dessin apropos1();
dessin::Dessin apropos2();

// The About window's picture: a fan of cards, in tailleEventail units.
dessin::Dessin eventail();

} // namespace motifs
