// A module with the program's two entry points whose start takes as long as GStreamer building
// its registry of plug-ins can: it returns only once the file named by PAIRONDE_MODULE_LENT
// exists, which the test makes from the program's own event loop.
#include "media/contratmodule.h"

#include <chrono>
#include <cstdlib>
#include <thread>
#include <unistd.h>

extern "C" __attribute__((visibility("default"))) quint32 paironde_gstreamer_demarrer()
{
    const char *signal = std::getenv("PAIRONDE_MODULE_LENT");
    // Bounded, so that a loader that never lets the file be made fails rather than hangs.
    for (int i = 0; i < 3000; ++i) {
        if (signal && ::access(signal, F_OK) == 0)
            return quint32(ErreurMci::Aucune);
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return quint32(ErreurMci::DemarrageImpossible);
}

extern "C" __attribute__((visibility("default"))) Peripherique *
paironde_gstreamer_creer(TypePeripherique, int, const QString &, const QString &)
{
    return nullptr;
}
