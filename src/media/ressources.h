// What the process may still take from the system before a sound: a sound played past these
// limits would make its libraries abort the whole program.
// decisions.md: a sound that would not fit under the process's limits is not played
#pragma once

#include "media/commandes/erreurmci.h"

#include <QtGlobal>

namespace ressources {

// Address space a sound needs beyond what the process maps: its threads' stacks (8 MB each) and
// the allocator's arena of a new thread (64 MB), and the first time GStreamer's libraries and
// list of plug-ins. A sound maps some 12 MB in practice; the rest is what the threads may reserve.
inline constexpr quint64 memoirePremierSon = quint64(128) << 20;
inline constexpr quint64 memoireSon = quint64(64) << 20;
// Descriptors a sound needs at once: the file, the pipeline's bus and its wake-ups, a sound
// server's socket or a sound card's device; some five in practice.
inline constexpr int descripteursSon = 8;

// Aucune when the process can take `memoire` more bytes and `descripteurs` more open files under
// its limits; else MemoireInsuffisante or TropDeFichiersOuverts.
ErreurMci suffisantes(quint64 memoire, int descripteurs);

} // namespace ressources
