// The contract between the program and its GStreamer module: two functions the module offers,
// looked up by name once it is loaded. Both sides are built from this one header, which includes
// nothing of GStreamer.
#pragma once

#include "media/commandes/commandemci.h"
#include "media/commandes/peripherique.h"

#include <QString>

namespace contratmodule {

// The module's file, in each folder the program looks in.
inline constexpr char fichier[] = "paironde-gstreamer.so";

// Starts GStreamer; a code of ErreurMci, 0 once started. Called once, before any device is made,
// from whichever thread loads the module.
inline constexpr char nomDemarrer[] = "paironde_gstreamer_demarrer";
using Demarrer = quint32 (*)();

// A device not yet opened, owned by the caller, that reads the file open on `descripteur`, which
// it takes over: the very file that was checked, whatever its name leads to since. An empty
// sortieAudio means the sound output the machine offers; an empty sortieVideo, our own film
// window.
inline constexpr char nomCreer[] = "paironde_gstreamer_creer";
using Creer = Peripherique *(*)(TypePeripherique type, int descripteur, const QString &sortieAudio,
                                const QString &sortieVideo);

} // namespace contratmodule
