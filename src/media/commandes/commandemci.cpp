// Reading media-control command strings.
#include "media/commandes/commandemci.h"

#include <QFileInfo>
#include <QList>
#include <utility>

namespace {

// Turns a command string into a verb, a name and options, or into the first error met. The text is
// cut into words that remember whether they were quoted, and analyserCommande then reads them by
// position: the verb, the name, then keywords in any order. The cut comes first, so an unclosed
// quote is reported even when the verb is wrong too. typeDepuisExtension stands apart:
// analyserCommande leaves the type empty when the command names none and does not call it.
struct Mot
{
    QString texte;
    bool cite = false;
};

// A quote opens a quoted word only at a word's start: a"b c" gives the two bare words a"b and c".
// A closing quote ends its word even with no blank after it.
ErreurMci decouper(const QString &texte, QList<Mot> &mots)
{
    qsizetype i = 0;
    const qsizetype n = texte.size();
    while (i < n) {
        if (texte.at(i).isSpace()) {
            ++i;
            continue;
        }
        if (texte.at(i) == u'"') {
            const qsizetype fin = texte.indexOf(u'"', i + 1);
            if (fin < 0)
                return ErreurMci::GuillemetNonFerme;
            // Empty quotes still make a word, with an empty text; the reader then treats it as a
            // missing name or value.
            mots.append({texte.mid(i + 1, fin - i - 1), true});
            i = fin + 1;
            continue;
        }
        const qsizetype debut = i;
        while (i < n && !texte.at(i).isSpace())
            ++i;
        mots.append({texte.mid(debut, i - debut), false});
    }
    return ErreurMci::Aucune;
}

bool estMot(const Mot &mot, QLatin1StringView motCle)
{
    return !mot.cite && mot.texte.compare(motCle, Qt::CaseInsensitive) == 0;
}

// Takes the text alone, so a type name in quotes is accepted, unlike a quoted keyword.
std::optional<TypePeripherique> typeNomme(const QString &nom)
{
    if (nom.compare(QLatin1StringView("waveaudio"), Qt::CaseInsensitive) == 0)
        return TypePeripherique::Onde;
    if (nom.compare(QLatin1StringView("sequencer"), Qt::CaseInsensitive) == 0)
        return TypePeripherique::Sequenceur;
    if (nom.compare(QLatin1StringView("avivideo"), Qt::CaseInsensitive) == 0)
        return TypePeripherique::Video;
    return std::nullopt;
}

} // namespace

CommandeAnalysee analyserCommande(const QString &texte)
{
    CommandeAnalysee resultat;
    CommandeMci &c = resultat.commande;
    // Returns a copy of the result with the parts read so far still in it: the command means
    // something only when the error is Aucune.
    auto echec = [&resultat](ErreurMci erreur) {
        resultat.erreur = erreur;
        return resultat;
    };

    QList<Mot> mots;
    if (const ErreurMci e = decouper(texte, mots); e != ErreurMci::Aucune)
        return echec(e);
    if (mots.isEmpty())
        return echec(ErreurMci::CommandeVide);

    if (estMot(mots.at(0), QLatin1StringView("open")))
        c.verbe = Verbe::Ouvrir;
    else if (estMot(mots.at(0), QLatin1StringView("play")))
        c.verbe = Verbe::Jouer;
    else if (estMot(mots.at(0), QLatin1StringView("close")))
        c.verbe = Verbe::Fermer;
    else
        return echec(ErreurMci::VerbeInconnu);

    if (mots.size() < 2 || mots.at(1).texte.isEmpty())
        return echec(ErreurMci::NomManquant);
    c.nom = mots.at(1).texte;
    c.tous = c.verbe == Verbe::Fermer && estMot(mots.at(1), QLatin1StringView("all"));

    bool aliasVu = false;
    bool typeVu = false;
    bool attendreVu = false;
    bool pleinEcranVu = false;
    // Marks a keyword as seen, and says whether it had been seen already.
    auto deja = [](bool &vu) { return std::exchange(vu, true); };

    // A keyword with a value moves i past it. In "open a.wav type waveaudio alias son", type at 2
    // takes word 3, alias at 4 takes word 5, and the loop ends at 6.
    for (qsizetype i = 2; i < mots.size(); ++i) {
        const Mot &mot = mots.at(i);
        // The value may be any non-empty word, even a keyword: "alias wait" names the alias wait.
        const bool suiviDUneValeur = i + 1 < mots.size() && !mots.at(i + 1).texte.isEmpty();
        if (c.verbe == Verbe::Ouvrir && estMot(mot, QLatin1StringView("alias"))) {
            if (deja(aliasVu))
                return echec(ErreurMci::MotCleEnDouble);
            if (!suiviDUneValeur)
                return echec(ErreurMci::ValeurManquante);
            c.alias = mots.at(++i).texte;
        } else if (c.verbe == Verbe::Ouvrir && estMot(mot, QLatin1StringView("type"))) {
            if (deja(typeVu))
                return echec(ErreurMci::MotCleEnDouble);
            if (!suiviDUneValeur)
                return echec(ErreurMci::ValeurManquante);
            c.type = typeNomme(mots.at(++i).texte);
            if (!c.type)
                return echec(ErreurMci::TypeInconnu);
        } else if (estMot(mot, QLatin1StringView("wait"))) {
            // Open and close take it too, as the classic interface does; only play acts on it.
            if (deja(attendreVu))
                return echec(ErreurMci::MotCleEnDouble);
            c.attendre = true;
        } else if (c.verbe == Verbe::Jouer && estMot(mot, QLatin1StringView("fullscreen"))) {
            if (deja(pleinEcranVu))
                return echec(ErreurMci::MotCleEnDouble);
            c.pleinEcran = true;
        } else {
            // Also reached by a keyword that the verb does not take, such as alias after play, and
            // by a quoted keyword.
            return echec(ErreurMci::MotCleInconnu);
        }
    }
    return resultat;
}

std::optional<TypePeripherique> typeDepuisExtension(const QString &fichier)
{
    // Only what follows the last dot counts, and the file is not opened: "a.mid.WAV" gives wav.
    const QString extension = QFileInfo(fichier).suffix().toLower();
    if (extension == u"wav")
        return TypePeripherique::Onde;
    if (extension == u"mid" || extension == u"midi" || extension == u"rmi")
        return TypePeripherique::Sequenceur;
    if (extension == u"avi")
        return TypePeripherique::Video;
    return std::nullopt;
}
