// The random source of the deal, behind a seam so that tests can seed it.
#pragma once

#include <cstdint>
#include <random>

class Hasard
{
public:
    virtual ~Hasard() = default;
    // Starts a fresh sequence; the program calls it at every deal.
    virtual void reensemencer() = 0;
    // A uniform value in [0, 1), never 1.
    virtual double tirer() = 0;
};

// Mersenne twister; reseeded from the steady clock's finest tick.
class HasardSysteme : public Hasard
{
public:
    void reensemencer() override;
    double tirer() override;

protected:
    // For a source that draws the same way from seeds of its own choosing.
    void graine(std::uint32_t g) { m_gen.seed(g); }

private:
    std::mt19937 m_gen;
};
