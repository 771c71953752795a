// Stepping the About window's three lines.
#include "about/glissement.h"

namespace {

constexpr std::size_t label2 = 0;
constexpr std::size_t label3 = 1;
constexpr std::size_t label4 = 2;

} // namespace

bool Glissement::avancer()
{
    // A loop that has ended stays ended, since nothing else moves the labels: testing the
    // three conditions in order walks the three loops one after the other.
    if (m_gauches[label2] <= butee)
        m_gauches[label2] += pas;
    else if (m_gauches[label3] > butee)
        m_gauches[label3] -= pas;
    else if (m_gauches[label4] <= butee)
        m_gauches[label4] += pas;
    else
        return false;
    return true;
}

bool Glissement::fini() const
{
    return m_gauches[label2] > butee && m_gauches[label3] <= butee && m_gauches[label4] > butee;
}
