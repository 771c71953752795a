// A main window on the test bench: recorded boxes, a test clock, seeded deals, silent sound.
#pragma once

#include "doubles/game/doublures.h"
#include "doubles/game/paires.h"
#include "game/cellule.h"
#include "game/jeu.h"
#include "plateforme/polices.h"
#include "socle/langue.h"
#include "socle/lecteurfichiers.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QTranslator>
#include <functional>
#include <memory>
#include <utility>

// How long a window may take to become active: seconds, not Qt's default five, under a sanitizer
// on a loaded machine.
inline constexpr int DelaiActivation = 30000;

// The About window shown, if one is.
inline QWidget *aboutOuverte()
{
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->inherits("AboutBox") && w->isVisible())
            return w;
    return nullptr;
}

// The game's language as the program chooses it at start-up, once a process: French, unless the
// test's environment asks for another (the English runs set LANGUAGE=en).
inline bool parlerLaLangueDuBureau()
{
    static QTranslator traduction;
    static QByteArray donnees;
    static const bool installee = [] {
        LecteurFichiersSysteme lecteur;
        langue::choisirAuDemarrage(traduction, donnees, QStringLiteral(DOSSIER_CONSTRUCTION),
                                   lecteur);
        return traduction.isEmpty() || QCoreApplication::installTranslator(&traduction);
    }();
    return installee;
}

struct Banc : Doublures<>
{
    explicit Banc(const QString &dossier = QStringLiteral(DOSSIER_DONNEES),
                  std::uint32_t graine = 42)
        : Doublures(graine), policesChargees((parlerLaLangueDuBureau(), polices::charger(), true)),
          jeu(std::make_unique<Jeu>(services(), dossier))
    {
        jeu->show();
        if (!QTest::qWaitForWindowExposed(jeu.get()))
            qFatal("the main window never showed");
    }

    Cellule *carte(int c) const
    {
        return jeu->findChild<Cellule *>(QStringLiteral("Carte(%1)").arg(c));
    }
    QLabel *etiquette(const char *nom) const
    {
        return jeu->findChild<QLabel *>(QLatin1String(nom));
    }
    template<typename T> T *controle(const char *nom) const
    {
        return jeu->findChild<T *>(QLatin1String(nom));
    }

    // Where card c stands in the window, as a player aims at it.
    QPoint centre(int c) const { return carte(c)->mapTo(jeu.get(), carte(c)->rect().center()); }
    // Press and release through the window, so hidden and disabled cards are missed as on screen.
    void appuyer(int c, Qt::MouseButton bouton = Qt::LeftButton) const
    {
        QTest::mousePress(jeu->windowHandle(), bouton, Qt::NoModifier, centre(c));
    }
    void relacher(int c, Qt::MouseButton bouton = Qt::LeftButton) const
    {
        QTest::mouseRelease(jeu->windowHandle(), bouton, Qt::NoModifier, centre(c));
    }
    void cliquer(int c, Qt::MouseButton bouton = Qt::LeftButton) const
    {
        appuyer(c, bouton);
        relacher(c, bouton);
    }
    // The partner of card c on the current board.
    int partenaire(int c) const { return ::partenaire(jeu->partie(), c); }
    // The picture card c shows face up on the current board.
    QString face(int c) const { return jeu->TableIcones()[jeu->partie().PaireCarte(c)]; }
    // Plays the first `combien` of the pairs left through the window, each card then its
    // partner, from a board where no card waits for its partner (a new game, or just after a
    // pair). `apres` runs after each pair.
    void jouerDesPaires(qsizetype combien, const std::function<void()> &apres = {}) const
    {
        for (const auto &[a, p] : pairesRestantes(jeu->partie()).first(combien)) {
            cliquer(a);
            cliquer(p);
            if (apres)
                apres();
        }
    }
    // Plays every pair left, up to the win.
    void jouerJusquALaVictoire(const std::function<void()> &apres = {}) const
    {
        jouerDesPaires(pairesRestantes(jeu->partie()).size(), apres);
    }

    bool policesChargees;
    std::unique_ptr<Jeu> jeu;
};

// A menu entry as a screen reader reaches it: a child of its menu's or its menu bar's interface.
inline QAccessibleInterface *entreeAccessible(QAction *a)
{
    for (QObject *o : a->associatedObjects())
        if (qobject_cast<QMenu *>(o) || qobject_cast<QMenuBar *>(o)) {
            auto *menu = static_cast<QWidget *>(o);
            return QAccessible::queryAccessibleInterface(menu)->child(
                int(menu->actions().indexOf(a)));
        }
    return nullptr;
}

// The interface of a control or a menu entry by its name: in the main window, else in any
// window shown above it.
inline QAccessibleInterface *interfaceDe(const Banc &b, const QString &nom)
{
    if (auto *a = b.jeu->findChild<QAction *>(nom))
        return entreeAccessible(a);
    if (auto *w = b.jeu->findChild<QWidget *>(nom))
        return QAccessible::queryAccessibleInterface(w);
    for (QWidget *fenetre : QApplication::topLevelWidgets())
        if (auto *w = fenetre->findChild<QWidget *>(nom))
            return QAccessible::queryAccessibleInterface(w);
    return nullptr;
}
