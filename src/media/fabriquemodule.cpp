// The factory of the module's devices.
#include "media/fabriquemodule.h"

#include "media/ressources.h"

#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Stands for every device when the module cannot be had, or the file cannot be opened.
class PeripheriqueEnEchec : public Peripherique
{
public:
    explicit PeripheriqueEnEchec(ErreurMci erreur) : m_erreur(erreur) {}
    ErreurMci ouvrir() override { return m_erreur; }
    ErreurMci jouer(bool, bool) override { return m_erreur; }
    void fermer() override {}
    bool termine() const override { return true; }

private:
    ErreurMci m_erreur;
};

// A window is closing: the sound is given up, and no box stands in the way.
class PeripheriqueMuet : public Peripherique
{
public:
    ErreurMci ouvrir() override { return ErreurMci::Aucune; }
    ErreurMci jouer(bool, bool) override { return ErreurMci::Aucune; }
    void fermer() override {}
    bool termine() const override { return true; }
};

ErreurMci erreurOuverture(int erreur)
{
    switch (erreur) {
    case EACCES:
    case EPERM:
        return ErreurMci::AccesRefuse;
    case EMFILE:
    case ENFILE:
        return ErreurMci::TropDeFichiersOuverts;
    case ENOMEM:
        return ErreurMci::MemoireInsuffisante;
    // A socket, or a device with no driver behind it.
    case ENXIO:
    case ENODEV:
        return ErreurMci::PasUnFichierOrdinaire;
    default:
        return ErreurMci::FichierIntrouvable;
    }
}

// The file open for reading, or why not. Without blocking, should the file have been swapped for
// a pipe; and what is checked is what was opened, not what the name leads to by then.
int ouvrirFichier(const QString &fichier, ErreurMci &erreur)
{
    const int descripteur = ::open(QFile::encodeName(fichier).constData(),
                                   O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    // decisions.md: an unreadable sound has its own error.
    if (descripteur < 0) {
        erreur = erreurOuverture(errno);
        return -1;
    }
    // A pipe, a device or a folder is no sound.
    struct stat etat = {};
    if (::fstat(descripteur, &etat) != 0 || !S_ISREG(etat.st_mode)) {
        ::close(descripteur);
        erreur = ErreurMci::PasUnFichierOrdinaire;
        return -1;
    }
    erreur = ErreurMci::Aucune;
    return descripteur;
}

} // namespace

FabriqueModule::FabriqueModule(ChargeurModule &chargeur, const QString &sortieAudio,
                               const QString &sortieVideo)
    : m_chargeur(chargeur), m_sortieAudio(sortieAudio), m_sortieVideo(sortieVideo)
{
}

ErreurMci FabriqueModule::acces(const QString &fichier) const
{
    ErreurMci erreur = ErreurMci::Aucune;
    if (const int descripteur = ouvrirFichier(fichier, erreur); descripteur >= 0)
        ::close(descripteur);
    return erreur;
}

std::unique_ptr<Peripherique> FabriqueModule::creer(TypePeripherique type, const QString &fichier)
{
    const ChargeurModule::Module module = m_chargeur.module();
    if (module.fermeture)
        return std::make_unique<PeripheriqueMuet>();
    if (!module.creer)
        return std::make_unique<PeripheriqueEnEchec>(module.erreur);
    // Past the process's limits GStreamer's libraries would abort the program.
    if (const ErreurMci e
        = ressources::suffisantes(ressources::memoireSon, ressources::descripteursSon);
        e != ErreurMci::Aucune)
        return std::make_unique<PeripheriqueEnEchec>(e);
    ErreurMci erreur = ErreurMci::Aucune;
    const int descripteur = ouvrirFichier(fichier, erreur);
    if (descripteur < 0)
        return std::make_unique<PeripheriqueEnEchec>(erreur);
    return std::unique_ptr<Peripherique>(
        module.creer(type, descripteur, m_sortieAudio, m_sortieVideo));
}
void FabriqueModule::anticiper()
{
    m_chargeur.anticiper();
}

std::unique_ptr<FabriquePeripheriques>
fabriqueModule(ChargeurModule &chargeur, const QString &sortieAudio, const QString &sortieVideo)
{
    return std::make_unique<FabriqueModule>(chargeur, sortieAudio, sortieVideo);
}
