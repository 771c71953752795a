// A device that plays nothing and writes each step into its factory's journal.
#pragma once

#include "media/commandes/peripherique.h"

#include <QString>
#include <QStringList>

class PeripheriqueFactice : public Peripherique
{
public:
    PeripheriqueFactice(const QString &fichier, bool lisible, QStringList &journal);

    ErreurMci ouvrir() override;
    ErreurMci jouer(bool attendre, bool pleinEcran) override;
    void fermer() override;
    // A fake play is over as soon as it has started.
    bool termine() const override { return m_joue; }

private:
    QString m_fichier;
    bool m_lisible;
    QStringList &m_journal;
    bool m_ouvert = false;
    bool m_joue = false;
};
