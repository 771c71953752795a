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
