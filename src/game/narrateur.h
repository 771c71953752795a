// What the main window tells a screen reader: each card's name from its state in the rules, the
// news of what changes without the focus moving, and the names of the value labels.
#pragma once

#include "game/regles/partie.h"

#include <QString>

class Cellule;
class QLabel;
class QWidget;

class Narrateur
{
public:
    // The news is said in `fenetre`.
    explicit Narrateur(QWidget *fenetre) : m_fenetre(fenetre) {}

    // Renames `cellule` after its card: its place, and what it shows or that it has left; after
    // `nouvelles`, when the card takes the focus with news that must be heard before it. A
    // name written again is no news to a reader, so an unchanged one is left alone.
    // `signaler` false: the reader is not told, since the card is taking or leaving the focus.
    static void decrireCarte(const Partie &partie, int carte, Cellule *cellule,
                             const QString &nouvelles = {}, bool signaler = true);
    // Writes a value label's caption, and the name a screen reader gives it.
    static void ecrire(QLabel *etiquette, const QString &texte);

    // A card turned that makes no pair: its face, unless the reader hears it already in the
    // new name of the card that has the focus.
    void carteRetournee(const Partie &partie, int carte, bool aLeFocus) const;
    // The card that makes a pair leaves at once: its face is said with the pair, never in its
    // name.
    static QString nouvellesDeLaPaire(const Partie &partie, int carte);
    void dire(const QString &nouvelles) const;
    void revelation() const;
    void finRevelation() const;
    void nouvellePartie() const;

    // The cues of the keyboard, where nothing moves or changes to say it.
    void bord() const;
    void dejaRetournee() const;
    void plateauVide() const;
    void plusDInconnue() const;
    // The focus left a control that the program turned off under it.
    void focusDeplace(const QWidget *vers) const;
    // The state of the game as the window's labels show it.
    void etatDeLaPartie(const QString &score, const QString &coups, const QString &temps) const;

private:
    QWidget *m_fenetre;
};
