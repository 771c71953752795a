// Keeping a window's state and giving it its icon.
#include "plateforme/fenetres.h"

#include "plateforme/images.h"
#include "socle/fichiers.h"

#include <QDir>
#include <QEvent>
#include <QGuiApplication>
#include <QIconEngine>
#include <QMap>
#include <QPainter>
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

// The program's icon, read from its files each time a size of it is asked for, as every picture of
// the game: a window manager is given every size when a window is made, and the largest alone
// would otherwise stay in memory, a quarter of a MiB.
class IconeLue : public QIconEngine
{
public:
    // By width, the file of each size; an empty name for the design's own picture.
    IconeLue(QMap<int, QString> fichiers, QPixmap dessin)
        : m_fichiers(std::move(fichiers)), m_dessin(std::move(dessin))
    {
    }

    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override
    {
        QList<QSize> tailles;
        for (int cote : m_fichiers.keys())
            tailles.append(QSize(cote, cote));
        return tailles;
    }

    QSize actualSize(const QSize &taille, QIcon::Mode, QIcon::State) override
    {
        const int cote = choisir(taille);
        return QSize(cote, cote).boundedTo(taille);
    }

    QPixmap pixmap(const QSize &taille, QIcon::Mode, QIcon::State) override
    {
        const int cote = choisir(taille);
        const QString fichier = m_fichiers.value(cote);
        const QPixmap image = fichier.isEmpty() ? m_dessin : images::charger(fichier, 1);
        if (image.isNull()
            || (image.width() <= taille.width() && image.height() <= taille.height()))
            return image;
        return image.scaled(taille, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    }

    void paint(QPainter *peintre, const QRect &zone, QIcon::Mode mode, QIcon::State etat) override
    {
        peintre->drawPixmap(zone, pixmap(zone.size(), mode, etat));
    }

    QIconEngine *clone() const override { return new IconeLue(*this); }

private:
    // The smallest size that fills `taille`, else the largest.
    int choisir(const QSize &taille) const
    {
        const auto assez = m_fichiers.lowerBound(std::max(taille.width(), taille.height()));
        return assez != m_fichiers.cend() ? assez.key() : m_fichiers.lastKey();
    }

    QMap<int, QString> m_fichiers;
    QPixmap m_dessin;
};

} // namespace

void refuserEtats(QWidget *fenetre, Qt::WindowStates refuses)
{
    new GardeEtats(fenetre, refuses);
}

QIcon icone(const QString &dossierIcones, const QString &nom, const QPixmap &trenteDeux)
{
    QMap<int, QString> fichiers;
    const QDir dossier(dossierIcones);
    const QString fichier = QStringLiteral("apps/%1.png").arg(nom);
    for (const QString &taille : dossier.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        // The sizes, such as "48x48": a name filter would load Qt's regular expression engine
        // at start-up, half a MiB of memory for this one glob.
        if (!taille.contains(u'x'))
            continue;
        const QString chemin = dossier.filePath(taille + u'/' + fichier);
        const QSize s = images::taille(chemin);
        if (s.isValid() && !s.isEmpty())
            fichiers.insert(s.width(), chemin);
    }
    if (!trenteDeux.isNull())
        fichiers.insert(trenteDeux.width(), QString());
    if (fichiers.isEmpty())
        return {};
    return QIcon(new IconeLue(std::move(fichiers), trenteDeux));
}

QIcon iconeProgramme(const QPixmap &trenteDeux)
{
    // Beside the data folder, whether or not it could be made the current one.
    return icone(fichiers::dossierIcones(fichiers::chemin(QStringLiteral("."))),
                 QGuiApplication::desktopFileName(), trenteDeux);
}

} // namespace fenetres
