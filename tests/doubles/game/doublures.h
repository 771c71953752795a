// The main window's seams taken by stand-ins, one set for the tests, the programs they start and
// the benchmarks alike.
#pragma once

#include "doubles/media/fabriquefactice.h"
#include "doubles/plateforme/boiteenregistree.h"
#include "doubles/socle/hasardgraine.h"
#include "doubles/socle/horlogetest.h"
#include "game/jeu.h"
#include "media/commandes/mci.h"
#include "media/lecteurmedia.h"

#include <cstdint>
#include <memory>
#include <utility>

// What the main window is given, each seam a stand-in: boxes written down, a clock that moves
// only when told, seeded deals, and the media layer `M` (the layer itself, or one that watches
// its commands) on fake devices unless others are given.
template<typename M = Mci> struct Doublures
{
    explicit Doublures(std::uint32_t graine)
        : hasard(graine), mci(creerFabrique()), media(mci, boite)
    {
    }
    Doublures(std::unique_ptr<FabriquePeripheriques> peripheriques, std::uint32_t graine)
        : hasard(graine), mci(std::move(peripheriques)), media(mci, boite)
    {
    }

    ServicesJeu services() { return {boite, horloge, hasard, media}; }

    BoiteEnregistree boite;
    HorlogeTest horloge;
    HasardGraine hasard;
    // The fake devices, when the media layer plays on them.
    FabriqueFactice *fabrique = nullptr;
    M mci;
    LecteurMedia media;

private:
    std::unique_ptr<FabriquePeripheriques> creerFabrique()
    {
        auto f = std::make_unique<FabriqueFactice>();
        fabrique = f.get();
        return f;
    }
};
