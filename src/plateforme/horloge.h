// The clocks the program reads, behind a seam so that tests can move time.
#pragma once

#include <QTime>
#include <chrono>

class Horloge
{
public:
    using Instant = std::chrono::steady_clock::time_point;
    virtual ~Horloge() = default;
    // A steady instant: durations between two of them never jump with the wall clock.
    virtual Instant maintenant() const = 0;
    // The time of day, for display only.
    virtual QTime heureDuJour() const = 0;
};

class HorlogeSysteme : public Horloge
{
public:
    Instant maintenant() const override { return std::chrono::steady_clock::now(); }
    QTime heureDuJour() const override { return QTime::currentTime(); }
};

// A clock that moves only when a test says so.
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
