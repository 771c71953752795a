// The media-control command layer: command strings in, devices opened, played and closed.
#pragma once

#include "media/commandes/fabriqueperipheriques.h"

#include <QString>
#include <map>
#include <memory>

class Mci
{
public:
    explicit Mci(std::unique_ptr<FabriquePeripheriques> fabrique);
    // Closes every device still open.
    virtual ~Mci();
    Mci(const Mci &) = delete;
    Mci &operator=(const Mci &) = delete;

    // 0 on success, else one of the codes of ErreurMci. Virtual so that a test can stand in for
    // the whole layer.
    virtual quint32 mciSendString(const QString &commande);
    virtual QString mciGetErrorString(quint32 code) const;
    // Readies the devices for a command that will soon be sent; returns at once.
    void anticiper();

private:
    struct Ouvert
    {
        std::unique_ptr<Peripherique> peripherique;
        // Opened by a play that named a file; closed by itself once played.
        bool automatique = false;
    };

    ErreurMci ouvrir(const CommandeMci &c);
    ErreurMci jouer(const CommandeMci &c);
    ErreurMci fermer(const CommandeMci &c);
    ErreurMci preparer(const QString &fichier, std::optional<TypePeripherique> type,
                       std::unique_ptr<Peripherique> &peripherique);
    void fermerTermines();
    void fermerTout();

    std::unique_ptr<FabriquePeripheriques> m_fabrique;
    // Keyed by the case-folded alias, or file name for a device opened by play.
    std::map<QString, Ouvert> m_ouverts;
};
