// Where the program's own files live: beside the executable, or in the data folder once installed.
#pragma once

#include <QString>
#include <optional>

namespace fichiers {

// The files directory for an executable in `dossierExecutable`. An installed data folder that
// is there but cannot be read (a link to nowhere, a file) is still the one given, so that its
// cause is named; with no data folder at all, the executable's own directory, so that each
// missing file is named.
QString dossierProgramme(const QString &dossierExecutable);

// The icon theme folder that holds the program's icons for the files directory
// `dossierProgramme`: "icons/hicolor" in it in the build tree, beside it once installed (the
// data folder's "../icons/hicolor").
QString dossierIcones(const QString &dossierProgramme);

// Start-up: `dossier` becomes the folder every file of the program is read from, and the current
// folder when it can be entered. Fixed for the run, as the current folder was.
void entrerDans(const QString &dossier);

// The folder entrerDans fixed, as an absolute path; empty before.
QString dossierDonnees();

// The name to open `nom` by so that it is read in the data folder, never in the folder the
// program was started from: `nom` itself once the data folder is the current one, else its
// absolute path in the data folder. A path that names its folder, or any name before
// entrerDans, is left as it is.
QString chemin(const QString &nom);

// Why the program cannot read files in `dossier`, as one French sentence that names the folder,
// or nothing when it can.
std::optional<QString> illisible(const QString &dossier);

// The cause that sentence gives for a system error number.
QString cause(int erreur);

} // namespace fichiers
