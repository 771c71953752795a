// The game's language: its texts are French at the source; another language the desktop asks
// for comes from a translation read at start-up. Qt's own texts (context menus, standard
// buttons) follow the same language.
#pragma once

#include <QString>
#include <QStringList>

class LecteurFichiers;
class QTranslator;

namespace langue {

// The languages the game has a translation for, besides French (its source): the codes the
// build made a "paironde_CODE.qm" of.
QStringList traductions();

// The language code the game speaks on a desktop that asks for `languesBureau`, in order of
// preference (QLocale::uiLanguages(): "en-US", "de", "C"...), among French and
// `disponibles`: the first that the game has. A C or POSIX desktop, or none, gets French, the
// game's own; a desktop that asks only for languages the game does not have gets English when
// it has it, as its players more often read English than French.
QString choisir(const QStringList &languesBureau, const QStringList &disponibles);

// Loads the game's translation for `code` from `fichier` into `traduction`, the file read
// whole through `lecteur` into `donnees` (which must outlive the translator). False for a file
// that is missing, not a regular file, too large or not a translation.
bool chargerTraduction(QTranslator &traduction, QByteArray &donnees, const QString &fichier,
                       LecteurFichiers &lecteur);

// Start-up, before anything is said: the language of the desktop's (QLocale::uiLanguages()),
// its translation read from "translations/paironde_CODE.qm" in `dossierDonnees` and put to use.
// A translation that cannot be read leaves the game in French, and says so on standard error.
void choisirAuDemarrage(QTranslator &traduction, QByteArray &donnees, const QString &dossierDonnees,
                        LecteurFichiers &lecteur);

// Installs `traduction` (or nothing, for French) as the game's, for `traduire` before the
// application exists and for Qt's own lookup after it: QCoreApplication::installTranslator
// needs the application, so the caller installs it there too.
void utiliser(const QTranslator *traduction, const QString &code);

// The code of the language the game speaks: "fr" until `utiliser` says otherwise.
QString courante();

// `source` in the game's language, from the game's translation, which serves before the
// application exists too (--help, the lines said before a display is opened).
QString traduire(const char *contexte, const char *source, const char *desambiguation = nullptr,
                 int n = -1);

// Loads Qt's own translation for the game's language into `traduction` and installs it; false
// when there is none to load (English is Qt's own) or it is not on this system (Debian's
// qt6-translations-l10n).
bool installerTraductionQt(QTranslator &traduction);

} // namespace langue
