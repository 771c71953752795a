// Devices played with GStreamer, on the sound and picture outputs the program chooses.
#pragma once

#include "media/fabriqueperipheriques.h"

class FabriqueGStreamer : public FabriquePeripheriques
{
public:
    // Outputs are GStreamer sink descriptions; empty means the sound output the machine offers
    // (choisirSortieAudio), and for films our own window, which works on X11, on Wayland and off
    // screen.
    FabriqueGStreamer(const QString &sortieAudio, const QString &sortieVideo);

    ErreurMci acces(const QString &fichier) const override;
    std::unique_ptr<Peripherique> creer(TypePeripherique type, const QString &fichier) override;

private:
    QString m_sortieAudio;
    QString m_sortieVideo;
};

// Tests pass for instance "fakesink sync=true", a silent output that keeps real time.
std::unique_ptr<FabriquePeripheriques> fabriqueGStreamer(const QString &sortieAudio = {},
                                                         const QString &sortieVideo = {});
