// The win sound: a short rising arpeggio ending on a chord.
#pragma once

#include <cstdint>
#include <vector>

namespace jingle {

inline constexpr int frequence = 44100;

// 16-bit mono samples at `frequence`, peaking at -3 dBFS, silent at both ends.
std::vector<std::int16_t> echantillons();

} // namespace jingle
