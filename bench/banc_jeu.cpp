// In-process figures of the board's routines, of card releases, of the command parser and of
// opening the help, with the real main window on the offscreen platform and pictures read from
// the data folder.
#include "doubles/game/banc.h"
#include "game/aide/fenetreaide.h"
#include "game/aide/pesee.h"
#include "media/commandes/commandemci.h"
#include "plateforme/images.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTextDocument>
#include <algorithm>
#include <chrono>
#include <functional>
#include <utility>
#include <vector>

namespace {

// The tests' bench, with what the figures ask of its board.
struct BancMesure : Banc
{
    const Partie &partie() const { return jeu->partie(); }

    // A card on the board whose partner is still there too, other than the card turned last.
    int carteAvecPartenaire() const
    {
        for (int c = 0; c < NbCartes; ++c)
            if (partie().repond(c) && partie().surPlateau(c) && partie().surPlateau(partenaire(c))
                && partie().repond(partenaire(c)))
                return c;
        return -1;
    }
    void nouvellePartie() { jeu->BoutonNouvPartie_Click(); }
    // Lets the pending repaints run, so that no benchmark pays for the one before it.
    static void dessiner() { QCoreApplication::processEvents(); }
};

// Times each call on its own, so that setting up the next one stays out of the figures and the
// median of single calls can be told, not only their mean.
class Mesure
{
public:
    explicit Mesure(benchmark::State &etat) : m_etat(etat) {}
    template<typename F> void operator()(F &&appel)
    {
        const auto debut = std::chrono::steady_clock::now();
        appel();
        const std::chrono::duration<double> d = std::chrono::steady_clock::now() - debut;
        m_etat.SetIterationTime(d.count());
        m_durees.push_back(d.count());
    }
    ~Mesure()
    {
        if (m_durees.empty())
            return;
        std::sort(m_durees.begin(), m_durees.end());
        const auto rang = [this](double q) {
            return m_durees[std::min(m_durees.size() - 1, std::size_t(q * m_durees.size()))] * 1e6;
        };
        m_etat.counters["mediane_us"] = rang(0.5);
        m_etat.counters["p90_us"] = rang(0.9);
        m_etat.counters["max_us"] = m_durees.back() * 1e6;
    }
    Mesure(const Mesure &) = delete;
    Mesure &operator=(const Mesure &) = delete;

private:
    benchmark::State &m_etat;
    std::vector<double> m_durees;
};

void Melanger(benchmark::State &etat, BancMesure &p)
{
    Mesure mesure(etat);
    for (auto _ : etat) {
        mesure([&p] { p.jeu->Melanger(); });
        BancMesure::dessiner();
    }
}

void Affiche(benchmark::State &etat, BancMesure &p)
{
    Mesure mesure(etat);
    for (auto _ : etat) {
        mesure([&p] { p.jeu->Affiche(); });
        BancMesure::dessiner();
    }
}

void Couvrir(benchmark::State &etat, BancMesure &p)
{
    Mesure mesure(etat);
    for (auto _ : etat) {
        mesure([&p] { p.jeu->Couvrir(); });
        BancMesure::dessiner();
    }
}

// Two cards of different pairs on a fresh board, the second one turned: releasing them in turn
// shows one face and turns the other card back each time, the most common move of a game.
std::pair<int, int> deuxCartes(BancMesure &p)
{
    p.nouvellePartie();
    const int a = p.carteAvecPartenaire();
    int b = 0;
    while (b == a || p.partie().PaireCarte(b) == p.partie().PaireCarte(a))
        ++b;
    p.jeu->Carte_MouseUp(b);
    BancMesure::dessiner();
    return {a, b};
}

void Retourne(benchmark::State &etat, BancMesure &p)
{
    auto [a, b] = deuxCartes(p);
    Mesure mesure(etat);
    for (auto _ : etat) {
        mesure([&p, a] { p.jeu->Carte_MouseUp(a); });
        std::swap(a, b);
        BancMesure::dessiner();
    }
}

// The same release followed by the repaint it calls for, on the offscreen raster surface.
void RetourneEtDessin(benchmark::State &etat, BancMesure &p)
{
    auto [a, b] = deuxCartes(p);
    Mesure mesure(etat);
    for (auto _ : etat) {
        mesure([&p, a] {
            p.jeu->Carte_MouseUp(a);
            BancMesure::dessiner();
        });
        std::swap(a, b);
    }
}

void Paire(benchmark::State &etat, BancMesure &p)
{
    p.nouvellePartie();
    Mesure mesure(etat);
    for (auto _ : etat) {
        // The 20th pair would win: a fresh board keeps this figure to plain pairs.
        if (p.partie().NbPaires() == NbPairesParPartie - 1)
            p.nouvellePartie();
        const int a = p.carteAvecPartenaire();
        p.jeu->Carte_MouseUp(a);
        BancMesure::dessiner();
        const int b = p.partenaire(a);
        mesure([&p, b] { p.jeu->Carte_MouseUp(b); });
        BancMesure::dessiner();
    }
}

// The 20th pair: the score's change runs the win, with its box and the silent sound.
void Victoire(benchmark::State &etat, BancMesure &p)
{
    Mesure mesure(etat);
    for (auto _ : etat) {
        p.nouvellePartie();
        while (p.partie().NbPaires() < NbPairesParPartie - 1) {
            const int a = p.carteAvecPartenaire();
            p.jeu->Carte_MouseUp(a);
            p.jeu->Carte_MouseUp(p.partenaire(a));
        }
        const int a = p.carteAvecPartenaire();
        p.jeu->Carte_MouseUp(a);
        BancMesure::dessiner();
        const int b = p.partenaire(a);
        mesure([&p, b] { p.jeu->Carte_MouseUp(b); });
        if (!Partie::estGagnant(p.partie().NbPaires()))
            etat.SkipWithError("the release did not win");
        BancMesure::dessiner();
    }
}

// A tick of the game clock 900 ms after the one before, and the repaint it calls for: what the
// window spends each time while it waits for the player.
void Tic(benchmark::State &etat, BancMesure &p)
{
    BancMesure::dessiner();
    Mesure mesure(etat);
    for (auto _ : etat) {
        p.horloge.avancer(std::chrono::milliseconds(900));
        mesure([&p] {
            p.jeu->Minuterie4_Timer();
            BancMesure::dessiner();
        });
    }
}

// What a release spends in one picture.
void ChargerImage(benchmark::State &etat)
{
    Mesure mesure(etat);
    for (auto _ : etat)
        mesure([] { benchmark::DoNotOptimize(images::charger(QStringLiteral("Jaune.Ico"), 1)); });
}

// What the deal spends without its pictures.
void Distribuer(benchmark::State &etat)
{
    HasardGraine hasard(7);
    Partie partie;
    Mesure mesure(etat);
    for (auto _ : etat)
        mesure([&] { partie.distribuer(hasard, [](int, int) {}); });
}

// F1 as the game answers it: the window built, the help read, weighed and shown, its first frame
// drawn. With `entier`, the whole document laid out too, not only what the first frame shows.
// A help that is refused is timed up to its refusal.
void OuvrirAide(benchmark::State &etat, const QString &fichier, bool entier, bool refusee)
{
    Mesure mesure(etat);
    for (auto _ : etat) {
        std::unique_ptr<FenetreAide> aide;
        mesure([&] {
            aide = std::make_unique<FenetreAide>();
            if (!aide->charger(fichier))
                return;
            aide->show();
            aide->repaint();
            if (entier)
                aide->document()->pageCount();
        });
        if (aide->isVisible() == refusee)
            etat.SkipWithError(refusee ? "the help was shown" : "the help was refused");
        aide.reset();
        BancMesure::dessiner();
    }
}

// Help texts as heavy as the limits let through, written once for the run.
class AidesLourdes
{
public:
    AidesLourdes()
    {
        const QString phrase
            = QStringLiteral("Le jeu de paires se joue seul contre la montre, carte "
                             "après carte : retrouvez les vingt paires. ");
        const QString plate = ("<p>" + phrase.repeated(5) + "</p>\n").repeated(2500);
        ecrire("plate", "<html><body>" + plate + "</body></html>");
        // Refused on its very last word: the whole text weighed for nothing.
        ecrire("refus_fin", plate + QStringLiteral("m").repeated(pesee::MotMax + 1));
        ecrire("liste",
               "<ul>"
                   + QStringLiteral("<li>Une ligne de liste</li>\n").repeated(pesee::PoidsMax - 1)
                   + "</ul>");
        const QString pile = QStringLiteral("<div>x").repeated(pesee::ProfondeurMax)
            + QStringLiteral("</div>").repeated(pesee::ProfondeurMax);
        ecrire("profonde", pile.repeated(pesee::PoidsMax / pesee::ProfondeurMax));
        // Three tables deep, the innermost grid as large as the weight allows.
        const QString cellules = QStringLiteral("<tr><td>a</td><td>b</td></tr>").repeated(80);
        ecrire("tableaux",
               QStringLiteral("<table><tr><td>").repeated(2) + "<table>" + cellules + "</table>"
                   + QStringLiteral("</td></tr></table>").repeated(2));
        ecrire("paragraphe",
               "<p>" + QStringLiteral("mot ").repeated(pesee::ParagrapheMax / 4 - 4) + "</p>");
        ecrire("imbriquee", QStringLiteral("<ul><li>x").repeated(60000));
        ecrire("mots",
               ("<p>" + (QStringLiteral("m").repeated(pesee::MotMax) + u' ').repeated(60) + "</p>")
                   .repeated(120));
    }
    QString chemin(const char *nom) const { return m_dossier.filePath(QLatin1String(nom)); }

private:
    void ecrire(const char *nom, const QString &texte)
    {
        QFile f(chemin(nom));
        if (!f.open(QIODevice::WriteOnly) || f.write(texte.toUtf8()) < 0)
            qFatal("cannot write %s", nom);
    }
    QTemporaryDir m_dossier;
};

void Analyser(benchmark::State &etat, const QString &commande)
{
    for (auto _ : etat)
        benchmark::DoNotOptimize(analyserCommande(commande));
}

void enregistrer(BancMesure &p, const AidesLourdes &aides)
{
    const auto surPlateau = [&p](const char *nom, void (*f)(benchmark::State &, BancMesure &)) {
        return benchmark::RegisterBenchmark(nom, f, std::ref(p))
            ->UseManualTime()
            ->Unit(benchmark::kMicrosecond);
    };
    surPlateau("Melanger", Melanger);
    surPlateau("Affiche", Affiche);
    surPlateau("Couvrir", Couvrir);
    surPlateau("Carte_MouseUp/retourne", Retourne);
    surPlateau("Carte_MouseUp/retourne+dessin", RetourneEtDessin);
    surPlateau("Carte_MouseUp/paire", Paire);
    // Each win replays a whole game first: a few hundred are enough for a steady median.
    surPlateau("Carte_MouseUp/victoire", Victoire)->Iterations(300);
    surPlateau("Minuterie4_Timer+dessin", Tic);
    benchmark::RegisterBenchmark("images::charger", ChargerImage)
        ->UseManualTime()
        ->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("Partie::distribuer", Distribuer)
        ->UseManualTime()
        ->Unit(benchmark::kMicrosecond);
    const auto aide
        = [](const char *nom, const QString &fichier, bool entier, bool refusee = false) {
              return benchmark::RegisterBenchmark(nom, OuvrirAide, fichier, entier, refusee)
                  ->UseManualTime()
                  ->Unit(benchmark::kMillisecond);
          };
    // The shipped help, then texts at the limits of what the help window takes, and two it
    // refuses: 60,000 nested lists, which Qt would take minutes to read, and a text refused only
    // at its end.
    aide("aide/Paironde.hlp", QStringLiteral("Paironde.hlp"), false);
    aide("aide/Paironde.hlp+tout", QStringLiteral("Paironde.hlp"), true);
    aide("aide/plate+tout", aides.chemin("plate"), true)->Iterations(10);
    aide("aide/liste+tout", aides.chemin("liste"), true)->Iterations(10);
    aide("aide/profonde+tout", aides.chemin("profonde"), true)->Iterations(10);
    aide("aide/tableaux+tout", aides.chemin("tableaux"), true)->Iterations(10);
    aide("aide/paragraphe+tout", aides.chemin("paragraphe"), true)->Iterations(10);
    aide("aide/mots+tout", aides.chemin("mots"), true)->Iterations(10);
    aide("aide/refus_imbrique", aides.chemin("imbriquee"), true, true);
    aide("aide/refus_fin", aides.chemin("refus_fin"), true, true);
    // The three commands that play the win sound; each string is parsed on its own.
    for (const char *commande : {"open Paironde1.Wav alias wave", "play wave wait", "close wave"}) {
        const std::string nom = std::string("analyserCommande/\"") + commande + '"';
        benchmark::RegisterBenchmark(nom.c_str(), Analyser, QString::fromLatin1(commande))
            ->Unit(benchmark::kNanosecond);
    }
}

} // namespace

int main(int argc, char *argv[])
{
    benchmark::Initialize(&argc, argv);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QApplication::setStyle(QStringLiteral("Fusion"));
    QDir::setCurrent(QStringLiteral(DOSSIER_DONNEES));

    BancMesure plateau;
    BancMesure::dessiner();
    const AidesLourdes aides;
    enregistrer(plateau, aides);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
