// The board's cells, focus and pictures.
#include "game/plateau.h"

#include "game/cadrefocus.h"
#include "game/cellule.h"
#include "game/fichiersjeu.h"
#include "game/grilleaccessible.h"
#include "game/narrateur.h"
#include "game/regles/geometrie.h"

#include <QApplication>
#include <QShortcut>
#include <algorithm>

// Keeps the card widgets in step with the rules and moves the keyboard focus among them. Partie is
// only read here: a caller changes the rules first, then asks for the picture, the visibility and
// the name of a card to be brought up to date, while presses and releases are passed on as the
// board's own signals. eloignerFocus() is the exception in order, since it must run while the pair
// is still on the board. Two memories link the focus methods: the card whose name carries news,
// and the outside control to which F6 returns.
void ImagesManquantes::noter(const QString &fichier)
{
    // Many cards share one picture, so a file that fails for several of them is listed once, at
    // its first failure.
    if (!fichiers.contains(fichier))
        fichiers.append(fichier);
}

Plateau::Plateau(const Partie &partie, QWidget *fond, Controles controles,
                 ImagesManquantes &manquantes, const Narrateur &narrateur)
    : QObject(fond), m_partie(partie), m_fond(fond), m_controles(std::move(controles)),
      m_manquantes(manquantes), m_narrateur(narrateur)
{
    // A screen reader finds the cards in a table of the board, by this name.
    setObjectName(QStringLiteral("Plateau"));
    grilleaccessible::installer();
    for (int c = 0; c < NbCartes; ++c) {
        auto *cellule = new Cellule(c, m_fond);
        cellule->setObjectName(QStringLiteral("Carte(%1)").arg(c));
        cellule->setGeometry(geometrie::placeDeCarte(c).enPixels());
        // Neither Tab nor a click gives a cell the focus through Qt; the explicit setFocus() calls
        // below still work under this policy.
        cellule->setFocusPolicy(Qt::NoFocus);
        connect(cellule, &Cellule::appuyee, this, &Plateau::appuyee);
        connect(cellule, &Cellule::relachee, this, &Plateau::relachee);
        m_cellules[c] = cellule;
        Narrateur::decrireCarte(m_partie, c, cellule);
    }
    // The news is heard with the card once; then the card goes back to its own name, without a
    // word: told before the new focus, which Qt tells after, a reader would take the old card's
    // name for news of the focus.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget *ancien, QWidget *) {
        if (m_carteAvecNouvelles >= 0 && ancien == m_cellules[m_carteAvecNouvelles]) {
            // The mark is cleared before the renaming, so the news is dropped once and later focus
            // changes leave this card alone.
            const int carte = std::exchange(m_carteAvecNouvelles, -1);
            Narrateur::decrireCarte(m_partie, carte, m_cellules[carte], {}, false);
        }
    });
}

// To be called once: a second F6 shortcut on the same window would make the key ambiguous, and Qt
// would then no longer emit activated() for it.
void Plateau::creerClavier(QWidget *fenetre)
{
    // It follows the focus by itself.
    new CadreFocus(m_fond);
    for (Cellule *c : m_cellules) {
        connect(c, &Cellule::fleche, this, &Plateau::deplacer);
        connect(c, &Cellule::sortie, this, &Plateau::quitter);
    }
    auto *f6 = new QShortcut(QKeySequence(Qt::Key_F6), fenetre);
    connect(f6, &QShortcut::activated, this, &Plateau::basculer);
}

void Plateau::mettreImage(int carte, const QString &fichier)
{
    Cellule::Remplacant remplacant = Cellule::Remplacant::Face;
    if (fichier == fichiersjeu::Dos)
        remplacant = Cellule::Remplacant::Dos;
    else if (fichier == fichiersjeu::DosAppuye)
        remplacant = Cellule::Remplacant::DosAppuye;
    if (!m_cellules[carte]->chargerImage(fichier, remplacant, m_partie.PaireCarte(carte),
                                         &m_manquantes.tropDeFichiers))
        m_manquantes.noter(fichier);
}

void Plateau::poserFace(int carte)
{
    mettreImage(carte, m_partie.TableIcones()[m_partie.PaireCarte(carte)]);
}

void Plateau::dessiner(int carte)
{
    // Reads dessus() and not etat(), so a card that has left the board still gets the picture of
    // its current side.
    switch (m_partie.dessus(carte)) {
    case EtatCarte::FaceCachee:
    case EtatCarte::Retiree:
        mettreImage(carte, fichiersjeu::Dos);
        break;
    case EtatCarte::Appuyee:
        mettreImage(carte, fichiersjeu::DosAppuye);
        break;
    case EtatCarte::FaceVisible:
        poserFace(carte);
        break;
    }
}

