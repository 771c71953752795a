// The slide of the About window's three lines into their panel, one step at a time.
#pragma once

#include <array>
#include <cstddef>

class Glissement
{
public:
    // The sliding labels, in the order in which they slide.
    enum class Ligne { Label2, Label3, Label4 };

    // Lefts in twips within the panel when the window loads, all outside its visible part.
    static constexpr std::array<float, 3> depart{-2500.0f, 4000.0f, -2500.0f};
    // Twips covered by one step.
    static constexpr float pas = 50.0f;
    // Label2 and Label4 move right while at most this far, Label3 left while beyond it.
    static constexpr float butee = 120.0f;

    float gauche(Ligne ligne) const { return m_gauches[static_cast<std::size_t>(ligne)]; }

    // One step of the first of the three loops still running: Label2 rightwards, then
    // Label3 leftwards, then Label4 rightwards. False, with nothing moved, once all have ended.
    bool avancer();
    bool fini() const;

private:
    std::array<float, 3> m_gauches = depart;
};
