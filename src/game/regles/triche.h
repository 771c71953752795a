// The cheat's states: a five-second reveal, then a ten-second cool-down.
#pragma once

#include <chrono>
#include <functional>
#include <utility>

enum class Niveau { Aucun, Facile, Difficile };

// The two timers of the cheat: Timer1 ends a reveal, Timer2 ends the cool-down after it.
enum class Minuterie { Timer1, Timer2 };

class Triche
{
public:
    enum class Etat { Repos, Revelation, Attente };
    // What a click on the cheat button asks of the board.
    enum class Effet { Reveler, Rien, Avertir };

    // Hears every interval the cheat gives a timer: above 0 starts its countdown from that
    // value, 0 stops it. A timer fires each time its interval elapses until it is stopped.
    using Regler = std::function<void(Minuterie, std::chrono::milliseconds)>;

    explicit Triche(Regler regler) : m_regler(std::move(regler)) {}

    // Read from the timers: a reveal while Timer1 counts, even if an older cool-down's Timer2
    // still counts beside it; a cool-down while Timer2 alone counts.
    Etat etat() const;
    bool boutonActif() const { return m_bouton; }
    bool menuActif() const { return m_menu; }

    // The button reveals only at the easy level; the hard level spends it.
    Effet cliquerBouton(Niveau niveau);
    // The menu entry reveals at any time; during a reveal it starts the five seconds again.
    void cliquerMenu();
    // The ticks of Timer1 and Timer2.
    void finRevelation();
    void finAttente();
    // Choosing the easy level gives the button back at once, even in a cool-down.
    void choisirFacile() { m_bouton = true; }
    void victoire();
    // A new game gives the cheat back; a running reveal or cool-down still runs to its end.
    void nouvellePartie();

private:
    static constexpr std::chrono::milliseconds DureeRevelation{5000};
    static constexpr std::chrono::milliseconds DureeAttente{10000};

    void reveler();
    void regler(Minuterie m, std::chrono::milliseconds intervalle);

    Regler m_regler;
    bool m_timer1 = false;
    bool m_timer2 = false;
    bool m_bouton = true;
    bool m_menu = true;
};