void Plateau::placer(int carte)
{
    Cellule *cellule = m_cellules[carte];
    // The two are equal exactly when the cell is wrong: hidden but on the board, or shown but
    // gone. isHidden() is used because isVisible() is also false while the window itself is not
    // shown.
    if (cellule->isHidden() == m_partie.surPlateau(carte))
        cellule->setVisible(m_partie.surPlateau(carte));
    // The plain name set below already removes the news, so nothing is left to undo when the focus
    // leaves.
    if (carte == m_carteAvecNouvelles)
        m_carteAvecNouvelles = -1;
    Narrateur::decrireCarte(m_partie, carte, cellule);
}

void Plateau::montrer(int carte)
{
    dessiner(carte);
    placer(carte);
}

void Plateau::montrerTout()
{
    for (int c = 0; c < NbCartes; ++c)
        montrer(c);
}

void Plateau::activer(bool actif)
{
    for (Cellule *c : m_cellules)
        c->setEnabled(actif);
}

const QWidget *Plateau::focus() const
{
    // The window's own focus widget stays known while another window is active, when
    // QApplication::focusWidget() would be null.
    return m_fond->window()->focusWidget();
}

bool Plateau::aLeFocus(int carte) const
{
    return focus() == m_cellules[carte];
}

bool Plateau::aLeFocus() const
{
    return qobject_cast<const Cellule *>(focus()) != nullptr;
}

void Plateau::basculer()
{
    // decisions.md: the cards take the focus by the keys.
    const auto controles = m_controles();
    if (aLeFocus()) {
        // The QPointer is null if no control was remembered or if it has been destroyed; a
        // disabled or hidden one is refused too, and the first control takes the focus instead.
        const bool retour = m_focusHorsPlateau && m_focusHorsPlateau->isEnabled()
            && m_focusHorsPlateau->isVisible();
        QWidget *cible = retour ? m_focusHorsPlateau.data() : controles.front();
        cible->setFocus(Qt::ShortcutFocusReason);
        return;
    }
    const int carte = m_partie.carteDEntree();
    if (carte < 0) {
        m_narrateur.plateauVide();
        return;
    }
    entrer(carte);
}

void Plateau::entrer(int carte)
{
    const auto controles = m_controles();
    // Read before the focus moves. Anything that is not one of the design's controls is forgotten,
    // so F6 then goes to the first control.
    QWidget *avant = m_fond->window()->focusWidget();
    m_focusHorsPlateau
        = std::find(controles.begin(), controles.end(), avant) != controles.end() ? avant : nullptr;
    m_cellules[carte]->setFocus(Qt::ShortcutFocusReason);
}

void Plateau::allerAUneInconnue()
{
    const auto *focalisee = qobject_cast<const Cellule *>(focus());
    const int carte = m_partie.inconnueApres(focalisee ? focalisee->index() : -1);
    // From card to card the focus moves directly: entrer() would find a card as the previous
    // widget and forget the control F6 must return to.
    if (carte >= 0 && focalisee)
        m_cellules[carte]->setFocus(Qt::OtherFocusReason);
    else if (carte >= 0)
        entrer(carte);
    else if (m_partie.carteDEntree() >= 0)
        m_narrateur.plusDInconnue();
    else
        m_narrateur.plateauVide();
}

void Plateau::deplacer(int carte, clavier::Direction direction)
{
    const int voisine
        = clavier::voisine(carte, direction, [this](int c) { return m_partie.surPlateau(c); });
    // voisine() gives back the starting card when there is nowhere to go, so equality means the
    // edge.
    if (voisine == carte)
        m_narrateur.bord();
    else
        m_cellules[voisine]->setFocus(Qt::OtherFocusReason);
}

void Plateau::quitter(bool versLAvant)
{
    // The board stands between the last control of the design's Tab order and the first.
    const auto controles = m_controles();
    const auto peutPrendre = [](QWidget *w) { return w->isEnabled() && w->isVisible(); };
    QWidget *cible = versLAvant ? *std::find_if(controles.begin(), controles.end(), peutPrendre)
                                : *std::find_if(controles.rbegin(), controles.rend(), peutPrendre);
    cible->setFocus(versLAvant ? Qt::TabFocusReason : Qt::BacktabFocusReason);
}

bool Plateau::eloignerFocus(int carte, int autre, const QString &nouvelles)
{
    // The test for AucuneCarte comes first so that -1 never indexes the cells.
    if (!aLeFocus(carte) && (autre == AucuneCarte || !aLeFocus(autre)))
        return false;
    const int focalisee = aLeFocus(carte) ? carte : autre;
    // The other card of the pair is passed along because the rules still hold it on the board, and
    // it must not be chosen.
    const int suivante = m_partie.remplacante(focalisee, focalisee == carte ? autre : carte);
    if (suivante < 0) {
        // With no card left the focus goes to the controls, and false tells the caller that no
        // card's name carries the news.
        quitter(true);
        return false;
    }
    // Named before it takes the focus, so that a reader reads the news first, then the card.
    if (!nouvelles.isEmpty()) {
        Narrateur::decrireCarte(m_partie, suivante, m_cellules[suivante], nouvelles, false);
        m_carteAvecNouvelles = suivante;
    }
    m_cellules[suivante]->setFocus(Qt::OtherFocusReason);
    return !nouvelles.isEmpty();
}
