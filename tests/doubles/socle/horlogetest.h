// A clock that moves only when a test says so.
#pragma once

#include "socle/horloge.h"

class HorlogeTest : public Horloge
{
public:
    Instant maintenant() const override { return m_instant; }
    QTime heureDuJour() const override { return m_heure; }
    void avancer(std::chrono::milliseconds d) { m_instant += d; }
    void setHeureDuJour(QTime h) { m_heure = h; }

private:
    Instant m_instant{std::chrono::hours(1000)};
    QTime m_heure{12, 0, 0};
};
