// What the main window tells a screen reader.
#include "game/narrateur.h"

#include "game/cellule.h"
#include "game/regles/geometrie.h"
#include "plateforme/annonces.h"

#include <QCoreApplication>
#include <QLabel>

// Builds the name from the rules' state alone, so the state must be up to date before the call. A
// face-down card at zero-based row 1, column 2 becomes "Carte rangée 2, colonne 3 : face cachée".
void Narrateur::decrireCarte(const Partie &partie, int carte, Cellule *cellule,
                             const QString &nouvelles, bool signaler)
{
    const geometrie::Case k = geometrie::caseDeCarte(carte);
    QString etat;
    switch (partie.etat(carte)) {
    case EtatCarte::Retiree:
        etat = QCoreApplication::translate("Narrateur", "retirée du plateau");
        break;
    // A pressed card keeps the face-down wording, so its picture is not named until the state
    // becomes FaceVisible.
    case EtatCarte::FaceCachee:
    case EtatCarte::Appuyee:
        etat = QCoreApplication::translate("Narrateur", "face cachée");
        break;
    case EtatCarte::FaceVisible:
        etat = Partie::description(partie.PaireCarte(carte));
        break;
    }
    // The state goes in last: a percent sign in a description is then never taken for a marker by
    // a later arg.
    QString nom = QCoreApplication::translate("Narrateur", "Carte rangée %1, colonne %2 : %3")
                      .arg(k.rangee + 1)
                      .arg(k.colonne + 1)
                      .arg(etat);
    if (!nouvelles.isEmpty())
        nom.prepend(nouvelles + QStringLiteral(". "));
    cellule->nommer(nom, signaler);
}

void Narrateur::ecrire(QLabel *etiquette, const QString &texte)
{
    // The role is a dynamic property set on the label. Without one, nom stays empty and only the
    // visible text is written.
    const QString role = etiquette->property("role").toString();
    const QString nom = role.isEmpty()
        ? QString()
        //: A value label as a screen reader names it: what the label is, then its value.
        : QCoreApplication::translate("Narrateur", "%1 : %2").arg(role, texte);
    // The clock ticks every 900 ms and its text changes once a second: a tick that changes
    // nothing repaints nothing and tells a screen reader nothing.
    if (etiquette->text() == texte && etiquette->accessibleName() == nom)
        return;
    // Reached when the text or the name differs, so a label whose text was already right still
    // receives its missing name.
    etiquette->setText(texte);
    if (!nom.isEmpty())
        etiquette->setAccessibleName(nom);
}

void Narrateur::carteRetournee(const Partie &partie, int carte, bool aLeFocus) const
{
    // Silence needs both conditions: the card has the focus, and nomDuFocusDit reports that the
    // focused name is spoken. If either fails, the face is announced here.
    if (!aLeFocus || !annonces::nomDuFocusDit())
        annonces::annoncer(m_fenetre, Partie::description(partie.PaireCarte(carte)));
}

QString Narrateur::nouvellesDeLaPaire(const Partie &partie, int carte)
{
    // The score is read at the time of the call, so the pair must already be counted: after the
    // seventh, the sentence ends "Score : 7".
    return QCoreApplication::translate("Narrateur", "%1. Paire trouvée. Score : %2")
        .arg(Partie::description(partie.PaireCarte(carte)))
        .arg(partie.NbPaires());
}

void Narrateur::dire(const QString &nouvelles) const
{
    annonces::annoncer(m_fenetre, nouvelles);
}

void Narrateur::revelation() const
{
    // The five seconds are fixed in the sentence, not read from a timer, so a change of the delay
    // must be made here and in the translations too.
    annonces::annoncer(m_fenetre,
                       QCoreApplication::translate(
                           "Narrateur", "Toutes les faces sont visibles pour cinq secondes"));
}

void Narrateur::finRevelation() const
{
    annonces::annoncer(
        m_fenetre, QCoreApplication::translate("Narrateur", "Les cartes sont de nouveau cachées"));
}

void Narrateur::bord() const
{
    annonces::annoncer(m_fenetre, QCoreApplication::translate("Narrateur", "Bord du plateau"));
}

void Narrateur::dejaRetournee() const
{
    annonces::annoncer(m_fenetre, QCoreApplication::translate("Narrateur", "Carte déjà retournée"));
}

void Narrateur::plateauVide() const
{
    annonces::annoncer(
        m_fenetre, QCoreApplication::translate("Narrateur", "Plus aucune carte sur le plateau"));
}

void Narrateur::plusDInconnue() const
{
    annonces::annoncer(m_fenetre,
                       QCoreApplication::translate(
                           "Narrateur", "Toutes les cartes du plateau ont déjà été retournées"));
}

void Narrateur::focusDeplace(const QWidget *vers) const
{
    // With no control to name, nothing is said.
    if (!vers)
        return;
    // The accessible name wins; otherwise the text property serves, as buttons and labels have
    // one.
    const QString nom = vers->accessibleName().isEmpty() ? vers->property("text").toString()
                                                         : vers->accessibleName();
    annonces::annoncer(m_fenetre,
                       QCoreApplication::translate("Narrateur", "Le focus passe à %1").arg(nom));
}

void Narrateur::etatDeLaPartie(const QString &score, const QString &coups,
                               const QString &temps) const
{
    // The three values are replaced in one pass, so a percent sign inside one cannot shift the
    // others. The moves get no heading here: coups must carry its own wording.
    annonces::annoncer(m_fenetre,
                       QCoreApplication::translate("Narrateur", "Score : %1. %2. Temps de jeu : %3")
                           .arg(score, coups, temps));
}

void Narrateur::nouvellePartie() const
{
    annonces::annoncer(m_fenetre, QCoreApplication::translate("Narrateur", "Nouvelle partie"),
                       annonces::ApresLeFlot);
}
