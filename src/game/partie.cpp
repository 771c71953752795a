// The rules of a game of pairs.
#include "game/partie.h"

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
            PaireCarte[a] = static_cast<qint16>(p);
            placer(a, p);
        }
    }
    NbPaires = 0;
    // A new game starts with no card turned: the first turn only shows its card.
    CarteRetournee = AucuneCarte;
}

Tour Partie::retourner(int carte)
{
    Tour t;
    if (!repond(carte))
        return t;
    t.compte = true;
    t.precedente = CarteRetournee;
    if (CarteRetournee != AucuneCarte && PaireCarte[carte] == PaireCarte[CarteRetournee]) {
        t.paire = true;
        ++NbPaires;
        m_surPlateau[carte] = false;
        m_surPlateau[CarteRetournee] = false;
    }
    CarteRetournee = static_cast<qint16>(carte);
    ++NbCoups;
    return t;
}
