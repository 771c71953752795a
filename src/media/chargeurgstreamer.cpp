// Loading the GStreamer module.
#include "media/chargeurgstreamer.h"

#include "plateforme/attente.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QtDebug>

#include <chrono>
#include <dlfcn.h>
#include <system_error>

ChargeurGStreamer::ChargeurGStreamer(QStringList dossiers) : m_dossiers(std::move(dossiers)) {}

ChargeurGStreamer::~ChargeurGStreamer()
{
    if (m_chargement.joinable())
        m_chargement.join();
}

QStringList ChargeurGStreamer::dossiersDuProgramme(const QString &dossierExecutable)
{
    const QDir pres(dossierExecutable);
    // The build gives the installed folder as seen from the executable's.
    return {pres.absolutePath(),
            QDir::cleanPath(pres.filePath(QStringLiteral(PAIRONDE_MODULES_INSTALLES)))};
}

void ChargeurGStreamer::anticiper()
{
    if (m_demande)
        return;
    try {
        std::promise<void> fin;
        m_charge = fin.get_future();
        m_chargement = std::thread([this, fin = std::move(fin)]() mutable {
            charger();
            fin.set_value();
        });
        m_demande = true;
    } catch (const std::system_error &) {
        // No thread to spare: creer() loads the module itself.
    }
}

modulegstreamer::Creer ChargeurGStreamer::creer()
{
    anticiper();
    if (!m_demande) {
        m_demande = true;
        charger();
    } else if (m_chargement.joinable()) {
        // decisions.md: the win sound's wait still draws the windows. Should a window be closing
        // meanwhile, the load is simply waited for: the wait of the sound that follows sees the
        // request again and stops at once.
        attente::attendreEnDessinant([this] {
            return m_charge.wait_for(std::chrono::milliseconds(5)) == std::future_status::ready;
        });
        m_chargement.join();
    }
    return m_creer;
}

void ChargeurGStreamer::charger()
{
    for (const QString &dossier : std::as_const(m_dossiers)) {
        const QString chemin = QDir(dossier).filePath(QLatin1String(modulegstreamer::fichier));
        // A failed dlopen keeps its message allocated for good: folders without the module are
        // not asked.
        if (!QFileInfo(chemin).isFile())
            continue;
        void *module = ::dlopen(QFile::encodeName(chemin).constData(), RTLD_NOW | RTLD_LOCAL);
        if (!module) {
            qWarning("paironde: %s", ::dlerror());
            continue;
        }
        const auto demarrer = reinterpret_cast<modulegstreamer::Demarrer>(
            ::dlsym(module, modulegstreamer::nomDemarrer));
        const auto creer
            = reinterpret_cast<modulegstreamer::Creer>(::dlsym(module, modulegstreamer::nomCreer));
        if (!demarrer || !creer) {
            qWarning("paironde: %s is not the program's GStreamer module", qPrintable(chemin));
            ::dlclose(module);
            continue;
        }
        // Never closed: GStreamer cannot be started again in the same process.
        if (!demarrer()) {
            qWarning("paironde: GStreamer does not start");
            return;
        }
        m_creer = creer;
        return;
    }
}
