// The texts of the media-control error codes, in the game's language.
#include "media/commandes/erreurmci.h"

#include <QCoreApplication>

// Gives the sentence for a numeric error code, looked up at each call, so it follows the
// translation installed at that moment. The French text is both the lookup key and what is shown
// when no translation is found: changing a sentence here loses its translation until that is
// updated too.
QString texteErreurMci(quint32 code)
{
    // There is no default case, which lets a compiler warn when a new code has no sentence. A
    // number that matches no case goes on to the text after the switch.
    switch (static_cast<ErreurMci>(code)) {
    case ErreurMci::Aucune:
        return QCoreApplication::translate("Mci", "La commande a été exécutée.");
    case ErreurMci::CommandeVide:
        return QCoreApplication::translate("Mci", "La commande est vide.");
    case ErreurMci::VerbeInconnu:
        // The verbs listed are those analyserCommande accepts; a new verb has to be added in both
        // places.
        return QCoreApplication::translate(
            "Mci", "Commande inconnue : elle doit commencer par open, play ou close.");
    case ErreurMci::GuillemetNonFerme:
        return QCoreApplication::translate("Mci", "Un nom entre guillemets n'est pas refermé.");
    // Covers an empty quoted name as well, as in: open "".
    case ErreurMci::NomManquant:
        return QCoreApplication::translate("Mci",
                                           "La commande ne nomme aucun fichier ni aucun alias.");
    case ErreurMci::ValeurManquante:
        // One sentence serves both keywords, and an empty quoted value counts as none.
        return QCoreApplication::translate(
            "Mci", "Le mot-clé alias ou type n'est pas suivi de sa valeur.");
    // A known keyword given to the wrong verb ends here too, such as fullscreen after open.
    case ErreurMci::MotCleInconnu:
        return QCoreApplication::translate("Mci", "La commande contient un mot-clé inconnu.");
    case ErreurMci::MotCleEnDouble:
        return QCoreApplication::translate("Mci",
                                           "Un mot-clé est donné deux fois dans la commande.");
    case ErreurMci::TypeInconnu:
        // The names must stay those of typeNomme. The adjacent literals join into a single key, so
        // the blank that ends the first piece is part of it.
        return QCoreApplication::translate(
            "Mci",
            "Type de périphérique inconnu : les types connus sont waveaudio, sequencer et "
            "avivideo.");
    case ErreurMci::AliasInconnu:
        return QCoreApplication::translate("Mci", "Aucun périphérique n'est ouvert sous ce nom.");
    case ErreurMci::AliasDejaOuvert:
        return QCoreApplication::translate(
            "Mci", "Ce nom d'alias est déjà pris par un périphérique ouvert.");
    case ErreurMci::ExtensionInconnue:
        return QCoreApplication::translate(
            "Mci",
            "L'extension du fichier ne désigne aucun type de périphérique ; précisez le type.");
    case ErreurMci::FichierIntrouvable:
        return QCoreApplication::translate("Mci", "Le fichier est introuvable.");
    case ErreurMci::FormatIllisible:
        return QCoreApplication::translate(
            "Mci",
            "Le fichier ne peut pas être lu : son format n'est pas reconnu ou il est "
            "endommagé.");
    // ChargeurModule gives this code when none of its folders yields a usable module.
    case ErreurMci::PeripheriqueIndisponible:
        return QCoreApplication::translate(
            "Mci", "Le périphérique demandé n'est pas disponible : un module GStreamer manque.");
    case ErreurMci::SortieIndisponible:
        return QCoreApplication::translate("Mci",
                                           "La sortie du son ou de l'image est indisponible.");
    case ErreurMci::LectureInterrompue:
        return QCoreApplication::translate("Mci",
                                           "La lecture s'est arrêtée avant la fin du fichier.");
    case ErreurMci::AccesRefuse:
        return QCoreApplication::translate(
            "Mci", "Le fichier ne peut pas être lu : ses droits d'accès l'interdisent.");
    case ErreurMci::DemarrageImpossible:
        return QCoreApplication::translate(
            "Mci", "Le périphérique demandé n'est pas disponible : GStreamer ne démarre pas.");
    // Once a wait has run out, ChargeurModule gives this code again without waiting for as long as
    // the load is unfinished.
    case ErreurMci::DemarrageTropLong:
        return QCoreApplication::translate(
            "Mci",
            "Le périphérique demandé n'est pas disponible : GStreamer n'a pas démarré à temps.");
    case ErreurMci::RegistreAbime:
        return QCoreApplication::translate(
            "Mci",
            "Le périphérique demandé n'est pas disponible : la liste des modules de GStreamer, "
            "dans le cache de l'utilisateur, est endommagée.");
    // ChargeurModule also gives this code when the system refuses it a thread to load on.
    case ErreurMci::MemoireInsuffisante:
        return QCoreApplication::translate(
            "Mci",
            "Le périphérique demandé n'est pas disponible : la mémoire permise au programme ne "
            "suffit pas.");
    case ErreurMci::TropDeFichiersOuverts:
        return QCoreApplication::translate(
            "Mci",
            "Le périphérique demandé n'est pas disponible : le programme a trop de fichiers "
            "ouverts.");
    case ErreurMci::PasUnFichierOrdinaire:
        return QCoreApplication::translate(
            "Mci", "Le fichier ne peut pas être lu : ce n'est pas un fichier ordinaire.");
    }
    // The number is put in after the lookup, so one key serves all unknown codes; a translation
    // must keep %1 for the number to appear. Code 4000000000 is shown as such, being unsigned.
    return QCoreApplication::translate("Mci",
                                       "Erreur inconnue du périphérique multimédia (code %1).")
        .arg(code);
}
