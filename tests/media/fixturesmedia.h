// Small media files written at run time, so that the tests carry no sound or film of their own.
#pragma once

#include "doubles/media/fixtureswav.h"

#include <QSize>
#include <QString>

namespace fixtures {

// A one-track standard MIDI file of four eighth notes at 120 beats a minute: one second.
bool ecrireMidi(const QString &chemin);
constexpr int dureeMidiMs = 1000;
// Motion-JPEG frames of the test pattern sliding sideways, 160 by 120 pixels, 15 a second.
bool ecrireAvi(const QString &chemin, int images);
constexpr int imagesParSeconde = 15;
constexpr QSize tailleFilm(160, 120);
// The same frames at any size, in Matroska, which takes pictures larger than AVI allows.
bool ecrireMatroska(const QString &chemin, int images, QSize taille);
// Any file that is not a sound, to be renamed with a sound's extension.
bool ecrireTexte(const QString &chemin);

} // namespace fixtures
