// The rules of a game of pairs: the deal, every card's state, turning cards, pairs and the win.
#pragma once

#include "socle/hasard.h"

#include <QString>
#include <QtGlobal>
#include <array>
#include <functional>

inline constexpr int NbCartes = 40;
inline constexpr int NbPairesParPartie = NbCartes / 2;
// The previously turned card before the first turn of a game.
inline constexpr qint16 AucuneCarte = -1;

// What a card shows, or that it has left the board.
enum class EtatCarte {
    FaceCachee,
    Appuyee, // pressed, its back drawn pushed in
    FaceVisible,
    Retiree
};

// What one completed turn did, in the order the board must show it.
struct Tour
{
    bool compte = false; // false: the card was the one turned last, nothing happens
    bool paire = false; // the card matched the one turned before it
    qint16 precedente
        = AucuneCarte; // the card to turn face down again (or to take off with the pair)
};

// The game's state, read by everyone and changed only by the operations below.
class Partie
{
public:
    // Pair number of each card; index 40 exists and is never written.
    const std::array<qint16, NbCartes + 1> &PaireCarte() const { return m_PaireCarte; }
    qint16 PaireCarte(int carte) const { return m_PaireCarte[carte]; }
    qint16 CarteRetournee() const { return m_CarteRetournee; }
    qint16 NbPaires() const { return m_NbPaires; }
    qint64 NbCoups() const { return m_NbCoups; }
    EtatCarte etat(int carte) const
    {
        return m_surPlateau[carte] ? m_dessus[carte] : EtatCarte::Retiree;
    }
    // What the card's picture shows, on the board or not: a card that has left is still turned
    // with the others, and shows its back again when the next game deals it.
    EtatCarte dessus(int carte) const { return m_dessus[carte]; }
    // Whether the player has turned `carte` since the deal: a card never turned is one whose
    // face the player cannot know, unless the cheat showed it.
    bool dejaRetournee(int carte) const { return m_retournees[carte]; }
    // The face picture file of each pair number, 1 to 20.
    const std::array<QString, NbPairesParPartie + 1> &TableIcones() const { return m_TableIcones; }
    // What a screen reader says a pair number's face shows: the shape, then its colours.
    static QString description(int paire);

    // Deals a new board by drawing a card index for every pair number, twice,
    // and drawing again while the index is taken. `placer` hears of each
    // placement in the order of the deal. The move counter is left as it is.
    void distribuer(Hasard &hasard, const std::function<void(int carte, int paire)> &placer);

    // A new game: every card back on the board face down, and the moves counted from 0 again. Its
    // board is dealt apart, by distribuer, which also runs on its own.
    void nouvellePartie();

    // A press or release on the card turned last does nothing.
    bool repond(int carte) const { return carte != m_CarteRetournee; }

    // A press on a card that answers: its back is drawn pushed in, whatever it showed.
    void appuyer(int carte);

    // Completes the turn of `carte`, which shows its face, and says what the board must do: the
    // card turned before it goes face down, pair or not; the board shows that last, once a pair
    // has left. The cards of a pair stay on the board until the board hides them: after the win's
    // box and sound for the last pair.
    Tour retourner(int carte);

    // Every card shows its face, or goes face down, those that left the board too.
    void reveler();
    void couvrir();

    // `carte` has left the board: the window has hidden it.
    void retirer(int carte) { m_surPlateau[carte] = false; }
    // Still on the board: shown, answering the mouse, and reached by the keyboard. After the win
    // no card is, since the last pair leaves right after its box.
    bool surPlateau(int carte) const { return m_surPlateau[carte]; }

    static bool estGagnant(int score) { return score == NbPairesParPartie; }

    // Where the keys take the focus onto the board: the card turned last if it is still there,
    // else the first card in reading order; -1 when the board is empty.
    int carteDEntree() const;
    // The next card on the board never turned since the deal, after `depuis` in reading order
    // (from the first place when -1), going on from the top; -1 when there is none.
    int inconnueApres(int depuis) const;
    // Where the focus goes from `partante` when it leaves the board with `autre`, its pair: to
    // the next card never turned, else to the next card left in reading order, else the previous
    // one; -1 when none is left.
    int remplacante(int partante, int autre) const;

private:
    std::array<qint16, NbCartes + 1> m_PaireCarte{};
    qint16 m_CarteRetournee = AucuneCarte;
    qint16 m_NbPaires = 0;
    // 0 before the first move (decisions.md: moves start at 0), and wide enough that a long
    // session's count only ever rises (decisions.md: the move counter never wraps).
    qint64 m_NbCoups = 0;
    std::array<EtatCarte, NbCartes> m_dessus{};
    std::array<bool, NbCartes> m_retournees{};
    std::array<bool, NbCartes> m_surPlateau = [] {
        std::array<bool, NbCartes> a{};
        a.fill(true);
        return a;
    }();
    std::array<QString, NbPairesParPartie + 1> m_TableIcones = tableIcones();

    static std::array<QString, NbPairesParPartie + 1> tableIcones();
};
