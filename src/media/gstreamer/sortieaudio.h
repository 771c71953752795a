// Where the sound goes: the first sound output of the machine that answers, else a silent one.
#pragma once

#include <QByteArray>
#include <QString>
#include <functional>

// What the choice looks at, so that a test can stand for any machine.
struct EnvironnementSon
{
    // An environment variable, empty when unset.
    std::function<QString(const char *)> variable;
    // Whether a server accepts connections on this local socket.
    std::function<bool(const QString &)> repond;
    // A short file of the system, empty when it cannot be read.
    std::function<QByteArray(const QString &)> lire;
    // Whether GStreamer has this element.
    std::function<bool(const char *)> element;
    // The user's number, in the names of JACK's sockets.
    unsigned uid = 0;

    // The machine the program runs on.
    static EnvironnementSon reel();
};

// A GStreamer sink description. A sound server is only asked for once it is known to run, since
// asking for one that does not leaves files behind (JACK's in /dev/shm, PulseAudio's runtime
// folder) or starts one.
QString choisirSortieAudio(const EnvironnementSon &environnement);
