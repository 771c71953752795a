// The program's side of the devices played with GStreamer: each file checked and opened here,
// then played by a device the module makes, on the sound and picture outputs the program chooses.
#pragma once

#include "media/chargeurmodule.h"
#include "media/commandes/fabriqueperipheriques.h"

class FabriqueModule : public FabriquePeripheriques
{
public:
    // Outputs are GStreamer sink descriptions; empty means the sound output the machine offers
    // (choisirSortieAudio), and for films our own window, which works on X11, on Wayland and off
    // screen. The devices come from the module the loader finds; without one, every device is
    // unavailable, as on a machine with no sound output.
    FabriqueModule(ChargeurModule &chargeur, const QString &sortieAudio,
                   const QString &sortieVideo);

    ErreurMci acces(const QString &fichier) const override;
    std::unique_ptr<Peripherique> creer(TypePeripherique type, const QString &fichier) override;
    void anticiper() override;

private:
    ChargeurModule &m_chargeur;
    QString m_sortieAudio;
    QString m_sortieVideo;
};

// Tests pass for instance "fakesink sync=true", a silent output that keeps real time. The loader
// outlives the factory.
std::unique_ptr<FabriquePeripheriques> fabriqueModule(ChargeurModule &chargeur,
                                                      const QString &sortieAudio = {},
                                                      const QString &sortieVideo = {});
