// The game clock's arithmetic.
#include "game/regles/chronometre.h"

void Chronometre::demarrer(Horloge::Instant maintenant)
{
    HeureDebut = maintenant;
    m_arrete = false;
}

bool Chronometre::basculerPause(bool coche, Horloge::Instant maintenant)
{
    // decisions.md: after a win the pause box changes nothing.
    if (m_arrete)
        return false;
    if (coche)
        TempsEcoule = lecture(maintenant);
    else
        HeureDebut = maintenant - TempsEcoule;
    return !coche;
}

Chronometre::Duree Chronometre::lecture(Horloge::Instant maintenant) const
{
    // Never negative, whatever instant it is given.
    // decisions.md: the clock counts full hours past 24.
    const auto d = std::chrono::duration_cast<Duree>(maintenant - HeureDebut);
    return d < Duree::zero() ? Duree::zero() : d;
}

QString Chronometre::formater(Duree d)
{
    // decisions.md: the clock counts full hours past 24.
    const qint64 secondes = std::chrono::duration_cast<std::chrono::seconds>(d).count();
    return QStringLiteral("%1:%2:%3")
        .arg(secondes / 3600)
        .arg(secondes / 60 % 60, 2, 10, QLatin1Char('0'))
        .arg(secondes % 60, 2, 10, QLatin1Char('0'));
}
