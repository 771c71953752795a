// The playback routine and its command wrapper.
#include "media/lecteurmedia.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <algorithm>

namespace {

// The busy pointer for as long as the routine runs, whichever way it leaves.
class CurseurOccupe
{
public:
    CurseurOccupe()
    {
        if (qGuiApp)
            QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    }
    ~CurseurOccupe()
    {
        if (qGuiApp)
            QGuiApplication::restoreOverrideCursor();
    }
    CurseurOccupe(const CurseurOccupe &) = delete;
    CurseurOccupe &operator=(const CurseurOccupe &) = delete;
};

// decisions.md: a file name with blanks is quoted in its command
QString nomDansCommande(const QString &fichier)
{
    const bool blanc
        = std::any_of(fichier.cbegin(), fichier.cend(), [](QChar c) { return c.isSpace(); });
    return blanc ? u'"' + fichier + u'"' : fichier;
}

} // namespace

LecteurMedia::LecteurMedia(Mci &mci, BoiteMessage &boite) : m_mci(mci), m_boite(boite) {}

void LecteurMedia::JouerFichier()
{
    const CurseurOccupe occupe;
    const QString extension = FichierMedia.right(3).toLower();
    const QString nom = nomDansCommande(FichierMedia);
    if (extension == u"avi") {
        EnvoyerCommandeMCI(QStringLiteral("play ") + nom + QStringLiteral(" fullscreen"));
    } else if (extension == u"wav") {
        EnvoyerCommandeMCI(QStringLiteral("open ") + nom + QStringLiteral(" alias wave"));
        EnvoyerCommandeMCI(QStringLiteral("play wave wait"));
        EnvoyerCommandeMCI(QStringLiteral("close wave"));
    } else if (extension == u"mid") {
        EnvoyerCommandeMCI(QStringLiteral("open ") + nom
                           + QStringLiteral(" type sequencer alias song"));
        EnvoyerCommandeMCI(QStringLiteral("play song wait"));
        EnvoyerCommandeMCI(QStringLiteral("close song"));
    }
}

void LecteurMedia::anticiper()
{
    m_mci.anticiper();
}

void LecteurMedia::EnvoyerCommandeMCI(const QString &commande)
{
    const quint32 code = m_mci.mciSendString(commande);
    if (code == 0)
        return;
    // decisions.md: every failed media command shows its box, even for a code past 16 bits.
    m_boite.afficher(QCoreApplication::translate("LecteurMedia", "%1 [Commande: %2]")
                         .arg(m_mci.mciGetErrorString(code), commande),
                     BoiteMessage::Information,
                     QCoreApplication::translate("LecteurMedia", "Erreur MCI"));
}
