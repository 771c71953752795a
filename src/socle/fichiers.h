// Where the program's own files live: beside the executable, or in the data folder once installed.
#pragma once

#include <QString>

namespace fichiers {

// The files directory for an executable in `dossierExecutable`. With the files
// nowhere, the executable's own directory, so that each missing file is named.
QString dossierProgramme(const QString &dossierExecutable);

// The icon theme folder that holds the program's icons for the files directory
// `dossierProgramme`: "icons/hicolor" in it in the build tree, beside it once installed (the
// data folder's "../icons/hicolor").
QString dossierIcones(const QString &dossierProgramme);

} // namespace fichiers
