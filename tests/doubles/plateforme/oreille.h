// What a screen reader would hear of the announcements, in order, while it lives.
#pragma once

#include "plateforme/annonces.h"

#include <QStringList>
#include <utility>

struct Oreille
{
    Oreille()
    {
        annonces::publier();
        annonces::ecouter([this](const QString &t) { entendu.append(t); });
    }
    ~Oreille() { annonces::ecouter({}); }
    // What was said since the last call, once the handlers have returned; what one handler asks
    // is said in one go.
    QStringList ecouter()
    {
        annonces::publier();
        return std::exchange(entendu, {});
    }
    QStringList entendu;
};
