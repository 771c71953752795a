// The key presses a blind player needs for a whole game, played by the keys alone against the
// rules, the board answering each key as the window does: a player who remembers every face it
// hears and one who forgets, each with every key, every key but I, the arrows and I, and the
// arrows alone.
// usage: bench_touches [--donnes N] [--graine G] [--oubli P] [--rapport FICHIER]
// Deal k (0 to N-1) comes from seed G + k, and so do the forgetful player's draws. FICHIER gets
// one "touches ..." line a player and set of keys, for bench/rapport.py. Exits 1 when a game
// goes wrong: a key that moves nothing, a path that misses its card, a game not won.
#include "doubles/socle/hasardgraine.h"
#include "game/regles/clavier.h"
#include "game/regles/geometrie.h"
#include "game/regles/partie.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <numeric>
#include <optional>
#include <random>
#include <string>
#include <utility>
#include <vector>

namespace {

// A key that moves the focus on the board: one of clavier's directions, or I.
using Touche = std::optional<clavier::Direction>;
constexpr Touche I = std::nullopt;

using Touches = std::vector<Touche>;

using enum clavier::Direction;
const Touches ToutesLesTouches{Droite,   Gauche,   Haut,    Bas, DebutRangee, FinRangee, Premiere,
                               Derniere, PageHaut, PageBas, I};
const Touches SansI(ToutesLesTouches.begin(), ToutesLesTouches.end() - 1);
const Touches FlechesEtI{Droite, Gauche, Haut, Bas, I};
const Touches Fleches(FlechesEtI.begin(), FlechesEtI.end() - 1);

[[noreturn]] void echec(const char *quoi, int donne)
{
    std::fprintf(stderr, "bench_touches: deal %d: %s\n", donne, quoi);
    std::exit(1);
}

int rang(int carte)
{
    const geometrie::Case k = geometrie::caseDeCarte(carte);
    return k.rangee * static_cast<int>(geometrie::Colonnes.size()) + k.colonne;
}

// What the player hears when it turns a card.
struct Entendu
{
    int face; // the pair number, which the face's description stands for
    bool paire; // "Paire trouvée": the two cards have left
};

// The board as the keys meet it: what plateau.cpp and jeu.cpp do with F6, a move key and Space,
// on the rules' state. Every key is counted here. The player reads no face from it but the one
// Space makes heard.
class Table
{
public:
    Table(Hasard &hasard, int donne) : m_donne(donne)
    {
        m_partie.nouvellePartie();
        m_partie.distribuer(hasard, [](int, int) {});
        m_partie.couvrir();
    }

    int focus() const { return m_focus; }
    bool surPlateau(int carte) const { return m_partie.surPlateau(carte); }
    int CarteRetournee() const { return m_partie.CarteRetournee(); }
    int donne() const { return m_donne; }
    int touches() const { return m_touches; }
    int espaces() const { return m_espaces; }
    int deplacements() const { return m_deplacements; }
    int toucheI() const { return m_toucheI; }
    bool vide() const
    {
        for (int c = 0; c < NbCartes; ++c)
            if (m_partie.surPlateau(c))
                return false;
        return true;
    }
    bool gagnee() const { return vide() && Partie::estGagnant(m_partie.NbPaires()); }
    // Every turn of a card is a move of the game's counter, and each came from one Space.
    bool comptesJustes() const { return m_partie.NbCoups() == m_espaces; }

    // Where a key takes the focus from `depuis`: `depuis` when it moves nothing. The reader says
    // where the focus lands, so the player knows this much, I included.
    int destination(int depuis, Touche touche) const
    {
        if (touche == I) {
            const int carte = m_partie.inconnueApres(depuis);
            return carte >= 0 ? carte : depuis;
        }
        return clavier::voisine(depuis, *touche, [this](int c) { return m_partie.surPlateau(c); });
    }

    // From outside the board: the card turned last if it is still there, else the first one.
    void F6()
    {
        ++m_touches;
        m_focus = m_partie.carteDEntree();
    }

