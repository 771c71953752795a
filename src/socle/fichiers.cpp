// Finding the program's own files.
#include "socle/fichiers.h"

#include <QDir>
#include <QFileInfo>

namespace fichiers {

QString dossierProgramme(const QString &dossierExecutable)
{
    // The card back is the one file every game needs; it tells the files directory apart.
    const QDir pres(dossierExecutable);
    if (QFileInfo::exists(pres.filePath(QStringLiteral("CARTE.Ico"))))
        return pres.absolutePath();
    // The build gives the installed folder, as seen from the executable's, from the one place
    // that names it.
    const QDir installe(pres.filePath(QStringLiteral(PAIRONDE_DONNEES_INSTALLEES)));
    if (installe.exists())
        return installe.absolutePath();
    return pres.absolutePath();
}

QString dossierIcones(const QString &dossierProgramme)
{
    const QDir dossier(dossierProgramme);
    const QString dedans = dossier.filePath(QStringLiteral("icons/hicolor"));
    if (QFileInfo(dedans).isDir())
        return QDir::cleanPath(dedans);
    return QDir::cleanPath(dossier.filePath(QStringLiteral("../icons/hicolor")));
}

} // namespace fichiers
