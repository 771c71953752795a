// What the GStreamer module offers the program: two functions, looked up by name once the
// module is loaded. Both sides are built from this one header.
#pragma once

#include "media/commandemci.h"
#include "media/peripherique.h"

#include <QString>

namespace modulegstreamer {

// The module's file, in each folder the program looks in.
inline constexpr char fichier[] = "paironde-gstreamer.so";

// Starts GStreamer; false when it cannot start. Called once, before any device is made, from
// whichever thread loads the module.
inline constexpr char nomDemarrer[] = "paironde_gstreamer_demarrer";
using Demarrer = bool (*)();

// A device not yet opened, owned by the caller. An empty sortieAudio means the sound output the
// machine offers; an empty sortieVideo, our own film window.
inline constexpr char nomCreer[] = "paironde_gstreamer_creer";
using Creer = Peripherique *(*)(TypePeripherique type, const QString &fichier,
                                const QString &sortieAudio, const QString &sortieVideo);

} // namespace modulegstreamer
