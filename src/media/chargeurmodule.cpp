// Loading the GStreamer module.
#include "media/chargeurmodule.h"

#include "media/ressources.h"
#include "plateforme/attente.h"
#include "socle/signaux.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QtDebug>

#include <csignal>
#include <cstdio>
#include <dlfcn.h>
#include <system_error>
#include <thread>
#include <unistd.h>
#include <vector>

// What the loading thread leaves for the program: shared, so that a thread blocked for good
// outlives its loader without harm.
struct ChargeurModule::Etat
{
    QStringList dossiers;
    // Written by the thread before the load's end is told, read only after.
    Module resultat;
};

namespace {

// How long one round of the wait lasts at least. The delay counts rounds, not the clock: a
// process stopped and resumed meanwhile has not waited.
constexpr std::chrono::milliseconds pas{5};

ChargeurModule::Module charger(const QStringList &dossiers)
{
    if (const ErreurMci e
        = ressources::suffisantes(ressources::memoirePremierSon, ressources::descripteursSon);
        e != ErreurMci::Aucune)
        return {nullptr, e};
    for (const QString &dossier : dossiers) {
        const QString chemin = QDir(dossier).filePath(QLatin1String(contratmodule::fichier));
        // A failed dlopen keeps its message allocated for good: folders without the module are
        // not asked.
        if (!QFileInfo(chemin).isFile())
            continue;
        void *module = ::dlopen(QFile::encodeName(chemin).constData(), RTLD_NOW | RTLD_LOCAL);
        if (!module) {
            qWarning("paironde: %s", ::dlerror());
            continue;
        }
        const auto demarrer = reinterpret_cast<contratmodule::Demarrer>(
            ::dlsym(module, contratmodule::nomDemarrer));
        const auto creer
            = reinterpret_cast<contratmodule::Creer>(::dlsym(module, contratmodule::nomCreer));
        if (!demarrer || !creer) {
            qWarning("paironde: %s is not the program's GStreamer module", qPrintable(chemin));
            ::dlclose(module);
            continue;
        }
        // Never closed: GStreamer cannot be started again in the same process.
        if (const auto e = static_cast<ErreurMci>(demarrer()); e != ErreurMci::Aucune)
            return {nullptr, e};
        return {creer, ErreurMci::Aucune};
    }
    return {nullptr, ErreurMci::PeripheriqueIndisponible};
}

// The plug-in scanners GStreamer started, children of one of the process's threads.
std::vector<pid_t> scanners()
{
    std::vector<pid_t> trouves;
    const QDir taches(QStringLiteral("/proc/self/task"));
    for (const QString &tache : taches.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile enfants(taches.filePath(tache + QStringLiteral("/children")));
        if (!enfants.open(QIODevice::ReadOnly))
            continue;
        for (const QByteArray &mot : enfants.readAll().simplified().split(' ')) {
            const pid_t enfant = mot.toInt();
            QFile nom(QStringLiteral("/proc/%1/comm").arg(enfant));
            if (enfant > 0 && nom.open(QIODevice::ReadOnly)
                && nom.readAll().startsWith("gst-plugin-scan"))
                trouves.push_back(enfant);
        }
    }
    return trouves;
}

} // namespace

ChargeurModule::ChargeurModule(QStringList dossiers, std::chrono::milliseconds delai)
    : m_etat(std::make_shared<Etat>(Etat{std::move(dossiers), {}})), m_delai(delai)
{
}

ChargeurModule::~ChargeurModule() = default;

QStringList ChargeurModule::dossiersDuProgramme(const QString &dossierExecutable)
{
    const QDir pres(dossierExecutable);
    // The build gives the installed folder as seen from the executable's.
    return {pres.absolutePath(),
            QDir::cleanPath(pres.filePath(QStringLiteral(PAIRONDE_MODULES_INSTALLES)))};
}

void ChargeurModule::anticiper()
{
    if (m_demande)
        return;
    m_demande = true;
    std::promise<void> fin;
    m_charge = fin.get_future().share();
    try {
        // Never joined: a start blocked in GStreamer must keep neither a wait nor the end of the
        // program waiting.
        std::thread([etat = m_etat, fin = std::move(fin)]() mutable {
            etat->resultat = charger(etat->dossiers);
            fin.set_value();
        }).detach();
    } catch (const std::system_error &) {
        // No thread to spare: loading on the program's own thread could block it for good.
        m_etat->resultat = {nullptr, ErreurMci::MemoireInsuffisante};
        std::promise<void> faite;
        faite.set_value();
        m_charge = faite.get_future().share();
    }
}

ChargeurModule::Module ChargeurModule::module()
{
    anticiper();
    const auto pret = [this] {
        return m_charge.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
    };
    if (pret())
        return m_etat->resultat;
    // decisions.md: gstreamer's start has a time limit
    if (m_enRetard)
        return {nullptr, ErreurMci::DemarrageTropLong};
    auto restants = m_delai / pas;
    const attente::Fin fin = attente::attendreEnDessinant(
        [&] { return m_charge.wait_for(pas) == std::future_status::ready || --restants <= 0; });
    if (pret())
        return m_etat->resultat;
    if (fin == attente::Fin::Fermeture)
        return {nullptr, ErreurMci::Aucune, true};
    m_enRetard = true;
    return {nullptr, ErreurMci::DemarrageTropLong};
}

int ChargeurModule::quitter(int statut)
{
    if (!m_demande || m_charge.wait_for(std::chrono::seconds(0)) == std::future_status::ready)
        return statut;
    std::fflush(nullptr);
    const std::vector<pid_t> enfants = scanners();
    // At the last moment: a scanner that dies makes GStreamer start another one.
    for (const pid_t enfant : enfants)
        ::kill(enfant, SIGKILL);
    ::_exit(signaux::finir(statut));
}
