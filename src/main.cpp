// Paironde: a memory game of pairs.
#include "game/fichiers.h"
#include "game/jeu.h"
#include "media/lecteurmedia.h"
#include "media/mci.h"
#include "plateforme/boitemessage.h"
#include "plateforme/hasard.h"
#include "plateforme/horloge.h"
#include "plateforme/langue.h"
#include "plateforme/polices.h"

#include <QApplication>
#include <QTranslator>

int main(int argc, char *argv[])
{
    // The window repaints a label each tick: through shared memory each small repaint costs a
    // round trip to the X server and a second wakeup; plain requests cost neither.
    if (!qEnvironmentVariableIsSet("QT_XCB_NO_MITSHM"))
        qputenv("QT_XCB_NO_MITSHM", "1");
    QApplication app(argc, argv);
    QApplication::setStyle(QStringLiteral("Fusion"));
    QApplication::setApplicationName(QStringLiteral("Paironde"));
    QApplication::setApplicationVersion(QStringLiteral(PAIRONDE_VERSION));
    QGuiApplication::setDesktopFileName(QStringLiteral("io.github.paironde.Paironde"));
    polices::charger();
    // Qt's own texts (context menus, standard dialogs) speak French like the game.
    QTranslator traductionQt;
    langue::installerTraductionQt(traductionQt);

    BoiteMessageQt boite;
    HorlogeSysteme horloge;
    HasardSysteme hasard;
    Mci mci(fabriqueGStreamer());
    LecteurMedia media(mci, boite);

    Jeu jeu({boite, horloge, hasard, media},
            fichiers::dossierProgramme(QCoreApplication::applicationDirPath()));
    boite.setParent(&jeu);
    jeu.show();
    return app.exec();
}
