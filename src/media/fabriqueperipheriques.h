// Where the media devices come from: the sound and picture output of the program.
#pragma once

#include "media/commandemci.h"
#include "media/peripherique.h"

#include <QString>
#include <memory>

class FabriquePeripheriques
{
public:
    virtual ~FabriquePeripheriques() = default;
    virtual bool existe(const QString &fichier) const = 0;
    // A device not yet opened; the factory outlives every device it makes.
    virtual std::unique_ptr<Peripherique> creer(TypePeripherique type, const QString &fichier) = 0;
};
