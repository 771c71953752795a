// Finding the program's own files.
#include "socle/fichiers.h"

#include "socle/langue.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace fichiers {

namespace {

// Written once by start-up, before any file is read; only the event loop's thread reads them.
QString &donnees()
{
    static QString dossier;
    return dossier;
}
bool &entre()
{
    static bool oui = false;
    return oui;
}

// Whether nothing at all stands at `chemin`. A link to nowhere or in a loop, a file, a folder
// closed to the user is there: start-up must name it with its cause, not look elsewhere.
bool absent(const QString &chemin)
{
    struct stat etat = {};
    return ::lstat(QFile::encodeName(chemin).constData(), &etat) != 0
        && (errno == ENOENT || errno == ENOTDIR);
}

} // namespace

QString dossierProgramme(const QString &dossierExecutable)
{
    // The card back is the one file every game needs; it tells the files directory apart.
    const QDir pres(dossierExecutable);
    if (QFileInfo::exists(pres.filePath(QStringLiteral("CARTE.Ico"))))
        return pres.absolutePath();
    // The build gives the installed folder, as seen from the executable's, from the one place
    // that names it.
    const QString installe = pres.filePath(QStringLiteral(PAIRONDE_DONNEES_INSTALLEES));
    if (!absent(installe))
        return QDir(installe).absolutePath();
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

void entrerDans(const QString &dossier)
{
    donnees() = QDir(dossier).absolutePath();
    entre() = QDir::setCurrent(donnees());
}

QString dossierDonnees()
{
    return donnees();
}

QString chemin(const QString &nom)
{
    // decisions.md: files are read from the data folder only.
    // Entered, the data folder is the current one and a bare name is read there, as the boxes
    // and the sound's commands name it; not entered, a bare name would be read from wherever
    // the program was started.
    if (entre() || donnees().isEmpty() || nom.isEmpty() || QDir::isAbsolutePath(nom))
        return nom;
    return QDir(donnees()).filePath(nom);
}

std::optional<QString> illisible(const QString &dossier)
{
    const QByteArray nom = QFile::encodeName(dossier);
    struct stat etat = {};
    int erreur = 0;
    if (::stat(nom.constData(), &etat) != 0)
        erreur = errno;
    else if (!S_ISDIR(etat.st_mode))
        erreur = ENOTDIR;
    // Files are opened by their names: the right to go through the folder is what matters, not
    // the right to list it. The effective user's rights, as open() will meet them.
    else if (::faccessat(AT_FDCWD, nom.constData(), X_OK, AT_EACCESS) != 0)
        erreur = errno;
    if (erreur == 0)
        return std::nullopt;
    return langue::traduire("Fichiers",
                            "Le dossier des fichiers du jeu, « %1 », ne peut pas être lu : %2.")
        .arg(dossier, cause(erreur));
}

QString cause(int erreur)
{
    switch (erreur) {
    case EACCES:
    case EPERM:
        return langue::traduire("Fichiers", "ses droits d'accès l'interdisent");
    case ENOENT:
        return langue::traduire("Fichiers", "il n'existe pas");
    case ENOTDIR:
        return langue::traduire("Fichiers", "ce n'est pas un dossier");
    case ELOOP:
        return langue::traduire("Fichiers", "ses liens symboliques tournent en rond");
    case ENAMETOOLONG:
        return langue::traduire("Fichiers", "son nom est trop long");
    default:
        break;
    }
    return langue::traduire("Fichiers", "le système refuse de l'ouvrir (%1)")
        .arg(QString::fromLocal8Bit(std::strerror(erreur)));
}

} // namespace fichiers
