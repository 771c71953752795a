// The program's command line: its own two options, and Qt's, which Qt itself reads.
#pragma once

#include <QString>
#include <QStringList>

struct LigneCommande
{
    enum class Action { Jouer, Aide, Version, Erreur };

    Action action = Action::Jouer;
    // What to print before leaving: the usage, the version, or the one-line error.
    QString texte;
    // The exit status when the program leaves without playing.
    int statut = 0;
};

namespace lignecommande {

// Exit status of a command line the program does not understand, as getopt programs use.
constexpr int StatutUsage = 2;

// Reads `arguments` (the program's name first) without needing a display or an application.
LigneCommande analyser(const QStringList &arguments, const QString &version);

} // namespace lignecommande
