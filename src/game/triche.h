// The cheat's states: a five-second reveal, then a ten-second cool-down.
#pragma once

#include <chrono>

enum class Niveau { Aucun, Facile, Difficile };

class Triche
{
public:
    enum class Etat { Repos, Revelation, Attente };
    // What a click on the cheat button asks of the board.
    enum class Effet { Reveler, Rien, Avertir };

    static constexpr std::chrono::milliseconds DureeRevelation{5000};
    static constexpr std::chrono::milliseconds DureeAttente{10000};

    Etat etat() const { return m_etat; }
    bool boutonActif() const { return m_bouton; }
    bool menuActif() const { return m_menu; }

    // The button reveals only at the easy level; the hard level spends it.
    Effet cliquerBouton(Niveau niveau);
    // The menu entry reveals at any time; during a reveal it starts the five seconds again.
    void cliquerMenu();
    void finRevelation() { m_etat = Etat::Attente; }
    void finAttente();
    // Choosing the easy level gives the button back at once, even in a cool-down.
    void choisirFacile() { m_bouton = true; }
    void victoire();
    // A new game gives the cheat back; a running reveal or cool-down still runs to its end.
    void nouvellePartie();

private:
    void reveler();

    Etat m_etat = Etat::Repos;
    bool m_bouton = true;
    bool m_menu = true;
};
