// The pairs of a board, as a player who knows it finds them.
#pragma once

#include "game/regles/partie.h"

#include <QList>
#include <utility>

// The partner of card c on the board of `partie`.
inline int partenaire(const Partie &partie, int c)
{
    for (int k = 0; k < NbCartes; ++k)
        if (k != c && partie.PaireCarte(k) == partie.PaireCarte(c))
            return k;
    return -1;
}

// The pairs still on the board, each as a card and its partner, in the order of their first card:
// the order a player who knows the board plays them in.
inline QList<std::pair<int, int>> pairesRestantes(const Partie &partie)
{
    QList<std::pair<int, int>> paires;
    for (int c = 0; c < NbCartes; ++c) {
        const int p = partenaire(partie, c);
        if (partie.surPlateau(c) && c < p)
            paires.append({c, p});
    }
    return paires;
}
