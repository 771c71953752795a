// Opening the display.
#include "socle/affichage.h"

#include "socle/citation.h"
#include "socle/langue.h"

#include <QList>
#include <cstdio>
#include <cstdlib>
#include <optional>

namespace {

// The value of a Qt option ("-display :1" or "--display=:1"), the last one winning as in Qt.
QString valeurOption(const QStringList &arguments, QStringView nom)
{
    QString valeur;
    // Starts at 1 because the first argument is the program's own name.
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        QStringView argument(arguments.at(i));
        // Dropping one dash lets both spellings share the test below: "--display=:1" is read as
        // "-display=:1".
        if (argument.startsWith(u"--"))
            argument = argument.mid(1);
        if (!argument.startsWith(u'-') || !argument.mid(1).startsWith(nom))
            continue;
        // The test above matches a prefix only, so what follows the name decides. Nothing: the
        // next argument is the value, and ++i steps over it so that it is not read as an option
        // itself. An equals sign: the rest is the value. Anything else, as "theme" in
        // "-platformtheme", leaves `valeur` alone, and so does a bare option at the end.
        const QStringView reste = argument.mid(1 + nom.size());
        if (reste.isEmpty() && i + 1 < arguments.size())
            valeur = arguments.at(++i);
        else if (reste.startsWith(u'='))
            valeur = reste.mid(1).toString();
    }
    return valeur;
}

struct MessageRetenu
{
    QtMsgType type;
    // The message context only points to these characters; the copy keeps them for the replay.
    QByteArray categorie;
    QString texte;
};

// A message handler is a plain function: what it needs lives here, for the guard's lifetime.
struct EtatGarde
{
    QtMessageHandler precedent = nullptr;
    QString echec;
    QList<MessageRetenu> retenus;
};
std::optional<EtatGarde> etatGarde;

// Dereferences etatGarde unchecked, so it may be installed only while the guard's state exists.
void pendantOuverture(QtMsgType type, const QMessageLogContext &contexte, const QString &texte)
{
    if (type == QtFatalMsg) {
        // _Exit runs no destructors or exit handlers and need not flush streams, hence the
        // explicit flush.
        std::fputs(etatGarde->echec.toLocal8Bit().constData(), stderr);
        std::fflush(stderr);
        // decisions.md: no display gives a message and no crash. Qt would abort, which crash
        // reporters record as a crash.
        std::_Exit(affichage::StatutSansAffichage);
    }
    etatGarde->retenus.append({type, QByteArray(contexte.category), texte});
}

} // namespace

namespace affichage {

QString messageEchec(const QStringList &arguments, const QString &plateformeEnv,
                     const QString &displayEnv, const QString &waylandEnv)
{
    QString plateforme = valeurOption(arguments, u"platform");
    if (plateforme.isEmpty())
        plateforme = plateformeEnv;
    // A list naming both, such as "wayland;xcb", passes this test and the next one and ends with
    // the X11 messages, as an empty platform does.
    if (plateforme.contains(u"wayland") && !plateforme.contains(u"xcb")) {
        const QString nom = waylandEnv.isEmpty() ? QStringLiteral("wayland-0") : waylandEnv;
        return langue::traduire("Affichage",
                                "Paironde : impossible d'ouvrir l'affichage Wayland « %1 ».\n")
            .arg(citation::citer(nom));
    }
    if (!plateforme.isEmpty() && !plateforme.contains(u"xcb"))
        return langue::traduire(
                   "Affichage",
                   "Paironde : impossible d'ouvrir l'affichage de la plateforme « %1 ».\n")
            .arg(citation::citer(plateforme));
    QString nom = valeurOption(arguments, u"display");
    if (nom.isEmpty())
        nom = displayEnv;
    if (nom.isEmpty())
        return langue::traduire("Affichage",
                                "Paironde : impossible d'ouvrir un affichage : la "
                                "variable DISPLAY n'est pas définie.\n");
    return langue::traduire("Affichage", "Paironde : impossible d'ouvrir l'affichage « %1 ».\n")
        .arg(citation::citer(nom));
}

GardeOuverture::GardeOuverture(const QStringList &arguments)
{
    // Filled before the handler is installed, since the first message may come at once. One guard
    // at a time: a second would overwrite this state, saved handler included.
    etatGarde.emplace();
    etatGarde->echec
        = messageEchec(arguments, qEnvironmentVariable("QT_QPA_PLATFORM"),
                       qEnvironmentVariable("DISPLAY"), qEnvironmentVariable("WAYLAND_DISPLAY"));
    etatGarde->precedent = qInstallMessageHandler(pendantOuverture);
}

GardeOuverture::~GardeOuverture()
{
    // The earlier handler goes back first, so that a message raised during the replay reaches it
    // instead of growing the list being walked.
    qInstallMessageHandler(etatGarde->precedent);
    for (const MessageRetenu &m : std::as_const(etatGarde->retenus)) {
        // File, line and function were not kept, so the replayed context carries the category
        // alone.
        const QMessageLogContext contexte(nullptr, 0, nullptr, m.categorie.constData());
        if (etatGarde->precedent)
            etatGarde->precedent(m.type, contexte, m.texte);
        else
            qt_message_output(m.type, contexte, m.texte);
    }
    etatGarde.reset();
}

} // namespace affichage
