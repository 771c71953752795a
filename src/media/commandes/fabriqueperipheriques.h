// Where the media devices come from: the sound and picture output of the program.
#pragma once

#include "media/commandes/commandemci.h"
#include "media/commandes/peripherique.h"

#include <QString>
#include <memory>

class FabriquePeripheriques
{
public:
    virtual ~FabriquePeripheriques() = default;
    // Aucune for a regular file that can be read; else why not (FichierIntrouvable,
    // PasUnFichierOrdinaire, AccesRefuse...).
    virtual ErreurMci acces(const QString &fichier) const = 0;
    // A device not yet opened; the factory outlives every device it makes.
    virtual std::unique_ptr<Peripherique> creer(TypePeripherique type, const QString &fichier) = 0;
    // A sound is coming: whatever the first device needs may start getting ready, without
    // making the caller wait.
    virtual void anticiper() {}
};
