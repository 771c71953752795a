// Plays a sound, MIDI or video file through media-control commands, reporting each failure.
#pragma once

#include "media/commandes/mci.h"
#include "plateforme/boitemessage.h"

#include <QString>

class LecteurMedia
{
public:
    LecteurMedia(Mci &mci, BoiteMessage &boite);

    // The file to play, relative to the current directory; set it, then call JouerFichier.
    QString FichierMedia;

    // Returns once a sound or MIDI file has been played, or once a video has started.
    void JouerFichier();
    // Sends one command; a failure shows its own box, and the caller goes on.
    void EnvoyerCommandeMCI(const QString &commande);
    // A file will soon be played: the devices get ready meanwhile, so that it starts as quickly
    // as any later one. Returns at once.
    void anticiper();

private:
    Mci &m_mci;
    BoiteMessage &m_boite;
};
