// The main window with the real GStreamer devices on silent outputs, recorded boxes and a test
// clock: the win sound is really decoded and played, in real time, with no sound card.
#pragma once

#include "doubles/game/banc.h"
#include "media/fabriquemodule.h"

#include <QScopedValueRollback>

// The media layer, telling whether a command that waits is under way.
class MciTemoin : public Mci
{
public:
    using Mci::Mci;
    quint32 mciSendString(const QString &commande) override
    {
        // Opening a sound waits for it to be ready, as "play ... wait" waits for its end.
        const QScopedValueRollback enCours(attente,
                                           commande.startsWith(QStringLiteral("open"))
                                               || commande.contains(QStringLiteral("wait")));
        return Mci::mciSendString(commande);
    }
    bool attente = false;
};

// GStreamer's loader, made before the devices it loads and left after them.
struct ChargeurDuBanc
{
    ChargeurModule chargeur{{QStringLiteral(DOSSIER_BUILD)}};
};

struct BancSonore : ChargeurDuBanc, Doublures<MciTemoin>
{
    explicit BancSonore(const QString &dossier = QStringLiteral(DOSSIER_DONNEES))
        : Doublures(fabriqueModule(chargeur, QStringLiteral("fakesink sync=true"),
                                   QStringLiteral("fakesink sync=true")),
                    7)
    {
        polices::charger();
        jeu = std::make_unique<Jeu>(services(), dossier);
        jeu->show();
    }

    void cliquer(int c)
    {
        jeu->Carte_MouseDown(c);
        jeu->Carte_MouseUp(c);
    }
    // The first pair left, through the handlers, from a board where no card waits for its
    // partner.
    void jouerUnePaire()
    {
        const auto [a, p] = pairesRestantes(jeu->partie()).first();
        cliquer(a);
        cliquer(p);
    }

    std::unique_ptr<Jeu> jeu;
};
