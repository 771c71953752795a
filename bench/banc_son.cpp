// The delay of the win sound: from the instant the win box's OK returns to the instant the first
// sample reaches the sound output. The real window and the real GStreamer devices play a whole
// game to its win, twice in one fresh process: the first sound pays for what GStreamer loads with
// its first pipeline, the second is a sound of a running game. The win box stays open for as long
// as a quick player reads it, the time the game has to load GStreamer's module meanwhile.
// usage: bench_son, with QT_QPA_PLATFORM=offscreen; prints "son premier_ms=... second_ms=...".
//
// The output is an fdsink that keeps real time, writing into a pipe this program reads: the
// first byte to arrive is the first sample the sink rendered, as a sound card would play it.
#include "doubles/game/paires.h"
#include "doubles/socle/hasardgraine.h"
#include "game/jeu.h"
#include "media/commandes/mci.h"
#include "media/fabriquemodule.h"
#include "media/lecteurmedia.h"
#include "plateforme/boitemessage.h"
#include "socle/horloge.h"

#include <QApplication>
#include <QDir>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <thread>
#include <unistd.h>

namespace {

using Montre = std::chrono::steady_clock;

std::atomic<Montre::rep> premierOctet{0};

// The quickest a player reads the win box and presses its OK.
constexpr auto lecture = std::chrono::milliseconds(300);

// Says yes to every box, the win box once it has been read, and notes when that one is closed.
class BoiteChronometree : public BoiteMessage
{
public:
    Montre::time_point ok{};
    int afficher(const QString &, int, const QString &titre) override
    {
        if (titre == QStringLiteral("Bravo !")) {
            std::this_thread::sleep_for(lecture);
            ok = Montre::now();
        }
        return Oui;
    }
};

// Plays a new game to its win; the last release shows the box and plays the sound.
void gagner(Jeu &jeu)
{
    jeu.BoutonNouvPartie_Click();
    for (int c = 0; c < NbCartes; ++c) {
        const Partie &p = jeu.partie();
        const int k = partenaire(p, c);
        if (k > c && p.surPlateau(c)) {
            jeu.Carte_MouseUp(c);
            jeu.Carte_MouseUp(k);
        }
    }
}

double delai(Jeu &jeu, BoiteChronometree &boite)
{
    premierOctet = 0;
    gagner(jeu);
    const Montre::rep octet = premierOctet;
    if (!octet || boite.ok == Montre::time_point{})
        return -1;
    return std::chrono::duration<double, std::milli>(Montre::time_point(Montre::duration(octet))
                                                     - boite.ok)
        .count();
}

} // namespace

int main(int argc, char *argv[])
{
    int tube[2];
    if (pipe(tube) != 0)
        return 1;
    // Drains the pipe for as long as the program runs, noting the first byte of each sound.
    std::thread lecteur([fd = tube[0]] {
        char tampon[65536];
        while (read(fd, tampon, sizeof tampon) > 0) {
            Montre::rep attendu = 0;
            premierOctet.compare_exchange_strong(attendu, Montre::now().time_since_epoch().count());
        }
    });
    lecteur.detach();

    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QApplication::setStyle(QStringLiteral("Fusion"));

    BoiteChronometree boite;
    HorlogeSysteme horloge;
    HasardGraine hasard{42};
    ChargeurModule chargeur({QStringLiteral(DOSSIER_PROGRAMME)});
    Mci mci(fabriqueModule(chargeur, QStringLiteral("fdsink fd=%1 sync=true").arg(tube[1])));
    LecteurMedia media(mci, boite);
    Jeu jeu({boite, horloge, hasard, media}, QStringLiteral(DOSSIER_DONNEES));

    const double premier = delai(jeu, boite);
    const double second = delai(jeu, boite);
    std::printf("son premier_ms=%.2f second_ms=%.2f\n", premier, second);
    return premier < 0 || second < 0 ? 1 : 0;
}
