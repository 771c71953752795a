// Keeping a window's state and giving it its icon.
#include "plateforme/fenetres.h"

#include "plateforme/images.h"
#include "socle/fichiers.h"

#include <QDir>
#include <QEvent>
#include <QGuiApplication>
#include <QTimer>
#include <QWindowStateChangeEvent>

namespace fenetres {

namespace {

class GardeEtats : public QObject
{
public:
    GardeEtats(QWidget *fenetre, Qt::WindowStates refuses)
        : QObject(fenetre), m_fenetre(fenetre), m_refuses(refuses)
    {
        fenetre->installEventFilter(this);
    }

    bool eventFilter(QObject *objet, QEvent *evenement) override
    {
        if (objet != m_fenetre)
            return false;
        switch (evenement->type()) {
        case QEvent::Move:
        case QEvent::Resize:
            retenir();
            break;
        case QEvent::WindowStateChange:
            if (m_fenetre->windowState() & m_refuses)
                defaire();
            break;
        default:
            break;
        }
        return false;
    }

private:
    // A window manager sends the maximised geometry and the new state in either order: a
    // geometry counts as the window's own only once the events that came with it have run.
    void retenir()
    {
        if (m_fenetre->windowState() & m_refuses)
            return;
        const QRect geometrie = m_fenetre->geometry();
        QTimer::singleShot(0, this, [this, geometrie] {
            if (!(m_fenetre->windowState() & m_refuses) && m_fenetre->geometry() == geometrie)
                m_geometrie = geometrie;
        });
    }

    void defaire()
    {
        m_fenetre->setWindowState(m_fenetre->windowState() & ~m_refuses);
        if (m_geometrie.isValid())
            m_fenetre->setGeometry(m_geometrie);
    }

    QWidget *m_fenetre;
    const Qt::WindowStates m_refuses;
    QRect m_geometrie;
};

} // namespace

void refuserEtats(QWidget *fenetre, Qt::WindowStates refuses)
{
    new GardeEtats(fenetre, refuses);
}

QIcon icone(const QString &dossierIcones, const QString &nom, const QPixmap &trenteDeux)
{
    QIcon resultat;
    const QDir dossier(dossierIcones);
    const QString fichier = QStringLiteral("apps/%1.png").arg(nom);
    for (const QString &taille : dossier.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        // The sizes, such as "48x48": a name filter would load Qt's regular expression engine
        // at start-up, half a MiB of memory for this one glob.
        if (!taille.contains(u'x'))
            continue;
        const QPixmap image = images::charger(dossier.filePath(taille + u'/' + fichier), 1);
        if (image.isNull() || (!trenteDeux.isNull() && image.width() == trenteDeux.width()))
            continue;
        resultat.addPixmap(image);
    }
    if (!trenteDeux.isNull())
        resultat.addPixmap(trenteDeux);
    return resultat;
}

QIcon iconeProgramme(const QPixmap &trenteDeux)
{
    // Beside the data folder, whether or not it could be made the current one.
    return icone(fichiers::dossierIcones(fichiers::chemin(QStringLiteral("."))),
                 QGuiApplication::desktopFileName(), trenteDeux);
}

} // namespace fenetres
