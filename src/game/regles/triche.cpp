// The cheat's states.
#include "game/regles/triche.h"

using namespace std::chrono_literals;

Triche::Etat Triche::etat() const
{
    if (m_timer1)
        return Etat::Revelation;
    return m_timer2 ? Etat::Attente : Etat::Repos;
}

Triche::Effet Triche::cliquerBouton(Niveau niveau)
{
    switch (niveau) {
    case Niveau::Facile:
        reveler();
        return Effet::Reveler;
    case Niveau::Difficile:
        m_bouton = false;
        return Effet::Rien;
    case Niveau::Aucun:
        break;
    }
    return Effet::Avertir;
}

void Triche::cliquerMenu()
{
    reveler();
}

void Triche::reveler()
{
    regler(Minuterie::Timer1, DureeRevelation);
    m_bouton = false;
}

void Triche::finRevelation()
{
    regler(Minuterie::Timer1, 0ms);
    regler(Minuterie::Timer2, DureeAttente);
}

void Triche::finAttente()
{
    // Even in a reveal started during the cool-down: the tick gives the button back.
    m_bouton = true;
    regler(Minuterie::Timer2, 0ms);
}

void Triche::victoire()
{
    m_bouton = false;
    m_menu = false;
}

void Triche::nouvellePartie()
{
    // decisions.md: a new game gives the cheat back.
    m_menu = true;
    if (etat() == Etat::Repos)
        m_bouton = true;
}

void Triche::regler(Minuterie m, std::chrono::milliseconds intervalle)
{
    (m == Minuterie::Timer1 ? m_timer1 : m_timer2) = intervalle > 0ms;
    m_regler(m, intervalle);
}
