// The cheat's states.
#include "game/triche.h"

// Moves the cheat between its states and sets the button and menu flags to match. No countdown
// runs here: a reveal lasts until finRevelation is called, and the cool-down until finAttente.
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
    m_etat = Etat::Revelation;
    m_bouton = false;
}

void Triche::finAttente()
{
    m_etat = Etat::Repos;
    m_bouton = true;
}

void Triche::victoire()
{
    m_bouton = false;
    m_menu = false;
}

void Triche::nouvellePartie()
{
    m_menu = true;
    // Otherwise the button stays as it is until finAttente gives it back.
    if (m_etat == Etat::Repos)
        m_bouton = true;
}
