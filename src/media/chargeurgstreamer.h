// The GStreamer back end, loaded from its module at the first sound rather than with the program:
// most runs never play one, and the program then maps none of GStreamer's libraries.
#pragma once

#include "media/modulegstreamer.h"

#include <QStringList>
#include <future>
#include <thread>

class ChargeurGStreamer
{
public:
    // The folders are tried in their order; the first whose module loads and starts is kept.
    explicit ChargeurGStreamer(QStringList dossiers);
    // Waits for a load still under way; the module itself stays loaded, as GStreamer cannot be
    // stopped and started again.
    ~ChargeurGStreamer();
    ChargeurGStreamer(const ChargeurGStreamer &) = delete;
    ChargeurGStreamer &operator=(const ChargeurGStreamer &) = delete;

    // Where the program's own module is: beside the executable in the build tree, in the
    // program's library folder once installed. Only places fixed by the program's own location:
    // whatever loads here runs as the player.
    static QStringList dossiersDuProgramme(const QString &dossierExecutable);

    // Starts loading the module and GStreamer on a thread of their own, so that a sound expected
    // soon does not wait for them; returns at once.
    void anticiper();
    // The module's device maker, once the module is loaded and started; null when no folder
    // holds a module that loads, or GStreamer does not start. Loads it first if need be; the
    // windows go on being drawn while the load takes its time.
    modulegstreamer::Creer creer();

private:
    void charger();

    QStringList m_dossiers;
    bool m_demande = false;
    std::thread m_chargement;
    std::future<void> m_charge;
    modulegstreamer::Creer m_creer = nullptr;
};
