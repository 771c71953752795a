// The rules of a game of pairs: the deal, turning cards, pairs and the win.
#pragma once

#include "plateforme/hasard.h"

#include <QtGlobal>
#include <array>
#include <functional>

inline constexpr int NbCartes = 40;
inline constexpr int NbPairesParPartie = NbCartes / 2;
// The previously turned card before the first turn of a game.
inline constexpr qint16 AucuneCarte = -1;

// What one completed turn did, in the order the board must show it.
struct Tour
{
    bool compte = false;         // false: the card was the one turned last, nothing happens
    bool paire = false;          // the card matched the one turned before it
    qint16 precedente = AucuneCarte; // the card to turn face down again (or to take off with the pair)
};

class Partie
{
public:
    // Pair number of each card; index 40 exists and is never written.
    std::array<qint16, NbCartes + 1> PaireCarte{};
    qint16 CarteRetournee = AucuneCarte;
    qint16 NbPaires = 0;
    // Wide enough never to wrap: the count of a long session only ever rises.
    qint64 NbCoups = 0;

    // Deals a new board by drawing a card index for every pair number, twice,
    // and drawing again while the index is taken. `placer` hears of each
    // placement in the order of the deal.
    void distribuer(Hasard &hasard, const std::function<void(int carte, int paire)> &placer);

    // A press or release on the card turned last does nothing.
    bool repond(int carte) const { return carte != CarteRetournee; }

    // Completes the turn of `carte` (after its face has been shown) and
    // says what the board must do.
    Tour retourner(int carte);

    bool surPlateau(int carte) const { return m_surPlateau[carte]; }
    // Every card comes back, as a new game puts them back.
    void remettreCartes() { m_surPlateau.fill(true); }

    static bool estGagnant(int score) { return score == NbPairesParPartie; }

private:
    std::array<bool, NbCartes> m_surPlateau = [] {
        std::array<bool, NbCartes> a{};
        a.fill(true);
        return a;
    }();
};
