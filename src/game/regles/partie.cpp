// The rules of a game of pairs.
#include "game/regles/partie.h"

// Deals pair numbers to card indices, then judges each turn by comparing a card's number with that
// of the card turned before it. distribuer clears the pair count and the last card, nouvellePartie
// the moves and the board, so a full restart needs both.
void Partie::distribuer(Hasard &hasard, const std::function<void(int, int)> &placer)
{
    hasard.reensemencer();
    std::array<bool, NbCartes + 1> CartePrise{};
    for (int p = 1; p <= NbCartes / 2; ++p) {
        for (int fois = 0; fois < 2; ++fois) {
            int a = static_cast<int>(hasard.tirer() * NbCartes);
            while (CartePrise[a])
                a = static_cast<int>(hasard.tirer() * NbCartes);
            CartePrise[a] = true;
            m_PaireCarte[a] = static_cast<qint16>(p);
            placer(a, p);
        }
    }
    m_NbPaires = 0;
    // decisions.md: a deal forgets the card turned last.
    m_CarteRetournee = AucuneCarte;
}

void Partie::nouvellePartie()
{
    m_surPlateau.fill(true);
    // decisions.md: moves start at 0.
    m_NbCoups = 0;
}

Tour Partie::retourner(int carte)
{
    Tour t;
    if (!repond(carte))
        return t;
    t.compte = true;
    // Saved before m_CarteRetournee is overwritten below, or the board would get the new card
    // back.
    t.precedente = m_CarteRetournee;
    // The test against AucuneCarte comes first, as -1 is no valid index.
    if (m_CarteRetournee != AucuneCarte && m_PaireCarte[carte] == m_PaireCarte[m_CarteRetournee]) {
        t.paire = true;
        ++m_NbPaires;
    }
    m_CarteRetournee = static_cast<qint16>(carte);
    ++m_NbCoups;
    return t;
}
