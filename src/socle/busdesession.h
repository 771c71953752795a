// The session bus: used where one runs, never started by the program.
#pragma once

#include <QByteArray>

namespace busdesession {

// What the D-Bus libraries are given in place of a missing session bus: an address they
// refuse at once, where they would otherwise start a bus of their own through the X server
// and leave it running after the program ends.
inline constexpr char AdresseAucune[] = "disabled:";

// The address to put in DBUS_SESSION_BUS_ADDRESS for the `adresse` the environment names (empty
// when unset) and the runtime folder `dossierExecution` (empty when unset): AdresseAucune where
// neither names a bus (no socket "bus" in that folder), else empty, to leave the libraries'
// own choice alone.
QByteArray adresseARemplacer(const QByteArray &adresse, const QByteArray &dossierExecution);

// Applies it to the program's environment; called before anything speaks D-Bus.
void neJamaisLancer();

} // namespace busdesession
