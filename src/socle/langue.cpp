// The game's language: the choice from the desktop's, and its translation.
#include "socle/langue.h"

#include "socle/citation.h"
#include "socle/lecteurfichiers.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <cstdio>

namespace langue {

namespace {

// Held but not owned: the translator handed to `utiliser` has to live as long as lookups go
// through it. Null goes with the code "fr", a pairing `utiliser` keeps by setting both together.
const QTranslator *g_traduction = nullptr;
QString g_code = QStringLiteral("fr");

// Far above any translation of the game's texts (about 60 KiB for English), far below a flood.
constexpr qint64 TailleMax = 4 * 1024 * 1024;

// "en" for "en-US", "en_GB.UTF-8" or "EN".
QString codeDe(const QString &langue)
{
    // The encoding and the modifier are cut first, then the region: "en_GB.UTF-8" becomes "en_GB",
    // then "en". A string with no separator is its own first section, so "EN" only changes case,
    // and an empty one stays empty.
    QString code = langue.section(QLatin1Char('.'), 0, 0).section(QLatin1Char('@'), 0, 0);
    code = code.section(QLatin1Char('-'), 0, 0).section(QLatin1Char('_'), 0, 0);
    return code.toLower();
}

} // namespace

QStringList traductions()
{
    // Skipping empty parts makes a blank list give no codes at all rather than one empty code.
    return QString::fromLatin1(PAIRONDE_TRADUCTIONS).split(QLatin1Char(' '), Qt::SkipEmptyParts);
}

// decisions.md: a desktop in neither french nor english gets english
QString choisir(const QStringList &languesBureau, const QStringList &disponibles)
{
    const QString francais = QStringLiteral("fr");
    bool autre = false;
    for (const QString &langue : languesBureau) {
        const QString code = codeDe(langue);
        // These entries name no language, so they leave `autre` untouched: a list holding just "C"
        // ends in French, not English.
        if (code.isEmpty() || code == u"c" || code == u"posix")
            continue;
        // French is the source text and needs no entry in `disponibles`.
        if (code == francais || disponibles.contains(code))
            return code;
        autre = true;
    }
    const QString anglais = QStringLiteral("en");
    // With "en" available, {"de"} gives "en", while {"de", "fr-CH"} has already returned "fr" in
    // the loop.
    return autre && disponibles.contains(anglais) ? anglais : francais;
}

bool chargerTraduction(QTranslator &traduction, QByteArray &donnees, const QString &fichier,
                       LecteurFichiers &lecteur)
{
    std::optional<QByteArray> lu = lecteur.lire(fichier, TailleMax);
    if (!lu)
        return false;
    // QTranslator uses these bytes in place without copying them, so they move into the caller's
    // buffer before the load and must stay unchanged there afterwards.
    donnees = std::move(*lu);
    return traduction.load(reinterpret_cast<const uchar *>(donnees.constData()),
                           int(donnees.size()));
}

void utiliser(const QTranslator *traduction, const QString &code)
{
    g_traduction = traduction;
    g_code = traduction ? code : QStringLiteral("fr");
}

void choisirAuDemarrage(QTranslator &traduction, QByteArray &donnees, const QString &dossierDonnees,
                        LecteurFichiers &lecteur)
{
    const QString code = choisir(QLocale::system().uiLanguages(), traductions());
    // French needs no file: the globals keep their initial values and the caller's translator
    // stays empty.
    if (code == u"fr")
        return;
    const QString fichier
        = dossierDonnees + QStringLiteral("/translations/paironde_%1.qm").arg(code);
    if (chargerTraduction(traduction, donnees, fichier, lecteur)) {
        utiliser(&traduction, code);
        return;
    }
    std::fputs(QStringLiteral("Paironde : la traduction « %1 » ne peut pas être lue, le jeu "
                              "parle français.\n")
                   .arg(citation::citer(fichier))
                   .toLocal8Bit()
                   .constData(),
               stderr);
}

QString courante()
{
    return g_code;
}

QString traduire(const char *contexte, const char *source, const char *desambiguation, int n)
{
    if (g_traduction) {
        const QString texte = g_traduction->translate(contexte, source, desambiguation, n);
        // A null string means the text was not found; an empty but non-null translation is
        // returned as it is.
        if (!texte.isNull())
            return texte;
    }
    return QCoreApplication::instance()
        ? QCoreApplication::translate(contexte, source, desambiguation, n)
        : QString::fromUtf8(source);
}

bool installerTraductionQt(QTranslator &traduction)
{
    if (g_code == u"en")
        return false;
    // Looks for names such as "qtbase_fr" in Qt's own folder. The language comes from `g_code`, so
    // it has to be chosen before this call.
    if (!traduction.load(QLocale(g_code), QStringLiteral("qtbase"), QStringLiteral("_"),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        return false;
    return QCoreApplication::installTranslator(&traduction);
}

} // namespace langue
