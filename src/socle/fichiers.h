// Where the program's own files live: beside the executable, or in the data folder once installed.
#pragma once

#include <QString>

namespace fichiers {

// The files directory for an executable in `dossierExecutable`. With the files
// nowhere, the executable's own directory, so that each missing file is named.
QString dossierProgramme(const QString &dossierExecutable);

} // namespace fichiers
