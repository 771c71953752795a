// Sounds written at run time, with no library but Qt's core: the tests that start the program's
// sound from outside use them too.
#pragma once

#include <QString>

namespace fixtures {

// 16-bit mono PCM, a plain tone.
bool ecrireWav(const QString &chemin, int millisecondes);
// 16-bit mono PCM silence of any length, in a sparse file that takes no room on the disk.
bool ecrireWavSilencieux(const QString &chemin, int secondes);

} // namespace fixtures
