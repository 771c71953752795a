// The paving-stone texture behind the main window.
#pragma once

#include <QImage>
#include <QSize>

namespace paves {

// The texture's size at scale 1, in pixels.
inline constexpr QSize taille{541, 295};

// Grey stones with darker joints at `echelle` times the base size; the same stones at every scale.
QImage texture(int echelle);

} // namespace paves
