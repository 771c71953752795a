// The error codes of the media-control commands and their texts.
#pragma once

#include <QString>

// Our own codes: 0 is success, every failure has a code and a text of its own.
enum class ErreurMci : quint32 {
    Aucune = 0,
    CommandeVide = 1,
    VerbeInconnu = 2,
    GuillemetNonFerme = 3,
    NomManquant = 4,
    ValeurManquante = 5,
    MotCleInconnu = 6,
    MotCleEnDouble = 7,
    TypeInconnu = 8,
    AliasInconnu = 9,
    AliasDejaOuvert = 10,
    ExtensionInconnue = 11,
    FichierIntrouvable = 12,
    FormatIllisible = 13,
    PeripheriqueIndisponible = 14,
    SortieIndisponible = 15,
    LectureInterrompue = 16,
    // The file is there, but its permissions forbid reading it.
    AccesRefuse = 17,
    // GStreamer's start failed, or did not end in time.
    DemarrageImpossible = 18,
    DemarrageTropLong = 19,
    // GStreamer's list of plug-ins in the player's cache is no regular file of a plausible size.
    RegistreAbime = 20,
    // The process's limits leave too little for a sound.
    MemoireInsuffisante = 21,
    TropDeFichiersOuverts = 22,
    // The name leads to a folder, a pipe, a device or a socket: nothing a sound is read from.
    PasUnFichierOrdinaire = 23,
};

// The text shown to the player; a code we never return still gets a generic text.
QString texteErreurMci(quint32 code);
