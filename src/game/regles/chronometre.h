// The game clock's arithmetic: start instant, pause, resume, the stop at a win.
#pragma once

#include "socle/horloge.h"

#include <QString>
#include <chrono>

class Chronometre
{
public:
    using Duree = std::chrono::milliseconds;

    // The clock counts from this instant; a resume moves it forward by the pause.
    Horloge::Instant HeureDebut{};
    // The reading saved when the pause box is checked.
    Duree TempsEcoule{0};

    // A new game: counting from `maintenant`, not paused, not stopped.
    void demarrer(Horloge::Instant maintenant);
    // The pause box changed to `coche`. Says whether the tick must run.
    bool basculerPause(bool coche, Horloge::Instant maintenant);
    // A win stops the clock until the next game; the pause box no longer moves it.
    void arreter() { m_arrete = true; }

    bool arrete() const { return m_arrete; }
    Duree lecture(Horloge::Instant maintenant) const;

    // "h:mm:ss", hours without a leading zero and never wrapped at a day.
    static QString formater(Duree d);

private:
    bool m_arrete = false;
};
