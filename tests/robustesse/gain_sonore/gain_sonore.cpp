// A whole game won with the real sound on a silent output, in a process of its own that ends the
// way the program does: for the tests that spoil the machine under it (caches, plug-ins, limits).
// Each box is written on standard output as "titre | texte" as it opens.
//   gain_sonore FOLDER DELAY_MS [fermer|-] [OUTPUT]
// With "fermer", the window is asked to close while the win's box is up. OUTPUT is the sound's
// GStreamer output, a silent one that keeps real time unless given.
#include "doubles/game/doublures.h"
#include "doubles/game/paires.h"
#include "media/fabriquemodule.h"
#include "plateforme/polices.h"

#include <QApplication>
#include <QCloseEvent>
#include <QTimer>
#include <QWindow>
#include <cstdio>

namespace {

void gagner(Jeu &jeu)
{
    for (const auto &[a, p] : pairesRestantes(jeu.partie()))
        for (int c : {a, p}) {
            jeu.Carte_MouseDown(c);
            jeu.Carte_MouseUp(c);
        }
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() < 3)
        return 2;
    const bool fermer = arguments.size() > 3 && arguments.at(3) == u"fermer";

    ChargeurModule chargeur({QStringLiteral(DOSSIER_BUILD)},
                            std::chrono::milliseconds(arguments.at(2).toInt()));
    Doublures<> doublures(
        fabriqueModule(chargeur, arguments.value(4, QStringLiteral("fakesink sync=true"))), 7);
    polices::charger();
    Jeu jeu(doublures.services(), arguments.at(1));
    jeu.show();
    doublures.boite.pendant = [&] {
        const BoiteEnregistree::Boite &b = doublures.boite.boites.last();
        std::printf("%s | %s\n", qPrintable(b.titre), qPrintable(b.texte));
        std::fflush(stdout);
        if (fermer && b.titre == u"Bravo !")
            QCoreApplication::postEvent(jeu.windowHandle(), new QCloseEvent);
    };
    QTimer::singleShot(0, &jeu, [&] {
        gagner(jeu);
        std::printf("fin | %d\n", jeu.partie().NbPaires());
        std::fflush(stdout);
        jeu.close();
    });
    return chargeur.quitter(app.exec());
}
