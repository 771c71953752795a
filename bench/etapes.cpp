// Starts the game as src/main.cpp does, timing each step of the start; --sans polices leaves the
// design's fonts out, to tell what loading them adds to the time and the memory of a start.
// usage: bench_etapes [--sans polices] [--rapport FICHIER]
// The report line goes to FICHIER; the start-up harness gives the exec instant in BENCH_DEBUT_NS
// (CLOCK_MONOTONIC, as steady_clock reads it) and the kind of run in BENCH_ESSAI.
#include "game/jeu.h"
#include "media/commandes/mci.h"
#include "media/fabriquemodule.h"
#include "media/lecteurmedia.h"
#include "plateforme/boitemessage.h"
#include "plateforme/polices.h"
#include "plateforme/style.h"
#include "socle/fichiers.h"
#include "socle/hasard.h"
#include "socle/horloge.h"

#include <QApplication>
#include <QFile>
#include <QLibraryInfo>
#include <QTranslator>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

using Horloge = std::chrono::steady_clock;

class Chrono
{
public:
    Chrono() : m_precedent(Horloge::now())
    {
        if (const char *debut = std::getenv("BENCH_DEBUT_NS")) {
            const Horloge::time_point exec{std::chrono::nanoseconds(std::atoll(debut))};
            m_ligne += "avant_main_ms=" + ms(m_precedent - exec) + ' ';
        }
    }
    void etape(const char *nom)
    {
        const auto maintenant = Horloge::now();
        m_ligne += std::string(nom) + "_ms=" + ms(maintenant - m_precedent) + ' ';
        m_precedent = maintenant;
    }
    const std::string &ligne() const { return m_ligne; }

private:
    static std::string ms(Horloge::duration d)
    {
        char texte[32];
        std::snprintf(texte, sizeof texte, "%.2f",
                      std::chrono::duration<double, std::milli>(d).count());
        return texte;
    }
    Horloge::time_point m_precedent;
    std::string m_ligne;
};

} // namespace

int main(int argc, char *argv[])
{
    Chrono chrono;
    bool avecPolices = true;
    const char *rapport = nullptr;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--sans" && i + 1 < argc && std::strcmp(argv[i + 1], "polices") == 0) {
            avecPolices = false;
            ++i;
        } else if (a == "--rapport" && i + 1 < argc) {
            rapport = argv[++i];
        }
    }

    QApplication app(argc, argv);
    chrono.etape("qapplication");
    QApplication::setStyle(style::creer());
    QApplication::setApplicationName(QStringLiteral("Paironde"));
    QGuiApplication::setDesktopFileName(QStringLiteral("io.github.paironde.Paironde"));
    chrono.etape("style");
    if (avecPolices)
        polices::charger();
    chrono.etape("polices");
    QTranslator traductionQt;
    if (traductionQt.load(QLocale(QLocale::French), QStringLiteral("qtbase"), QStringLiteral("_"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(&traductionQt);
    chrono.etape("traduction");

    BoiteMessageQt boite;
    HorlogeSysteme horloge;
    HasardSysteme hasard;
    ChargeurModule gstreamer({QStringLiteral(DOSSIER_PROGRAMME)});
    Mci mci(fabriqueModule(gstreamer));
    LecteurMedia media(mci, boite);
    chrono.etape("media");

    // The build tree's copy of the files, the one the game beside it reads.
    Jeu jeu({boite, horloge, hasard, media},
            fichiers::dossierProgramme(QStringLiteral(DOSSIER_PROGRAMME)));
    boite.setParent(&jeu);
    chrono.etape("jeu");
    jeu.show();
    chrono.etape("show");

    if (rapport) {
        QFile f(QString::fromLocal8Bit(rapport));
        // The harness names the run, so that a warm-up start can be told from a measured one.
        const char *essai = std::getenv("BENCH_ESSAI");
        const std::string ligne = std::string(essai ? essai : "etapes")
            + " polices=" + (avecPolices ? "1 " : "0 ") + chrono.ligne() + '\n';
        if (f.open(QIODevice::Append | QIODevice::Text))
            f.write(ligne.c_str());
    }
    return app.exec();
}
