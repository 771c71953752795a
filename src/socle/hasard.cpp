// Random sources for the deal.
#include "socle/hasard.h"

#include <chrono>

void HasardSysteme::reensemencer()
{
    const auto t = std::chrono::steady_clock::now().time_since_epoch().count();
    std::seed_seq s{static_cast<std::uint32_t>(t), static_cast<std::uint32_t>(t >> 32)};
    m_gen.seed(s);
}

double HasardSysteme::tirer()
{
    // Dividing a 32-bit draw by 2^32 can never reach 1, unlike
    // generate_canonical, which may round up to 1.0.
    return m_gen() / 4294967296.0;
}
