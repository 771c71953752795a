// A recording fake device.
#include "doubles/media/peripheriquefactice.h"

#include <utility>

PeripheriqueFactice::PeripheriqueFactice(const QString &fichier, bool lisible, QStringList &journal)
    : m_fichier(fichier), m_lisible(lisible), m_journal(journal)
{
}

ErreurMci PeripheriqueFactice::ouvrir()
{
    // A refused open writes no line and leaves m_ouvert false, so a later fermer() stays silent
    // too.
    if (!m_lisible)
        return ErreurMci::FormatIllisible;
    m_ouvert = true;
    m_journal.append(QStringLiteral("open ") + m_fichier);
    return ErreurMci::Aucune;
}

ErreurMci PeripheriqueFactice::jouer(bool, bool)
{
    m_joue = true;
    m_journal.append(QStringLiteral("play ") + m_fichier);
    return ErreurMci::Aucune;
}

void PeripheriqueFactice::fermer()
{
    // Reads and clears the flag in one step: a second close, or one with no successful open before
    // it, adds nothing to the journal.
    if (!std::exchange(m_ouvert, false))
        return;
    m_journal.append(QStringLiteral("close ") + m_fichier);
}
