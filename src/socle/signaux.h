// The signals that ask the program to end, SIGTERM, SIGINT and SIGHUP (what a logout sends):
// caught, so that the program ends as a close of its window does, its clean-up done.
#pragma once

#include <functional>

class QObject;

namespace signaux {

// Catches the three signals, early, before any thread is started. One the program was started
// with ignored (nohup, a shell's background job) stays ignored. Until `ecouter` is called, a
// signal still ends the program at once: nothing has started yet that could be left behind.
void installer();

// From now on each signal caught calls `demande` from the event loop, with `contexte` as the
// parent of what listens. Signals that come close together may make a single call.
void ecouter(QObject *contexte, std::function<void()> demande);

// Whether `objet` is what the signals are heard through: a wait that holds the program's input
// back lets it through. Known by its name, so that the sound module's copy of the wait knows
// the program's.
bool estAvis(const QObject *objet);

// Where a signal was caught, ends the process by that same signal, without returning; else
// gives back `statut`.
int finir(int statut);

} // namespace signaux
