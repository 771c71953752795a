// French texts of the media-control error codes.
#include "media/commandes/erreurmci.h"

QString texteErreurMci(quint32 code)
{
    switch (static_cast<ErreurMci>(code)) {
    case ErreurMci::Aucune:
        return QStringLiteral("La commande a été exécutée.");
    case ErreurMci::CommandeVide:
        return QStringLiteral("La commande est vide.");
    case ErreurMci::VerbeInconnu:
        return QStringLiteral("Commande inconnue : elle doit commencer par open, play ou close.");
    case ErreurMci::GuillemetNonFerme:
        return QStringLiteral("Un nom entre guillemets n'est pas refermé.");
    case ErreurMci::NomManquant:
        return QStringLiteral("La commande ne nomme aucun fichier ni aucun alias.");
    case ErreurMci::ValeurManquante:
        return QStringLiteral("Le mot-clé alias ou type n'est pas suivi de sa valeur.");
    case ErreurMci::MotCleInconnu:
        return QStringLiteral("La commande contient un mot-clé inconnu.");
    case ErreurMci::MotCleEnDouble:
        return QStringLiteral("Un mot-clé est donné deux fois dans la commande.");
    case ErreurMci::TypeInconnu:
        return QStringLiteral(
            "Type de périphérique inconnu : les types connus sont waveaudio, sequencer et "
            "avivideo.");
    case ErreurMci::AliasInconnu:
        return QStringLiteral("Aucun périphérique n'est ouvert sous ce nom.");
    case ErreurMci::AliasDejaOuvert:
        return QStringLiteral("Ce nom d'alias est déjà pris par un périphérique ouvert.");
    case ErreurMci::ExtensionInconnue:
        return QStringLiteral(
            "L'extension du fichier ne désigne aucun type de périphérique ; précisez le type.");
    case ErreurMci::FichierIntrouvable:
        return QStringLiteral("Le fichier est introuvable.");
    case ErreurMci::FormatIllisible:
        return QStringLiteral(
            "Le fichier ne peut pas être lu : son format n'est pas reconnu ou il est "
            "endommagé.");
    case ErreurMci::PeripheriqueIndisponible:
        return QStringLiteral(
            "Le périphérique demandé n'est pas disponible : un module GStreamer manque.");
    case ErreurMci::SortieIndisponible:
        return QStringLiteral("La sortie du son ou de l'image est indisponible.");
    case ErreurMci::LectureInterrompue:
        return QStringLiteral("La lecture s'est arrêtée avant la fin du fichier.");
    case ErreurMci::AccesRefuse:
        return QStringLiteral("Le fichier ne peut pas être lu : ses droits d'accès l'interdisent.");
    case ErreurMci::DemarrageImpossible:
        return QStringLiteral(
            "Le périphérique demandé n'est pas disponible : GStreamer ne démarre pas.");
    case ErreurMci::DemarrageTropLong:
        return QStringLiteral(
            "Le périphérique demandé n'est pas disponible : GStreamer n'a pas démarré à temps.");
    case ErreurMci::RegistreAbime:
        return QStringLiteral(
            "Le périphérique demandé n'est pas disponible : la liste des modules de GStreamer, "
            "dans le cache de l'utilisateur, est endommagée.");
    case ErreurMci::MemoireInsuffisante:
        return QStringLiteral(
            "Le périphérique demandé n'est pas disponible : la mémoire permise au programme ne "
            "suffit pas.");
    case ErreurMci::TropDeFichiersOuverts:
        return QStringLiteral(
            "Le périphérique demandé n'est pas disponible : le programme a trop de fichiers "
            "ouverts.");
    case ErreurMci::PasUnFichierOrdinaire:
        return QStringLiteral(
            "Le fichier ne peut pas être lu : ce n'est pas un fichier ordinaire.");
    }
    return QStringLiteral("Erreur inconnue du périphérique multimédia (code %1).").arg(code);
}
