// The GStreamer device factory.
#include "media/fabriquegstreamer.h"

#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Stands for every device when the module cannot be loaded.
class PeripheriqueAbsent : public Peripherique
{
public:
    ErreurMci ouvrir() override { return ErreurMci::PeripheriqueIndisponible; }
    ErreurMci jouer(bool, bool) override { return ErreurMci::PeripheriqueIndisponible; }
    void fermer() override {}
    bool termine() const override { return true; }
};

} // namespace

FabriqueGStreamer::FabriqueGStreamer(ChargeurGStreamer &chargeur, const QString &sortieAudio,
                                     const QString &sortieVideo)
    : m_chargeur(chargeur), m_sortieAudio(sortieAudio), m_sortieVideo(sortieVideo)
{
}

ErreurMci FabriqueGStreamer::acces(const QString &fichier) const
{
    const QByteArray chemin = QFile::encodeName(fichier);
    struct stat etat
    {
    };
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
    if (const modulegstreamer::Creer creer = m_chargeur.creer())
        return std::unique_ptr<Peripherique>(creer(type, fichier, m_sortieAudio, m_sortieVideo));
    return std::make_unique<PeripheriqueAbsent>();
}

void FabriqueGStreamer::anticiper()
{
    m_chargeur.anticiper();
}

std::unique_ptr<FabriquePeripheriques> fabriqueGStreamer(ChargeurGStreamer &chargeur,
                                                         const QString &sortieAudio,
                                                         const QString &sortieVideo)
{
    return std::make_unique<FabriqueGStreamer>(chargeur, sortieAudio, sortieVideo);
}
