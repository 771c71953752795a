// Catching the signals that ask the program to end.
#include "socle/signaux.h"

#include <QObject>
#include <QSocketNotifier>

#include <array>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <unistd.h>

namespace {

constexpr std::array<int, 3> arrets{SIGTERM, SIGINT, SIGHUP};
constexpr char nomAvis[] = "paironde-signaux";

// A handler is a plain function: what it touches lives here, set before it is installed, and
// only lock-free atomics change once it is.
int tube[2] = {-1, -1};
pid_t processus = 0;
std::atomic<int> premier{0};
std::atomic<bool> ecoute{false};
static_assert(std::atomic<int>::is_always_lock_free && std::atomic<bool>::is_always_lock_free);

void parDefaut(int numero)
{
    struct sigaction defaut = {};
    defaut.sa_handler = SIG_DFL;
    sigemptyset(&defaut.sa_mask);
    ::sigaction(numero, &defaut, nullptr);
}

extern "C" void recevoir(int numero)
{
    // A program not yet listening, or a child between its fork and its exec (which shares the
    // pipe), ends as it would uncaught: the signal, held while its handler runs, comes back as
    // the handler returns.
    if (!ecoute.load() || ::getpid() != processus) {
        parDefaut(numero);
        ::raise(numero);
        return;
    }
    const int erreur = errno;
    int aucun = 0;
    premier.compare_exchange_strong(aucun, numero);
    const char octet = char(numero);
    // A full pipe already holds a request.
    [[maybe_unused]] const ssize_t ecrit = ::write(tube[1], &octet, 1);
    errno = erreur;
}

} // namespace

namespace signaux {

void installer()
{
    // Without a pipe the signals keep their default action.
    if (::pipe2(tube, O_CLOEXEC | O_NONBLOCK) != 0)
        return;
    processus = ::getpid();
    sigset_t pris;
    sigemptyset(&pris);
    for (const int numero : arrets) {
        struct sigaction ancienne = {};
        if (::sigaction(numero, nullptr, &ancienne) != 0 || ancienne.sa_handler == SIG_IGN)
            continue;
        struct sigaction action = {};
        action.sa_handler = recevoir;
        sigemptyset(&action.sa_mask);
        // Caught on whichever thread: the others' system calls go on rather than fail.
        action.sa_flags = SA_RESTART;
        if (::sigaction(numero, &action, nullptr) == 0)
            sigaddset(&pris, numero);
    }
    // A mask is inherited by every thread and every child, GStreamer's plug-in scanner among
    // them: one left blocked by whoever started the program would keep the signal from both.
    ::pthread_sigmask(SIG_UNBLOCK, &pris, nullptr);
}

void ecouter(QObject *contexte, std::function<void()> demande)
{
    if (tube[0] < 0)
        return;
    auto *avis = new QSocketNotifier(tube[0], QSocketNotifier::Read, contexte);
    avis->setObjectName(QLatin1String(nomAvis));
    QObject::connect(avis, &QSocketNotifier::activated, avis, [demande = std::move(demande)] {
        char octets[16];
        while (::read(tube[0], octets, sizeof octets) > 0) {}
        demande();
    });
    ecoute.store(true);
}

bool estAvis(const QObject *objet)
{
    return objet->objectName() == QLatin1String(nomAvis);
}

int finir(int statut)
{
    const int numero = premier.load();
    if (numero == 0)
        return statut;
    // Ended by the signal rather than with a status: only so does a shell know the program was
    // interrupted (its status 128 + n), and a script stop on the player's Ctrl-C.
    std::fflush(nullptr);
    parDefaut(numero);
    sigset_t seul;
    sigemptyset(&seul);
    sigaddset(&seul, numero);
    ::pthread_sigmask(SIG_UNBLOCK, &seul, nullptr);
    ::raise(numero);
    // Where a debugger holds the signal back, the same status all the same.
    std::_Exit(128 + numero);
}

} // namespace signaux
