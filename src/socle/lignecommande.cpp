// The program's command line.
#include "socle/lignecommande.h"

#include "socle/citation.h"
#include "socle/langue.h"

#include <QCommandLineParser>

namespace {

// Qt's own options, read by QGuiApplication, QApplication and the X11 and Wayland plug-ins:
// they pass through, unlisted in the usage.
constexpr const char *OptionsQtAvecValeur[] = {"platform",
                                               "platformpluginpath",
                                               "platformtheme",
                                               "plugin",
                                               "qwindowgeometry",
                                               "qwindowtitle",
                                               "qwindowicon",
                                               "session",
                                               "qmljsdebugger",
                                               "display",
                                               "geometry",
                                               "title",
                                               "icon",
                                               "name",
                                               "visual",
                                               "style",
                                               "stylesheet"};
// Kept apart from the options above because the parser must not take the argument that follows one
// of these as its value.
constexpr const char *OptionsQtSansValeur[]
    = {"reverse", "nograb", "dograb", "sync", "widgetcount", "testability"};

QString usage()
{
    // The whole text is a single lookup key: once a word changes here, the old translation no
    // longer matches and the French shows. It is looked up at call time, so the language must
    // already be chosen.
    return langue::traduire(
        "LigneCommande",
        "Usage : paironde [option]\n"
        "Paironde, le jeu des paires : quarante cartes, vingt paires à retrouver.\n"
        "\n"
        "Options :\n"
        "  -h, --help      affiche cette aide et quitte\n"
        "  -v, --version   affiche la version et quitte\n"
        "\n"
        "Les options de Qt (-platform, -display, -style...) sont aussi acceptées.\n");
}

// What a command line that cannot be read gets: one line naming the culprit.
LigneCommande erreur(const QString &texte)
{
    // `texte` arrives already translated and with its culprit quoted; this adds the frame around
    // it, then the status that tells the caller the line was refused.
    return {LigneCommande::Action::Erreur,
            langue::traduire("LigneCommande", "paironde : %1 (paironde --help pour l'usage)\n")
                .arg(texte),
            lignecommande::StatutUsage};
}

// The option as the user wrote it, dashes included and value left out.
QString telleQuEcrite(const QStringList &arguments, const QString &nom)
{
    // The parser reports bare names, so the arguments are searched again, past the program's name:
    // for "--foo=3" reported as "foo", `ecrit` is "--foo", which matches without its dashes and is
    // returned with them.
    for (const QString &argument : arguments.mid(1)) {
        // What follows a lone "--" is positional, even with a leading dash, and cannot be the
        // option reported.
        if (argument == u"--")
            break;
        const QString ecrit = argument.section(u'=', 0, 0);
        QStringView sansTirets(ecrit);
        while (sansTirets.startsWith(u'-'))
            sansTirets = sansTirets.mid(1);
        if (sansTirets == nom)
            return ecrit;
    }
    // With no match, the bare name still gives the message something to show.
    return nom;
}

} // namespace

namespace lignecommande {

// The order of the checks decides the answer: a line that fails to parse is an error even with
// --help in it, help wins over version, and both win over a stray argument. Options are declared
// before the parse, since it rejects names it does not know.
LigneCommande analyser(const QStringList &arguments, const QString &version)
{
    QCommandLineParser analyseur;
    // Qt's options are written with one dash and whole words ("-platform offscreen").
    analyseur.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption aide(QStringList{QStringLiteral("h"), QStringLiteral("help")});
    const QCommandLineOption versionOption(
        QStringList{QStringLiteral("v"), QStringLiteral("version")});
    analyseur.addOption(aide);
    analyseur.addOption(versionOption);
    // A non-empty value name is what makes an option take a value; "x" is never shown, as the
    // usage is written by hand. Without it, "offscreen" in "-platform offscreen" would count as a
    // stray argument and be refused.
    for (const char *nom : OptionsQtAvecValeur)
        analyseur.addOption(QCommandLineOption(QLatin1String(nom), QString(), QStringLiteral("x")));
    for (const char *nom : OptionsQtSansValeur)
        analyseur.addOption(QCommandLineOption(QLatin1String(nom)));

    if (!analyseur.parse(arguments)) {
        // Several options may be unknown; the message names the first.
        const QStringList inconnues = analyseur.unknownOptionNames();
        if (!inconnues.isEmpty())
            return erreur(
                langue::traduire("LigneCommande", "option inconnue « %1 »")
                    .arg(citation::citer(telleQuEcrite(arguments, inconnues.constFirst()))));
        // The only other failure: a Qt option given without its value, last on the line.
        return erreur(
            langue::traduire("LigneCommande", "l'option « %1 » attend une valeur")
                .arg(citation::citer(arguments.isEmpty() ? QString() : arguments.constLast())));
    }
    if (analyseur.isSet(aide))
        return {LigneCommande::Action::Aide, usage(), 0};
    if (analyseur.isSet(versionOption))
        return {LigneCommande::Action::Version, QStringLiteral("Paironde ") + version + u'\n', 0};
    // Neither the game nor the accepted options use positional arguments: "paironde foo" is
    // refused, naming "foo".
    if (const QStringList reste = analyseur.positionalArguments(); !reste.isEmpty())
        return erreur(langue::traduire("LigneCommande", "argument inattendu « %1 »")
                          .arg(citation::citer(reste.constFirst())));
    // The defaults mean play: no text and status 0. Qt options that were accepted leave no trace
    // in the result.
    return {};
}

} // namespace lignecommande
