// What the process may still take from the system before a sound: a sound played past these
// limits would make its libraries abort the whole program.
#pragma once

#include "media/erreurmci.h"

#include <QtGlobal>

namespace ressources {

// Address space a sound needs beyond what the process maps: its threads' stacks and arenas, and
// the first time GStreamer's libraries and list of plug-ins.
inline constexpr quint64 memoirePremierSon = quint64(192) << 20;
inline constexpr quint64 memoireSon = quint64(96) << 20;
// Descriptors a sound needs at once: the file, the pipeline's bus and threads, a sound server's
// socket, a sound card's device.
inline constexpr int descripteursSon = 24;

// Aucune when the process can take `memoire` more bytes and `descripteurs` more open files under
// its limits; else MemoireInsuffisante or TropDeFichiersOuverts.
ErreurMci suffisantes(quint64 memoire, int descripteurs);

} // namespace ressources
