// The GStreamer device factory.
#include "media/fabriquegstreamer.h"

#include "media/peripheriquegstreamer.h"
#include "media/sortieaudio.h"

#include <QFile>

#include <gst/gst.h>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

FabriqueGStreamer::FabriqueGStreamer(const QString &sortieAudio, const QString &sortieVideo)
    : m_sortieAudio(sortieAudio)
    , m_sortieVideo(sortieVideo)
{}

ErreurMci FabriqueGStreamer::acces(const QString &fichier) const
{
    const QByteArray chemin = QFile::encodeName(fichier);
    struct stat etat {};
    // decisions.md: an unreadable sound has its own error.
    if (::stat(chemin.constData(), &etat) != 0)
        return errno == EACCES ? ErreurMci::AccesRefuse : ErreurMci::FichierIntrouvable;
    // A pipe, a device or a folder is no sound.
    if (!S_ISREG(etat.st_mode))
        return ErreurMci::FichierIntrouvable;
    // Without blocking, should the file have been swapped for a pipe since.
    const int descripteur
            = ::open(chemin.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (descripteur < 0)
        return errno == EACCES || errno == EPERM ? ErreurMci::AccesRefuse
                                                 : ErreurMci::FichierIntrouvable;
    ::close(descripteur);
    return ErreurMci::Aucune;
}

std::unique_ptr<Peripherique> FabriqueGStreamer::creer(TypePeripherique type,
                                                       const QString &fichier)
{
    // GStreamer starts with the first sound, not with the program: most runs never play one.
    if (!gst_is_initialized())
        gst_init(nullptr, nullptr);
    // Chosen again for each device: a sound server may have started or stopped meanwhile.
    const QString sortieAudio = m_sortieAudio.isEmpty()
                                        ? choisirSortieAudio(EnvironnementSon::reel())
                                        : m_sortieAudio;
    return std::make_unique<PeripheriqueGStreamer>(type, fichier, sortieAudio, m_sortieVideo);
}

std::unique_ptr<FabriquePeripheriques> fabriqueGStreamer(const QString &sortieAudio,
                                                         const QString &sortieVideo)
{
    return std::make_unique<FabriqueGStreamer>(sortieAudio, sortieVideo);
}
