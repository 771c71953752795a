// The board: its forty cells, the keyboard's focus among them and its frame, and what each cell
// shows and is named of its card's state in the rules.
#pragma once

#include "game/regles/clavier.h"
#include "game/regles/partie.h"

#include <QObject>
#include <QPointer>
#include <QStringList>
#include <array>
#include <functional>

class Cellule;
class Narrateur;
class QWidget;

// The pictures of the game that could not be read, for the box that names them.
struct ImagesManquantes
{
    QStringList fichiers;
    // Some of them could not be read because the system let the program open no more files.
    bool tropDeFichiers = false;

    void noter(const QString &fichier);
};

class Plateau : public QObject
{
    Q_OBJECT
public:
    // The design's controls in their Tab order: the board stands between the last and the
    // first of them.
    using Controles = std::function<std::array<QWidget *, 5>()>;

    // Places the cells on `fond`, each named after its card.
    Plateau(const Partie &partie, QWidget *fond, Controles controles, ImagesManquantes &manquantes,
            const Narrateur &narrateur);

    Cellule *cellule(int carte) const { return m_cellules[carte]; }
    const std::array<Cellule *, NbCartes> &cellules() const { return m_cellules; }

    // The frame around the focused card, and the keys: F6 between the board and the design's
    // controls, the arrows between its cards, Tab back to the controls.
    void creerClavier(QWidget *fenetre);

    // Shows `carte` as the rules say it is: its picture, whether it is on the board, its name.
    void montrer(int carte);
    void montrerTout();
    // Only the picture, or only whether it is on the board and its name.
    void dessiner(int carte);
    void placer(int carte);
    // During the deal: the face of `carte`'s pair, told to nobody, since the deal covers it
    // before anything is drawn.
    void poserFace(int carte);
    // After the win no card answers until the next game.
    void activer(bool actif);

    // Whether `carte`'s cell has the window's focus, whether the window is active or not.
    bool aLeFocus(int carte) const;
    bool aLeFocus() const;
    // F6.
    void basculer();
    // The focus to the next card on the board that the player has never turned.
    void allerAUneInconnue();
    void quitter(bool versLAvant);
    // Before the pair of `carte` and `autre` leaves the board: a card of it that has the focus
    // gives it to the next card left on the board, whose name then begins with `nouvelles` until
    // the focus leaves it. True when a card took the focus with them.
    bool eloignerFocus(int carte, int autre, const QString &nouvelles);

signals:
    void appuyee(int carte);
    void relachee(int carte);

private:
    void deplacer(int carte, clavier::Direction direction);
    // The focus comes onto the board at `carte`; F6 will take it back to the design's control it
    // came from.
    void entrer(int carte);
    // Puts a picture file into a card, noting the files that cannot be read.
    void mettreImage(int carte, const QString &fichier);
    const QWidget *focus() const;

    const Partie &m_partie;
    QWidget *m_fond;
    Controles m_controles;
    ImagesManquantes &m_manquantes;
    const Narrateur &m_narrateur;
    std::array<Cellule *, NbCartes> m_cellules{};
    // The card whose name carries the news it took the focus with; -1 when none does.
    int m_carteAvecNouvelles = -1;
    // The control F6 took the focus from, to which F6 gives it back.
    QPointer<QWidget> m_focusHorsPlateau;
};