    void presser(Touche touche)
    {
        ++m_touches;
        ++m_deplacements;
        if (touche == I)
            ++m_toucheI;
        const int vers = destination(m_focus, touche);
        if (vers == m_focus)
            echec("a key pressed that moves nothing", m_donne);
        m_focus = vers;
    }

    // A press and a release on the focused card; a pair's cards leave at once, and the focus
    // goes to the card the window gives it.
    Entendu espace()
    {
        ++m_touches;
        ++m_espaces;
        const int carte = m_focus;
        if (carte < 0 || !m_partie.repond(carte))
            echec("Space on the card turned last", m_donne);
        m_partie.appuyer(carte);
        const Tour tour = m_partie.retourner(carte);
        if (tour.paire) {
            m_focus = m_partie.remplacante(carte, tour.precedente);
            m_partie.retirer(carte);
            m_partie.retirer(tour.precedente);
        }
        return {m_partie.PaireCarte(carte), tour.paire};
    }

private:
    Partie m_partie;
    int m_donne;
    int m_focus = -1;
    int m_touches = 0;
    int m_espaces = 0;
    int m_deplacements = 0;
    int m_toucheI = 0;
};

// Where each key takes the focus from each card on the board, as the board stands.
class Voisinage
{
public:
    Voisinage(const Table &table, const Touches &touches) : m_touches(touches)
    {
        for (int c = 0; c < NbCartes; ++c)
            if (table.surPlateau(c))
                for (std::size_t t = 0; t < touches.size(); ++t)
                    m_vers[c][t] = table.destination(c, touches[t]);
    }
    const Touches &touches() const { return m_touches; }
    int vers(int carte, std::size_t touche) const { return m_vers[carte][touche]; }

private:
    const Touches &m_touches;
    std::array<std::array<int, 11>, NbCartes> m_vers{};
};

// The fewest keys from one card to every card on the board, a breadth-first search.
class Parcours
{
public:
    Parcours(const Voisinage &voisinage, int depuis) : m_depuis(depuis)
    {
        m_distance.fill(-1);
        m_distance[depuis] = 0;
        std::array<int, NbCartes> file;
        int debut = 0, fin = 0;
        file[fin++] = depuis;
        while (debut < fin) {
            const int carte = file[debut++];
            for (std::size_t t = 0; t < voisinage.touches().size(); ++t) {
                const int vers = voisinage.vers(carte, t);
                if (m_distance[vers] >= 0)
                    continue;
                m_distance[vers] = m_distance[carte] + 1;
                m_avant[vers] = {carte, voisinage.touches()[t]};
                file[fin++] = vers;
            }
        }
    }

    int distance(int carte) const { return m_distance[carte]; }

    // None when `vers` cannot be reached.
    Touches chemin(int vers) const
    {
        Touches t;
        if (m_distance[vers] < 0)
            return t;
        for (int c = vers; c != m_depuis; c = m_avant[c].first)
            t.push_back(m_avant[c].second);
        std::reverse(t.begin(), t.end());
        return t;
    }

private:
    int m_depuis;
    std::array<int, NbCartes> m_distance;
    std::array<std::pair<int, Touche>, NbCartes> m_avant{};
};

// A player by ear. It hears a face when it turns a card, and where the focus lands at each key.
// At each card it turns, before it hears the face, it forgets each face it holds with probability
// `oubli` (0: it forgets nothing), but that of the card still face up. It turns the card whose
// face it does not hold that the fewest keys reach, the first after the focus in reading order
// among equals (where I goes); when the face heard is one it holds, it turns that card next, which
// makes the pair. So it never holds both faces of a pair: a pair waits for nothing.
class Joueur
{
public:
    Joueur(const Touches &touches, double oubli, std::uint32_t graine)
        : m_touches(touches), m_seuil(static_cast<std::uint64_t>(oubli * 4294967296.0)),
          m_hasard(graine)
    {
    }

