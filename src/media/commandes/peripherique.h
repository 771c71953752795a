// A media device behind an alias: opened on one file, played, then closed.
#pragma once

#include "media/commandes/erreurmci.h"

class Peripherique
{
public:
    virtual ~Peripherique() = default;
    // Checks that the file can be played, so that a bad file fails here and not at play.
    virtual ErreurMci ouvrir() = 0;
    // With attendre, returns when the file has been played to its end; else at once.
    virtual ErreurMci jouer(bool attendre, bool pleinEcran) = 0;
    virtual void fermer() = 0;
    // True once a play that did not wait has reached its end or was stopped by the viewer.
    virtual bool termine() const = 0;
};
