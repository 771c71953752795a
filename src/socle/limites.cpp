// Counting the open descriptors.
#include "socle/limites.h"

#include "socle/langue.h"

#include <QString>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <dirent.h>
#include <sys/resource.h>

namespace limites {

namespace {

// Beyond what the process was given open, measured under Xvfb: 9 to show the window with its
// pictures (the display, the session bus, the event loop's wake-ups, the fonts, one picture at a
// time); 16 for a whole game, its win sound's first start (GStreamer's plug-in scanner) and the
// help; 17 with the accessibility bridge. Three more for what a desktop adds there: the sound
// server's socket and shared memory, an input method's connection.
constexpr int descripteursDuDemarrage = 20;

} // namespace

int descripteursLibres()
{
    rlimit limite{};
    if (::getrlimit(RLIMIT_NOFILE, &limite) != 0 || limite.rlim_cur == RLIM_INFINITY)
        return -1;
    // Reading the folder takes a descriptor of its own: with none left, it cannot be read.
    DIR *dossier = ::opendir("/proc/self/fd");
    if (dossier == nullptr)
        return 0;
    const int propre = ::dirfd(dossier);
    // Only the numbers under the limit count: a new descriptor takes the lowest one free there,
    // and one opened above it before the limit was lowered takes no room.
    rlim_t pris = 0;
    while (const dirent *entree = ::readdir(dossier)) {
        char *fin = nullptr;
        const unsigned long numero = std::strtoul(entree->d_name, &fin, 10);
        if (entree->d_name[0] != '.' && *fin == '\0' && numero < limite.rlim_cur
            && int(numero) != propre)
            ++pris;
    }
    ::closedir(dossier);
    return pris >= limite.rlim_cur ? 0
                                   : int(std::min<rlim_t>(limite.rlim_cur - pris, rlim_t(1) << 30));
}

int verifierAuDemarrage()
{
    const int libres = descripteursLibres();
    if (libres < 0 || libres >= descripteursDuDemarrage)
        return 0;
    std::fputs(langue::traduire("Limites",
                                "Paironde : le système ne permet d'ouvrir que %1 fichier(s) "
                                "de plus, il en faut au moins %2 pour démarrer.\n")
                   .arg(libres)
                   .arg(descripteursDuDemarrage)
                   .toLocal8Bit()
                   .constData(),
               stderr);
    return 1;
}

} // namespace limites
