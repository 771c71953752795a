// Reading regular files only, without ever waiting on one.
#include "socle/lecteurfichiers.h"

#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

std::optional<QByteArray> LecteurFichiersSysteme::lire(const QString &chemin, qint64 max)
{
    int erreur = 0;
    return lire(chemin, max, erreur);
}

std::optional<QByteArray> LecteurFichiersSysteme::lire(const QString &chemin, qint64 max,
                                                       int &erreur)
{
    erreur = 0;
    const QByteArray nom = QFile::encodeName(chemin);
    // Opening some devices has effects of its own, and opening a pipe waits for a writer: the
    // type is known before anything is opened.
    struct stat avant = {};
    if (!nom.isEmpty() && ::stat(nom.constData(), &avant) != 0) {
        erreur = errno;
        return std::nullopt;
    }
    if (nom.isEmpty() || !S_ISREG(avant.st_mode) || avant.st_size > max)
        return std::nullopt;
    // The name may have been given to a pipe in between: O_NONBLOCK keeps that open from
    // waiting, and the open file must be the one looked at.
    const int fd = ::open(nom.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        erreur = errno;
        return std::nullopt;
    }
    struct stat ouvert = {};
    std::optional<QByteArray> contenu;
    if (::fstat(fd, &ouvert) == 0 && S_ISREG(ouvert.st_mode) && ouvert.st_dev == avant.st_dev
        && ouvert.st_ino == avant.st_ino && ouvert.st_size <= max) {
        // A file that grows meanwhile is read up to the size it had when opened.
        QByteArray octets(qsizetype(ouvert.st_size), Qt::Uninitialized);
        qsizetype lus = 0;
        while (lus < octets.size()) {
            const ssize_t n = ::read(fd, octets.data() + lus, size_t(octets.size() - lus));
            if (n < 0 && errno == EINTR)
                continue;
            if (n <= 0) {
                if (n < 0)
                    erreur = errno;
                break;
            }
            lus += n;
        }
        if (erreur == 0) {
            octets.truncate(lus);
            contenu = std::move(octets);
        }
    }
    ::close(fd);
    return contenu;
}
