// Keeping the D-Bus libraries from starting a session bus.
#include "socle/busdesession.h"

#include <QtGlobal>
#include <sys/stat.h>
#include <unistd.h>

namespace busdesession {

QByteArray adresseARemplacer(const QByteArray &adresse, const QByteArray &dossierExecution)
{
    if (!adresse.isEmpty())
        return {};
    // The libraries take the runtime folder's socket for the session bus when it is the user's.
    if (!dossierExecution.isEmpty()) {
        struct stat etat = {};
        const QByteArray socket = dossierExecution + "/bus";
        if (::stat(socket.constData(), &etat) == 0 && S_ISSOCK(etat.st_mode)
            && etat.st_uid == ::getuid())
            return {};
    }
    return AdresseAucune;
}

void neJamaisLancer()
{
    const QByteArray remplacement
        = adresseARemplacer(qgetenv("DBUS_SESSION_BUS_ADDRESS"), qgetenv("XDG_RUNTIME_DIR"));
    if (!remplacement.isEmpty())
        qputenv("DBUS_SESSION_BUS_ADDRESS", remplacement);
}

} // namespace busdesession
