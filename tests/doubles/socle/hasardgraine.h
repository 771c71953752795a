// Reproducible deals: the program's own draws, each reseed taking the next seed.
#pragma once

#include "socle/hasard.h"

#include <cstdint>

class HasardGraine : public HasardSysteme
{
public:
    explicit HasardGraine(std::uint32_t premiere) : m_prochaine(premiere) {}
    void reensemencer() override;
    int reensemencements() const { return m_reensemencements; }

private:
    std::uint32_t m_prochaine;
    int m_reensemencements = 0;
};
