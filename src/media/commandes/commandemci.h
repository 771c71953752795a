// A media-control command string read into its parts, with no device touched.
#pragma once

#include "media/commandes/erreurmci.h"

#include <QString>
#include <optional>

enum class Verbe { Ouvrir, Jouer, Fermer };

// The kinds of device, named in commands waveaudio, sequencer and avivideo.
enum class TypePeripherique { Onde, Sequenceur, Video };

struct CommandeMci
{
    Verbe verbe = Verbe::Ouvrir;
    // The file for open; an alias, a file or "all" for play and close.
    QString nom;
    std::optional<TypePeripherique> type;
    // Empty when the command gives none.
    QString alias;
    bool attendre = false;
    bool pleinEcran = false;
    // "close all": the bare word all, not a quoted name.
    bool tous = false;
};

struct CommandeAnalysee
{
    ErreurMci erreur = ErreurMci::Aucune;
    CommandeMci commande;
    bool valide() const { return erreur == ErreurMci::Aucune; }
};

// Verbs, keywords and type names are read whatever their case; a name in double quotes may hold
// blanks and is never taken for a keyword.
CommandeAnalysee analyserCommande(const QString &texte);

// The device a file's extension calls for, when the command names no type.
std::optional<TypePeripherique> typeDepuisExtension(const QString &fichier);
