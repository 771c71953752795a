// Reading regular files only, without ever waiting on one.
#include "socle/lecteurfichiers.h"

#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

std::optional<QByteArray> LecteurFichiersSysteme::lire(const QString &chemin, qint64 max)
{
    const QByteArray nom = QFile::encodeName(chemin);
    // Opening some devices has effects of its own, and opening a pipe waits for a writer: the
    // type is known before anything is opened.
    struct stat avant = {};
    if (nom.isEmpty() || ::stat(nom.constData(), &avant) != 0 || !S_ISREG(avant.st_mode)
        || avant.st_size > max)
        return std::nullopt;
    // The name may have been given to a pipe in between: O_NONBLOCK keeps that open from
    // waiting, and the open file must be the one looked at.
    const int fd = ::open(nom.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return std::nullopt;
    struct stat ouvert = {};
    std::optional<QByteArray> contenu;
    if (::fstat(fd, &ouvert) == 0 && S_ISREG(ouvert.st_mode) && ouvert.st_dev == avant.st_dev
        && ouvert.st_ino == avant.st_ino && ouvert.st_size <= max) {
        // A file that grows meanwhile is read up to the size it had when opened.
        QByteArray octets(qsizetype(ouvert.st_size), Qt::Uninitialized);
        qsizetype lus = 0;
        bool erreur = false;
        while (lus < octets.size()) {
            const ssize_t n = ::read(fd, octets.data() + lus, size_t(octets.size() - lus));
            if (n < 0 && errno == EINTR)
                continue;
            if (n <= 0) {
                erreur = n < 0;
                break;
            }
            lus += n;
        }
        if (!erreur) {
            octets.truncate(lus);
            contenu = std::move(octets);
        }
    }
    ::close(fd);
    return contenu;
}
