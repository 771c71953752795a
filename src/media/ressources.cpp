// The process's limits, against what it uses now.
#include "media/ressources.h"

#include "socle/limites.h"

#include <QByteArray>
#include <QFile>

#include <sys/resource.h>

namespace ressources {

namespace {

// A field of /proc/self/status in kB, as bytes; 0 when it cannot be read.
quint64 champStatut(const char *nom)
{
    QFile statut(QStringLiteral("/proc/self/status"));
    if (!statut.open(QIODevice::ReadOnly))
        return 0;
    // The colon makes the whole field name match. A line "VmSize:  2048 kB" is cut to "2048 kB",
    // then 2048, and gives 2097152 bytes.
    const QByteArray cle = QByteArray(nom) + ':';
    for (const QByteArray &ligne : statut.readAll().split('\n'))
        if (ligne.startsWith(cle))
            return ligne.mid(cle.size()).trimmed().split(' ').value(0).toULongLong() * 1024;
    return 0;
}

bool memoireSousLimite(int limite, const char *champ, quint64 memoire)
{
    rlimit l{};
    // A limit that is infinite or cannot be read refuses nothing.
    if (::getrlimit(limite, &l) != 0 || l.rlim_cur == RLIM_INFINITY)
        return true;
    const quint64 utilisee = champStatut(champ);
    // The first test keeps the unsigned subtraction from wrapping: with 120 used under a limit of
    // 100, the difference would be huge and pass.
    return utilisee < l.rlim_cur && l.rlim_cur - utilisee >= memoire;
}

bool descripteursSousLimite(int descripteurs)
{
    const int libres = limites::descripteursLibres();
    // A negative count does not hold the sound back.
    return libres < 0 || libres >= descripteurs;
}

} // namespace

ErreurMci suffisantes(quint64 memoire, int descripteurs)
{
    // Memory is tested first, so its error wins when descriptors are short too.
    if (!memoireSousLimite(RLIMIT_AS, "VmSize", memoire)
        || !memoireSousLimite(RLIMIT_DATA, "VmData", memoire))
        return ErreurMci::MemoireInsuffisante;
    if (!descripteursSousLimite(descripteurs))
        return ErreurMci::TropDeFichiersOuverts;
    return ErreurMci::Aucune;
}

} // namespace ressources