    void jouer(Table &table)
    {
        table.F6();
        while (!table.vide()) {
            // Far more than the most forgetful game takes: a board that never empties.
            if (table.touches() > 100000)
                echec("no win after 100,000 presses", table.donne());
            const int carte = inconnueLaPlusProche(table);
            if (carte < 0)
                echec("both faces of a pair held, and no other card to turn", table.donne());
            const Entendu e = tourner(table, carte);
            if (e.paire)
                continue;
            for (int c = 0; c < NbCartes; ++c)
                if (c != carte && table.surPlateau(c) && m_faces[c] == e.face) {
                    if (!tourner(table, c).paire)
                        echec("a face held that made no pair", table.donne());
                    break;
                }
        }
    }

    // The faces it held, on average, when it turned a card.
    double facesTenues() const
    {
        return m_tours ? static_cast<double>(m_facesTenues) / static_cast<double>(m_tours) : 0;
    }

private:
    // Only a Space changes the board and the cards never turned.
    const Voisinage &voisinage(const Table &table)
    {
        if (!m_voisinage || m_espacesVus != table.espaces()) {
            m_voisinage.emplace(table, m_touches);
            m_espacesVus = table.espaces();
        }
        return *m_voisinage;
    }

    Entendu tourner(Table &table, int carte)
    {
        for (Touche t : Parcours(voisinage(table), table.focus()).chemin(carte))
            table.presser(t);
        if (table.focus() != carte)
            echec("a path that misses its card", table.donne());
        const int visible = table.CarteRetournee();
        for (int c = 0; c < NbCartes; ++c) {
            if (!table.surPlateau(c) || !m_faces[c])
                continue;
            if (c != visible && m_hasard() < m_seuil)
                m_faces[c] = 0;
            else
                ++m_facesTenues;
        }
        ++m_tours;
        const Entendu e = table.espace();
        m_faces[carte] = e.face;
        return e;
    }

    int inconnueLaPlusProche(const Table &table)
    {
        const Parcours p(voisinage(table), table.focus());
        int trouvee = -1;
        std::pair<int, int> meilleure;
        for (int c = 0; c < NbCartes; ++c) {
            if (!table.surPlateau(c) || m_faces[c])
                continue;
            const std::pair<int, int> cout{p.distance(c),
                                           (rang(c) - rang(table.focus()) + NbCartes) % NbCartes};
            if (trouvee < 0 || cout < meilleure) {
                trouvee = c;
                meilleure = cout;
            }
        }
        return trouvee;
    }

    const Touches &m_touches;
    std::uint64_t m_seuil;
    std::mt19937 m_hasard;
    std::array<int, NbCartes> m_faces{}; // the pair number heard, 0 for a face not held
    std::optional<Voisinage> m_voisinage;
    int m_espacesVus = 0;
    std::int64_t m_facesTenues = 0;
    std::int64_t m_tours = 0;
};

struct Mesure
{
    std::vector<int> touches;
    double espaces = 0, deplacements = 0, toucheI = 0, facesTenues = 0;
};

Mesure mesurer(const Touches &touches, double oubli, int donnes, std::uint32_t graine)
{
    Mesure m;
    double faces = 0;
    for (int k = 0; k < donnes; ++k) {
        HasardGraine hasard(graine + static_cast<std::uint32_t>(k));
        Table table(hasard, k);
        Joueur joueur(touches, oubli, graine + static_cast<std::uint32_t>(k));
        joueur.jouer(table);
        if (!table.gagnee())
            echec("the game is not won", k);
        if (!table.comptesJustes())
            echec("Spaces and turns counted apart", k);
        m.touches.push_back(table.touches());
        m.espaces += table.espaces();
        m.deplacements += table.deplacements();
        m.toucheI += table.toucheI();
        faces += joueur.facesTenues();
    }
    m.espaces /= donnes;
    m.deplacements /= donnes;
    m.toucheI /= donnes;
    m.facesTenues = faces / donnes;
    return m;
}

double mediane(std::vector<int> v)
{
    std::sort(v.begin(), v.end());
    const std::size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2.0;
}

} // namespace

