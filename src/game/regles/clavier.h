// Moving about the board by keys: where the focus goes, in the board's reading order (row by row,
// left to right).
#pragma once

#include <functional>

namespace clavier {

// The arrows; Home and End within the row; Ctrl+Home and Ctrl+End over the whole board; Page Up
// and Page Down to the top and bottom rows.
enum class Direction {
    Droite,
    Gauche,
    Haut,
    Bas,
    DebutRangee,
    FinRangee,
    Premiere,
    Derniere,
    PageHaut,
    PageBas
};

// Whether a card is still on the board, as the window shows it.
using SurPlateau = std::function<bool(int carte)>;

// The first card on the board in reading order; -1 when the board is empty.
int premiere(const SurPlateau &surPlateau);

// The card a key takes the focus to from `depuis`: the next or previous card in reading order for
// Right and Left, and for Up and Down the card in the nearest row above or below that holds one,
// in the closest column (the left one of two as close). Home and End give the first and last card
// of the row, Ctrl+Home and Ctrl+End those of the board, Page Up and Page Down the card in the
// topmost and bottommost row that holds one, in the closest column as for Up and Down. `depuis`
// itself at the ends.
int voisine(int depuis, Direction direction, const SurPlateau &surPlateau);

// Where the focus goes when `carte` leaves the board: the next card in reading order, else the
// previous one; -1 when none is left.
int remplacante(int carte, const SurPlateau &surPlateau);

// The first card `retenue` keeps after `depuis` in reading order, going on from the top after the
// last place, `depuis` itself last; from the first place when `depuis` is -1; -1 when it keeps
// none.
int apres(int depuis, const SurPlateau &retenue);

} // namespace clavier
