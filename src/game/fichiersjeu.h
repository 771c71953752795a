// The files the main window reads from the program's folder, besides the faces the rules name.
#pragma once

#include "socle/fichiers.h"
#include "socle/langue.h"

#include <QFileInfo>
#include <QString>

namespace fichiersjeu {

inline const QString Dos = QStringLiteral("CARTE.Ico");
inline const QString DosAppuye = QStringLiteral("CARTEC.Ico");
inline const QString Texture = QStringLiteral("Paves.Bmp");
inline const QString Icone = QStringLiteral("Paironde.Ico");
inline const QString SonVictoire = QStringLiteral("Paironde1.Wav");
// The help in the game's language, read from the files folder once entered: "Paironde_CODE.hlp"
// where that folder has one, the French "Paironde.hlp" otherwise.
inline QString aide()
{
    const QString francaise = QStringLiteral("Paironde.hlp");
    if (langue::courante() == u"fr")
        return francaise;
    const QString traduite = QStringLiteral("Paironde_%1.hlp").arg(langue::courante());
    return QFileInfo::exists(fichiers::chemin(traduite)) ? traduite : francaise;
}

} // namespace fichiersjeu
