// libFuzzer target of the media commands: every line read by the parser on its own, then the
// lines sent in order to the interpreter over recording fake devices, whose journal must tell
// a coherent story: nothing played unless open, everything opened closed in the end.
//
// Input: one command a line. A line "#introuvable NAME" or "#illisible NAME" makes that file
// missing or unreadable for the fake devices.
#include "doubles/media/fabriquefactice.h"
#include "media/commandes/commandemci.h"
#include "media/commandes/mci.h"

#include <QHash>
#include <QStringList>

#include <cstdio>
#include <cstdlib>

namespace {

[[noreturn]] void echec(const char *regle, const QString &contexte)
{
    std::fprintf(stderr, "broken rule: %s\n  %s\n", regle, qPrintable(contexte));
    std::abort();
}

// The fake factory, which keeps its journal past the interpreter that owns it.
class FabriqueTemoin : public FabriqueFactice
{
public:
    explicit FabriqueTemoin(QStringList &journalFinal) : m_journalFinal(journalFinal) {}
    ~FabriqueTemoin() override { m_journalFinal = journal(); }

private:
    QStringList &m_journalFinal;
};

bool ascii(const QString &s)
{
    for (QChar c : s)
        if (c.unicode() > 0x7f)
            return false;
    return true;
}

void verifierAnalyse(const QString &ligne)
{
    const CommandeAnalysee a = analyserCommande(ligne);
    if (a.valide()) {
        const CommandeMci &c = a.commande;
        if (c.nom.isEmpty())
            echec("a valid command names something", ligne);
        if (c.verbe != Verbe::Ouvrir && (c.type || !c.alias.isEmpty()))
            echec("only open takes a type or an alias", ligne);
        if (c.pleinEcran && c.verbe != Verbe::Jouer)
            echec("only play goes full screen", ligne);
        if (c.tous && c.verbe != Verbe::Fermer)
            echec("only close takes all", ligne);
    }
    // Blanks around a command, and the case of its words, change nothing.
    if (analyserCommande(QStringLiteral(" \t") + ligne + QStringLiteral("  ")).erreur != a.erreur)
        echec("surrounding blanks change the reading", ligne);
    if (ascii(ligne)) {
        const CommandeAnalysee haut = analyserCommande(ligne.toUpper());
        if (haut.erreur != a.erreur || haut.commande.verbe != a.commande.verbe
            || haut.commande.type != a.commande.type
            || haut.commande.attendre != a.commande.attendre
            || haut.commande.pleinEcran != a.commande.pleinEcran
            || haut.commande.tous != a.commande.tous)
            echec("the case of the words changes the reading", ligne);
    }
}

// Walks the journal: a file plays only while one of its devices is open, and none stays open.
void verifierJournal(const QStringList &journal, const QString &entree)
{
    QHash<QString, int> ouverts;
    for (const QString &pas : journal) {
        const qsizetype blanc = pas.indexOf(u' ');
        const QString verbe = pas.left(blanc);
        const QString fichier = pas.mid(blanc + 1);
        if (verbe == u"open")
            ++ouverts[fichier];
        else if (verbe == u"play" && ouverts.value(fichier) <= 0)
            echec("a file played with no device open on it", entree);
        else if (verbe == u"close" && --ouverts[fichier] < 0)
            echec("a device closed twice", entree);
    }
    for (auto it = ouverts.cbegin(); it != ouverts.cend(); ++it)
        if (it.value() != 0)
            echec("a device was never closed", it.key() + QStringLiteral(" in ") + entree);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *octets, size_t taille)
{
    const QString entree
        = QString::fromUtf8(reinterpret_cast<const char *>(octets), qsizetype(taille));
    const QStringList lignes = entree.split(u'\n');

    QStringList journal;
    {
        auto fabrique = std::make_unique<FabriqueTemoin>(journal);
        FabriqueTemoin &temoin = *fabrique;
        Mci mci(std::move(fabrique));
        for (const QString &ligne : lignes) {
            if (ligne.startsWith(QStringLiteral("#introuvable "))) {
                temoin.rendreIntrouvable(ligne.mid(13));
                continue;
            }
            if (ligne.startsWith(QStringLiteral("#illisible "))) {
                temoin.rendreIllisible(ligne.mid(11));
                continue;
            }
            verifierAnalyse(ligne);

            const qsizetype avant = temoin.journal().size();
            const quint32 code = mci.mciSendString(ligne);
            const CommandeAnalysee analyse = analyserCommande(ligne);
            if (!analyse.valide()) {
                if (code != quint32(analyse.erreur))
                    echec("a command that cannot be read gave another error", ligne);
                // Only the films that ended since the command before may close on the way.
                for (const QString &pas : temoin.journal().mid(avant))
                    if (!pas.startsWith(QStringLiteral("close ")))
                        echec("a command that cannot be read still acted", ligne);
            }
            // Every code the interpreter returns has a text of its own.
            const QString texte = mci.mciGetErrorString(code);
            if (texte.isEmpty() || texte.startsWith(QStringLiteral("Erreur inconnue")))
                echec("an error with no text",
                      ligne + QStringLiteral(" -> ") + QString::number(code));
            if (code == 0 && analyse.commande.verbe == Verbe::Fermer && analyse.commande.tous)
                verifierJournal(temoin.journal(), entree);
        }
    }
    verifierJournal(journal, entree);
    return 0;
}
