// Devices that only write down what they are asked to do, for tests with no sound.
#pragma once

#include "media/commandes/fabriqueperipheriques.h"

#include <QSet>
#include <QStringList>

class FabriqueFactice : public FabriquePeripheriques
{
public:
    ErreurMci acces(const QString &fichier) const override;
    std::unique_ptr<Peripherique> creer(TypePeripherique type, const QString &fichier) override;
    void anticiper() override { ++m_anticipations; }

    // Every file exists and plays unless a test says otherwise.
    void rendreIntrouvable(const QString &fichier);
    void rendreIllisible(const QString &fichier);

    // One line per step that succeeded: "open FILE", "play FILE", "close FILE".
    const QStringList &journal() const { return m_journal; }
    // How many times a sound was announced ahead of its commands.
    int anticipations() const { return m_anticipations; }

private:
    QStringList m_journal;
    QSet<QString> m_introuvables;
    QSet<QString> m_illisibles;
    int m_anticipations = 0;
};
