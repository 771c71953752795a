// The GStreamer back end, loaded from its module at the first sound rather than with the program:
// most runs never play one, and the program then maps none of GStreamer's libraries.
#pragma once

#include "media/commandes/erreurmci.h"
#include "media/contratmodule.h"

#include <QStringList>
#include <chrono>
#include <future>
#include <memory>

class ChargeurModule
{
public:
    // Long enough for GStreamer to build its list of plug-ins on a busy machine.
    static constexpr std::chrono::milliseconds delaiParDefaut{20000};

    // The folders are tried in their order; the first whose module loads and starts is kept. The
    // first sound waits at most `delai` for the load.
    explicit ChargeurModule(QStringList dossiers, std::chrono::milliseconds delai = delaiParDefaut);
    // A load still under way is left to itself: it may be blocked for good, and nothing waits for
    // it. The module itself stays loaded, as GStreamer cannot be stopped and started again.
    ~ChargeurModule();
    ChargeurModule(const ChargeurModule &) = delete;
    ChargeurModule &operator=(const ChargeurModule &) = delete;

    // Where the program's own module is: beside the executable in the build tree, in the
    // program's library folder once installed. Only places fixed by the program's own location:
    // whatever loads here runs as the player.
    static QStringList dossiersDuProgramme(const QString &dossierExecutable);

    // Starts loading the module and GStreamer on a thread of their own, so that a sound expected
    // soon does not wait for them; returns at once.
    void anticiper();

    struct Module
    {
        // The module's device maker; null when it cannot be had.
        contratmodule::Creer creer = nullptr;
        // Why there is none: PeripheriqueIndisponible when no folder holds a module that loads,
        // or the cause GStreamer's start gave, or DemarrageTropLong.
        ErreurMci erreur = ErreurMci::Aucune;
        // A window was asked to close during the wait: the sound is given up without a word.
        bool fermeture = false;
    };
    // Loads the module first if need be, waiting at most the loader's delay; the windows go on
    // being drawn meanwhile. A load that was late once is not waited for again, but is taken if
    // it has ended since.
    Module module();

    // The end of the program, with the status it ends with. When a load is still under way it may
    // hold the dynamic loader's lock or have a plug-in scanner running: the scanner is stopped
    // and the process ends at once, without the usual clean-up that could wait on that lock (by
    // the signal that asked it to end, if one did: signaux::finir).
    int quitter(int statut);

private:
    struct Etat;

    std::shared_ptr<Etat> m_etat;
    std::chrono::milliseconds m_delai;
    std::shared_future<void> m_charge;
    bool m_demande = false;
    bool m_enRetard = false;
};
