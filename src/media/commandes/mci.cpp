// The media-control command interpreter.
#include "media/commandes/mci.h"

#include <QFileInfo>

// The factory is declared before the map of open devices, so it is destroyed after them, as its
// contract asks.
Mci::Mci(std::unique_ptr<FabriquePeripheriques> fabrique) : m_fabrique(std::move(fabrique)) {}

Mci::~Mci()
{
    fermerTout();
}

quint32 Mci::mciSendString(const QString &commande)
{
    // Comes before parsing, so even a faulty command sweeps out the finished plays, and a file
    // name whose play is over is free again for an open.
    fermerTermines();
    const CommandeAnalysee analyse = analyserCommande(commande);
    if (!analyse.valide())
        return static_cast<quint32>(analyse.erreur);
    ErreurMci erreur = ErreurMci::Aucune;
    switch (analyse.commande.verbe) {
    case Verbe::Ouvrir:
        erreur = ouvrir(analyse.commande);
        break;
    case Verbe::Jouer:
        erreur = jouer(analyse.commande);
        break;
    case Verbe::Fermer:
        erreur = fermer(analyse.commande);
        break;
    }
    return static_cast<quint32>(erreur);
}

QString Mci::mciGetErrorString(quint32 code) const
{
    return texteErreurMci(code);
}

void Mci::anticiper()
{
    m_fabrique->anticiper();
}

ErreurMci Mci::ouvrir(const CommandeMci &c)
{
    // Without an alias the file name itself is the key; folding makes "Ding" and "DING" the same
    // device.
    const QString cle = (c.alias.isEmpty() ? c.nom : c.alias).toCaseFolded();
    if (m_ouverts.contains(cle))
        return ErreurMci::AliasDejaOuvert;
    std::unique_ptr<Peripherique> peripherique;
    if (const ErreurMci e = preparer(c.nom, c.type, peripherique); e != ErreurMci::Aucune)
        return e;
    // Reached only once the device has opened, so a failed open leaves the alias free.
    m_ouverts.emplace(cle, Ouvert{std::move(peripherique), false});
    return ErreurMci::Aucune;
}

ErreurMci Mci::jouer(const CommandeMci &c)
{
    // Open devices come first: a file still playing from an earlier play is found under its own
    // name and played again on the same device. Otherwise "ding.wav" is tried as a file, while
    // "ding" gives AliasInconnu.
    const QString cle = c.nom.toCaseFolded();
    if (const auto ouvert = m_ouverts.find(cle); ouvert != m_ouverts.end())
        return ouvert->second.peripherique->jouer(c.attendre, c.pleinEcran);

    // A name with no extension cannot be a file: it is an alias that was never opened.
    if (QFileInfo(c.nom).suffix().isEmpty())
        return ErreurMci::AliasInconnu;
    std::unique_ptr<Peripherique> peripherique;
    if (const ErreurMci e = preparer(c.nom, std::nullopt, peripherique); e != ErreurMci::Aucune)
        return e;
    const ErreurMci e = peripherique->jouer(c.attendre, c.pleinEcran);
    // A play that goes on after this call needs its device kept in the map, marked automatic for
    // fermerTermines; a waited or failed one is closed here.
    if (c.attendre || e != ErreurMci::Aucune)
        peripherique->fermer();
    else
        m_ouverts.emplace(cle, Ouvert{std::move(peripherique), true});
    return e;
}

ErreurMci Mci::fermer(const CommandeMci &c)
{
    if (c.tous) {
        fermerTout();
        return ErreurMci::Aucune;
    }
    const auto ouvert = m_ouverts.find(c.nom.toCaseFolded());
    if (ouvert == m_ouverts.end())
        return ErreurMci::AliasInconnu;
    ouvert->second.peripherique->fermer();
    m_ouverts.erase(ouvert);
    return ErreurMci::Aucune;
}

// Fills `peripherique` only on success; a given type spares the extension from being looked at.
ErreurMci Mci::preparer(const QString &fichier, std::optional<TypePeripherique> type,
                        std::unique_ptr<Peripherique> &peripherique)
{
    if (!type)
        type = typeDepuisExtension(fichier);
    if (!type)
        return ErreurMci::ExtensionInconnue;
    if (const ErreurMci e = m_fabrique->acces(fichier); e != ErreurMci::Aucune)
        return e;
    auto nouveau = m_fabrique->creer(*type, fichier);
    if (const ErreurMci e = nouveau->ouvrir(); e != ErreurMci::Aucune)
        return e;
    peripherique = std::move(nouveau);
    return ErreurMci::Aucune;
}

void Mci::fermerTermines()
{
    // Devices opened by an explicit open stay, even when played to the end, until a close command
    // names them or closes all.
    std::erase_if(m_ouverts, [](const auto &entree) {
        const Ouvert &ouvert = entree.second;
        if (!ouvert.automatique || !ouvert.peripherique->termine())
            return false;
        ouvert.peripherique->fermer();
        return true;
    });
}

void Mci::fermerTout()
{
    for (auto &[cle, ouvert] : m_ouverts)
        ouvert.peripherique->fermer();
    m_ouverts.clear();
}
