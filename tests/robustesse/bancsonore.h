// The main window with the real GStreamer devices on silent outputs, recorded boxes and a test
// clock: the win sound is really decoded and played, in real time, with no sound card.
#pragma once

#include "banc.h"

struct BancSonore {
    explicit BancSonore(const QString &dossier = QStringLiteral(DOSSIER_DONNEES))
        : mci(fabriqueGStreamer(
            QStringLiteral("fakesink sync=true"), QStringLiteral("fakesink sync=true"))),
          media(mci, boite)
    {
        polices::charger();
        jeu = std::make_unique<Jeu>(ServicesJeu {boite, horloge, hasard, media}, dossier);
        jeu->show();
    }

    int partenaire(int c) const
    {
        for (int k = 0; k < NbCartes; ++k)
            if (k != c && jeu->partie().PaireCarte(k) == jeu->partie().PaireCarte(c))
                return k;
        return -1;
    }
    void cliquer(int c)
    {
        jeu->Carte_MouseDown(c);
        jeu->Carte_MouseUp(c);
    }
    // A card still on the board that is not the one turned last, then its partner.
    void jouerUnePaire()
    {
        int a = 0;
        while (!jeu->partie().surPlateau(a) || a == jeu->partie().CarteRetournee())
            ++a;
        cliquer(a);
        cliquer(partenaire(a));
    }

    BoiteEnregistreuse boite;
    HorlogeTest horloge;
    HasardGraine hasard {7};
    Mci mci;
    LecteurMedia media;
    std::unique_ptr<Jeu> jeu;
};
