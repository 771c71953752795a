// The recording fake factory.
#include "doubles/media/fabriquefactice.h"

#include "doubles/media/peripheriquefactice.h"

ErreurMci FabriqueFactice::acces(const QString &fichier) const
{
    return m_introuvables.contains(fichier) ? ErreurMci::FichierIntrouvable : ErreurMci::Aucune;
}

std::unique_ptr<Peripherique> FabriqueFactice::creer(TypePeripherique, const QString &fichier)
{
    // Readability is settled here, at creation: marking a file unreadable later leaves devices
    // already made unchanged. The journal is passed by reference, so this factory has to outlive
    // the devices that write into it.
    return std::make_unique<PeripheriqueFactice>(fichier, !m_illisibles.contains(fichier),
                                                 m_journal);
}

void FabriqueFactice::rendreIntrouvable(const QString &fichier)
{
    m_introuvables.insert(fichier);
}

void FabriqueFactice::rendreIllisible(const QString &fichier)
{
    m_illisibles.insert(fichier);
}
