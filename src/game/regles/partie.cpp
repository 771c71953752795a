// The rules of a game of pairs.
#include "game/regles/partie.h"

#include "game/regles/clavier.h"

#include <QCoreApplication>

namespace {

// Each pair number's face: its picture file, and what a screen reader says it shows.
struct Face
{
    const char *fichier;
    // Kept as untranslated source text, since this table is built at compile time;
    // Partie::description() looks up the translation at each call.
    const char *description;
};
// The position is the pair number, so entry 0 only fills the place before pair 1; pair 4, for
// example, is Rougef.Ico. Moving a row changes the picture and the spoken text together.
constexpr std::array<Face, NbPairesParPartie + 1> Faces = {{
    {"", ""},
    {"Jaune.Ico", QT_TRANSLATE_NOOP("Partie", "soleil jaune")},
    {"Noir.Ico", QT_TRANSLATE_NOOP("Partie", "carré noir")},
    {"Bleu.Ico", QT_TRANSLATE_NOOP("Partie", "goutte bleue")},
    {"Rougef.Ico", QT_TRANSLATE_NOOP("Partie", "cœur rouge foncé")},
    {"Vertf.Ico", QT_TRANSLATE_NOOP("Partie", "feuille vert foncé")},
    {"Violetf.Ico", QT_TRANSLATE_NOOP("Partie", "lune violet foncé")},
    {"Bleum.Ico", QT_TRANSLATE_NOOP("Partie", "triangle bleu marine")},
    {"Bleuf.Ico", QT_TRANSLATE_NOOP("Partie", "étoile bleu foncé")},
    {"Gris.Ico", QT_TRANSLATE_NOOP("Partie", "hexagone gris")},
    {"Grisc.Ico", QT_TRANSLATE_NOOP("Partie", "anneau gris clair")},
    {"Rouge.Ico", QT_TRANSLATE_NOOP("Partie", "croix rouge")},
    {"Vert.Ico", QT_TRANSLATE_NOOP("Partie", "trèfle vert")},
    {"Noirble.Ico", QT_TRANSLATE_NOOP("Partie", "losange bleu sur fond noir")},
    {"VertBla.Ico", QT_TRANSLATE_NOOP("Partie", "fleur blanche sur fond vert")},
    {"Vertrou.Ico", QT_TRANSLATE_NOOP("Partie", "éclair rouge sur fond vert")},
    {"Noirr.Ico", QT_TRANSLATE_NOOP("Partie", "flèche rouge sur fond noir")},
    {"Noirblan.Ico", QT_TRANSLATE_NOOP("Partie", "sablier blanc sur fond noir")},
    {"Marjau.Ico", QT_TRANSLATE_NOOP("Partie", "couronne jaune sur fond marron")},
    {"ViolGri.Ico", QT_TRANSLATE_NOOP("Partie", "nuage gris sur fond violet")},
    {"Vertfj.Ico", QT_TRANSLATE_NOOP("Partie", "maison jaune sur fond vert foncé")},
}};

} // namespace

std::array<QString, NbPairesParPartie + 1> Partie::tableIcones()
{
    std::array<QString, NbPairesParPartie + 1> table;
    for (std::size_t paire = 0; paire < Faces.size(); ++paire)
        table[paire] = QString::fromLatin1(Faces[paire].fichier);
    return table;
}

QString Partie::description(int paire)
{
    // The context must stay the same as in the table's QT_TRANSLATE_NOOP marks, or the
    // translations are not found.
    return QCoreApplication::translate("Partie", Faces[paire].description);
}

void Partie::distribuer(Hasard &hasard, const std::function<void(int, int)> &placer)
{
    hasard.reensemencer();
    std::array<bool, NbCartes + 1> CartePrise{};
    for (int p = 1; p <= NbCartes / 2; ++p) {
        for (int fois = 0; fois < 2; ++fois) {
            // The product is cut to a whole number: a draw of 0.5 gives card 20.
            int a = static_cast<int>(hasard.tirer() * NbCartes);
            while (CartePrise[a])
                a = static_cast<int>(hasard.tirer() * NbCartes);
            CartePrise[a] = true;
            // Written before `placer` is called, so that the callback can already read the card's
            // pair. The pair count, the turned marks and the last card still belong to the
            // previous deal until the loops end.
            m_PaireCarte[a] = static_cast<qint16>(p);
            placer(a, p);
        }
    }
    m_NbPaires = 0;
    m_retournees.fill(false);
    // decisions.md: a deal forgets the card turned last.
    m_CarteRetournee = AucuneCarte;
}

void Partie::nouvellePartie()
{
    m_surPlateau.fill(true);
    m_dessus.fill(EtatCarte::FaceCachee);
    // decisions.md: moves start at 0.
    m_NbCoups = 0;
}

Tour Partie::retourner(int carte)
{
    Tour t;
    if (!repond(carte))
        return t;
    t.compte = true;
    // Taken before the member is overwritten below, since the caller needs the old card.
    t.precedente = m_CarteRetournee;
    m_dessus[carte] = EtatCarte::FaceVisible;
    m_retournees[carte] = true;
    // For example, card 5 is turned after card 12 and both hold pair 3: 12 goes face down, the
    // pair is counted, and 5 becomes the card turned last. On the first turn there is no previous
    // card, and -1 must not be used as an index.
    if (m_CarteRetournee != AucuneCarte) {
        m_dessus[m_CarteRetournee] = EtatCarte::FaceCachee;
        if (m_PaireCarte[carte] == m_PaireCarte[m_CarteRetournee]) {
            t.paire = true;
            ++m_NbPaires;
        }
    }
    // Done after a pair as well, so the next turn reports this card as the previous one even if it
    // has left the board. Each accepted turn is one move, so finding a pair from two fresh cards
    // costs two.
    m_CarteRetournee = static_cast<qint16>(carte);
    ++m_NbCoups;
    return t;
}

void Partie::appuyer(int carte)
{
    if (repond(carte))
        m_dessus[carte] = EtatCarte::Appuyee;
}

void Partie::reveler()
{
    m_dessus.fill(EtatCarte::FaceVisible);
}

void Partie::couvrir()
{
    // The card turned last is covered too but stays remembered: it still does not answer, and the
    // next card is still compared with it.
    m_dessus.fill(EtatCarte::FaceCachee);
}

int Partie::carteDEntree() const
{
    // The card turned last may have left with its pair, hence the second test.
    if (m_CarteRetournee != AucuneCarte && surPlateau(m_CarteRetournee))
        return m_CarteRetournee;
    return clavier::premiere([this](int c) { return surPlateau(c); });
}

int Partie::inconnueApres(int depuis) const
{
    return clavier::apres(depuis, [this](int c) { return surPlateau(c) && !dejaRetournee(c); });
}

int Partie::remplacante(int partante, int autre) const
{
    // After a pair a player turns a card never seen far more often than one seen before: the
    // focus waits there, one key saved. The pair's own cards were turned.
    if (const int inconnue = inconnueApres(partante); inconnue >= 0)
        return inconnue;
    // Both cards are still marked as on the board at this point, so they are excluded by hand.
    // With only turned cards left, 28 leaving with 27 gives 26, the next place in the row; 39
    // leaving with 34 has nothing after it and goes back to 19.
    return clavier::remplacante(partante, [this, partante, autre](int c) {
        return c != partante && c != autre && surPlateau(c);
    });
}
