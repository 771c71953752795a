// Paironde: a memory game of pairs.
#include "game/jeu.h"
#include "media/commandes/mci.h"
#include "media/fabriquemodule.h"
#include "media/lecteurmedia.h"
#include "plateforme/attente.h"
#include "plateforme/boitemessage.h"
#include "plateforme/detruites.h"
#include "plateforme/polices.h"
#include "plateforme/style.h"
#include "socle/affichage.h"
#include "socle/busdesession.h"
#include "socle/fichiers.h"
#include "socle/hasard.h"
#include "socle/horloge.h"
#include "socle/langue.h"
#include "socle/lecteurfichiers.h"
#include "socle/lignecommande.h"
#include "socle/limites.h"
#include "socle/signaux.h"

#include <QApplication>
#include <QFileInfo>
#include <QTranslator>
#include <cstdio>
#include <optional>

namespace {

// The game, from the display's opening to the end of its windows; gives the status to end with.
int jouer(int &argc, char *argv[], const QStringList &arguments, const QString &dossier,
          QTranslator &traduction)
{
    // The window repaints a label each tick: through shared memory each small repaint costs a
    // round trip to the X server and a second wakeup; plain requests cost neither.
    if (!qEnvironmentVariableIsSet("QT_XCB_NO_MITSHM"))
        qputenv("QT_XCB_NO_MITSHM", "1");
    // Qt's accessibility bridge asks for the session bus; with none running, the D-Bus library
    // would start one that outlives the program.
    busdesession::neJamaisLancer();
    std::optional<affichage::GardeOuverture> garde(std::in_place, arguments);
    QApplication app(argc, argv);
    garde.reset();
    detruites::surveiller();
    QApplication::setStyle(style::creer());
    QApplication::setApplicationName(QStringLiteral("Paironde"));
    QApplication::setApplicationVersion(QStringLiteral(PAIRONDE_VERSION));
    QGuiApplication::setDesktopFileName(QStringLiteral("io.github.paironde.Paironde"));
    polices::charger();
    if (!traduction.isEmpty())
        QCoreApplication::installTranslator(&traduction);
    // Qt's own texts (context menus, standard dialogs) speak the game's language.
    QTranslator traductionQt;
    langue::installerTraductionQt(traductionQt);

    BoiteMessageQt boite;
    HorlogeSysteme horloge;
    HasardSysteme hasard;
    ChargeurModule gstreamer(
        ChargeurModule::dossiersDuProgramme(QCoreApplication::applicationDirPath()));
    Mci mci(fabriqueModule(gstreamer));
    LecteurMedia media(mci, boite);

    Jeu jeu({boite, horloge, hasard, media}, dossier);
    boite.setParent(&jeu);
    jeu.show();
    // A signal that asks the program to end closes it as the close box does.
    signaux::ecouter(&jeu, [&jeu] { attente::demanderFermeture(&jeu); });
    return gstreamer.quitter(app.exec());
}

} // namespace

int main(int argc, char *argv[])
{
    // The files folder and the game's language are known before anything is said, --help
    // included: the application, which knows its own folder, comes later.
    const QString dossier
        = fichiers::dossierProgramme(QFileInfo(QStringLiteral("/proc/self/exe")).canonicalPath());
    QTranslator traduction;
    QByteArray donneesTraduction;
    LecteurFichiersSysteme lecteur;
    langue::choisirAuDemarrage(traduction, donneesTraduction, dossier, lecteur);

    // --help and --version answer without a display and without a window.
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    const LigneCommande ligne
        = lignecommande::analyser(arguments, QStringLiteral(PAIRONDE_VERSION));
    if (ligne.action != LigneCommande::Action::Jouer) {
        std::fputs(ligne.texte.toLocal8Bit().constData(),
                   ligne.action == LigneCommande::Action::Erreur ? stderr : stdout);
        return ligne.statut;
    }

    if (const int statut = limites::verifierAuDemarrage(); statut != 0)
        return statut;

    signaux::installer();
    // The windows and everything under them are gone before the process ends by a signal.
    return signaux::finir(jouer(argc, argv, arguments, dossier, traduction));
}
