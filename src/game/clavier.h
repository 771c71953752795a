// Moving about the board by keys: where the focus goes, in the board's reading order (row by row,
// left to right).
#pragma once

#include <functional>

namespace clavier {

enum class Direction { Droite, Gauche, Haut, Bas };

// Whether a card is still on the board, as the window shows it.
using SurPlateau = std::function<bool(int carte)>;

// The first card on the board in reading order; -1 when the board is empty.
int premiere(const SurPlateau &surPlateau);

// The card an arrow key takes the focus to from `depuis`: the next or previous card in reading
// order for Right and Left, and for Up and Down the card in the nearest row above or below that
// holds one, in the closest column (the left one of two as close). `depuis` itself at the ends.
int voisine(int depuis, Direction direction, const SurPlateau &surPlateau);

// Where the focus goes when `carte` leaves the board: the next card in reading order, else the
// previous one; -1 when none is left.
int remplacante(int carte, const SurPlateau &surPlateau);

} // namespace clavier
