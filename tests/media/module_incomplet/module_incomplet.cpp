// A module that starts but makes no device: the program's start entry point without the other, as
// a module of another version could be. Taken, it would fail at the first sound.
#include "media/contratmodule.h"

extern "C" __attribute__((visibility("default"))) quint32 paironde_gstreamer_demarrer()
{
    return quint32(ErreurMci::Aucune);
}