int main(int argc, char *argv[])
{
    int donnes = 1000;
    std::uint32_t graine = 1;
    double oubli = 0.1;
    const char *rapport = nullptr;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--donnes" && i + 1 < argc)
            donnes = std::atoi(argv[++i]);
        else if (a == "--graine" && i + 1 < argc)
            graine = static_cast<std::uint32_t>(std::strtoul(argv[++i], nullptr, 10));
        else if (a == "--oubli" && i + 1 < argc)
            oubli = std::atof(argv[++i]);
        else if (a == "--rapport" && i + 1 < argc)
            rapport = argv[++i];
        else {
            std::fprintf(stderr,
                         "usage: bench_touches [--donnes N] [--graine G] [--oubli P] "
                         "[--rapport FICHIER]\n");
            return 2;
        }
    }
    if (donnes < 1 || oubli < 0 || oubli >= 1) {
        std::fprintf(stderr, "bench_touches: at least one deal, and 0 <= P < 1\n");
        return 2;
    }

    // Each named for bench/rapport.py, then for the table.
    struct Cas
    {
        const char *joueur, *nomDuJeu, *libelle;
        const Touches &jeu;
        double oubli;
    };
    const std::array<Cas, 8> cas{{
        {"parfait", "toutes", "perfect    every key", ToutesLesTouches, 0},
        {"parfait", "sans_I", "perfect    all but I", SansI, 0},
        {"parfait", "fleches_I", "perfect    arrows, I", FlechesEtI, 0},
        {"parfait", "fleches", "perfect    arrows", Fleches, 0},
        {"oublieux", "toutes", "forgetful  every key", ToutesLesTouches, oubli},
        {"oublieux", "sans_I", "forgetful  all but I", SansI, oubli},
        {"oublieux", "fleches_I", "forgetful  arrows, I", FlechesEtI, oubli},
        {"oublieux", "fleches", "forgetful  arrows", Fleches, oubli},
    }};

    std::ofstream lignes;
    if (rapport) {
        lignes.open(rapport);
        if (!lignes) {
            std::fprintf(stderr, "bench_touches: cannot write %s\n", rapport);
            return 1;
        }
    }
    std::printf("Key presses for a whole game by ear, %d deals (seeds %u to %u), a game's presses "
                "/ %d\n",
                donnes, graine, graine + static_cast<std::uint32_t>(donnes - 1), NbCartes);
    std::printf("%-22s%7s%8s%6s%6s%8s%7s%6s%7s\n", "player     keys", "mean", "median", "min",
                "max", "Spaces", "moves", "I", "faces");
    for (const Cas &c : cas) {
        const Mesure m = mesurer(c.jeu, c.oubli, donnes, graine);
        const double n = donnes;
        const double moyenne = std::accumulate(m.touches.begin(), m.touches.end(), 0.0) / n;
        const auto [moins, plus] = std::minmax_element(m.touches.begin(), m.touches.end());
        const double parCarte[] = {moyenne / NbCartes, mediane(m.touches) / NbCartes,
                                   *moins / double{NbCartes}, *plus / double{NbCartes}};
        std::printf("%-22s%7.3f%8.3f%6.2f%6.2f%8.1f%7.1f%6.1f%7.1f\n", c.libelle, parCarte[0],
                    parCarte[1], parCarte[2], parCarte[3], m.espaces, m.deplacements, m.toucheI,
                    m.facesTenues);
        if (rapport)
            lignes << "touches joueur=" << c.joueur << " jeu=" << c.nomDuJeu << " donnes=" << donnes
                   << " oubli=" << c.oubli << " moyenne=" << parCarte[0]
                   << " mediane=" << parCarte[1] << " min=" << parCarte[2] << " max=" << parCarte[3]
                   << " espaces=" << m.espaces << " deplacements=" << m.deplacements
                   << " i=" << m.toucheI << " faces=" << m.facesTenues << '\n';
    }
    std::printf("perfect: remembers every face it hears. forgetful: at each card it turns, forgets "
                "each face it holds with probability %.2f, but that of the card face up.\n"
                "Per card: mean, median, min, max. A game's average: Spaces, moves (of them I; "
                "with the first F6, every press) and faces held at each turn.\n",
                oubli);
    return 0;
}
