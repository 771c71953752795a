// The files the main window reads from the program's folder, besides the faces the rules name.
#pragma once

#include <QString>

namespace fichiersjeu {

inline const QString Dos = QStringLiteral("CARTE.Ico");
inline const QString DosAppuye = QStringLiteral("CARTEC.Ico");
inline const QString Texture = QStringLiteral("Paves.Bmp");
inline const QString Icone = QStringLiteral("Paironde.Ico");
inline const QString SonVictoire = QStringLiteral("Paironde1.Wav");
inline const QString Aide = QStringLiteral("Paironde.hlp");

} // namespace fichiersjeu
