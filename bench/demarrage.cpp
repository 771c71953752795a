// Starts programs afresh under one X server, times each from exec to its first painted window,
// then reads its peak memory and, on request, what it costs while idle.
//
// usage: bench_demarrage [--essais N] [--echauffement] [--repos S]
//            --programme NOM TITRE [VAR=VALEUR...] CHEMIN [ARGUMENTS...] [--programme ...]
//
// Each of the N rounds starts every program once. With --repos, every program is then started
// once more and all are left idle side by side for S seconds. "Painted" is the first DAMAGE event
// the server reports on the mapped top-level window: the moment the program's first frame reaches
// the screen. Every line printed reads "kind key=value ...".
#include <xcb/xcb.h>
#include <xcb/xcbext.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <fstream>
#include <map>
#include <optional>
#include <poll.h>
#include <set>
#include <sstream>
#include <string>
#include <sys/uio.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

using Horloge = std::chrono::steady_clock;

struct Programme
{
    std::string nom;
    std::string titre;
    std::vector<std::string> commande;
};

struct Options
{
    int essais = 7;
    bool echauffement = false;
    int reposSecondes = 0;
    std::vector<Programme> programmes;
};

[[noreturn]] void echouer(const std::string &message)
{
    std::fprintf(stderr, "bench_demarrage: %s\n", message.c_str());
    std::exit(1);
}

Options lireOptions(int argc, char **argv)
{
    Options o;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--essais" && i + 1 < argc) {
            o.essais = std::atoi(argv[++i]);
        } else if (a == "--echauffement") {
            o.echauffement = true;
        } else if (a == "--repos" && i + 1 < argc) {
            o.reposSecondes = std::atoi(argv[++i]);
        } else if (a == "--programme" && i + 3 < argc) {
            Programme p{argv[i + 1], argv[i + 2], {argv[i + 3]}};
            i += 3;
            while (i + 1 < argc && std::string(argv[i + 1]) != "--programme")
                p.commande.emplace_back(argv[++i]);
            o.programmes.push_back(std::move(p));
        } else {
            echouer("unknown or incomplete argument " + a);
        }
    }
    if (o.programmes.empty() || o.essais < 0)
        echouer("nothing to start");
    return o;
}

// The DAMAGE extension, spoken directly: its request and event layouts are small and stable,
// and the bench then needs nothing beyond libxcb itself.
xcb_extension_t extensionDamage = {"DAMAGE", 0};
constexpr uint8_t DamageQueryVersion = 0;
constexpr uint8_t DamageCreate = 1;
constexpr uint8_t DamageSubtract = 3;
constexpr uint8_t DamageReportNonEmpty = 3;

struct EvenementDamage
{
    uint8_t response_type;
    uint8_t level;
    uint16_t sequence;
    uint32_t drawable;
    uint32_t damage;
};

unsigned int envoyer(xcb_connection_t *c, uint8_t mineur, std::vector<uint32_t> corps, bool reponse)
{
    // The first word is the header that libxcb fills in; it needs two spare vectors before ours.
    corps.insert(corps.begin(), 0);
    iovec parties[3] = {};
    parties[2].iov_base = corps.data();
    parties[2].iov_len = corps.size() * sizeof(uint32_t);
    const xcb_protocol_request_t requete = {1, &extensionDamage, mineur, !reponse};
    return xcb_send_request(c, reponse ? int(XCB_REQUEST_CHECKED) : 0, parties + 2, &requete);
}

class Ecran
{
public:
    Ecran()
    {
        m_c = xcb_connect(nullptr, nullptr);
        if (xcb_connection_has_error(m_c))
            echouer("cannot reach the X server named by DISPLAY");
        m_racine = xcb_setup_roots_iterator(xcb_get_setup(m_c)).data->root;
        const xcb_query_extension_reply_t *damage = xcb_get_extension_data(m_c, &extensionDamage);
        if (!damage || !damage->present)
            echouer("the X server has no DAMAGE extension");
        m_premierEvenement = damage->first_event;
        xcb_generic_error_t *erreur = nullptr;
        free(xcb_wait_for_reply(m_c, envoyer(m_c, DamageQueryVersion, {1, 1}, true), &erreur));
        if (erreur)
            echouer("DAMAGE refused its version query");
        const uint32_t masque = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
        xcb_change_window_attributes(m_c, m_racine, XCB_CW_EVENT_MASK, &masque);
        m_atomPid = atome("_NET_WM_PID");
        m_atomNom = atome("_NET_WM_NAME");
        m_atomUtf8 = atome("UTF8_STRING");
        xcb_flush(m_c);
    }
    ~Ecran() { xcb_disconnect(m_c); }
    Ecran(const Ecran &) = delete;
    Ecran &operator=(const Ecran &) = delete;

    xcb_connection_t *connexion() const { return m_c; }
    int fd() const { return xcb_get_file_descriptor(m_c); }
    uint8_t evenementDamage() const { return m_premierEvenement; }

    // Watches a new top-level window's drawing from before it is mapped.
    uint32_t surveiller(xcb_window_t fenetre)
    {
        const uint32_t id = xcb_generate_id(m_c);
        envoyer(m_c, DamageCreate, {id, fenetre, DamageReportNonEmpty}, false);
        xcb_flush(m_c);
        return id;
    }
    // Clears what a damage object gathered, so that the next drawing is reported again.
    void rearmer(uint32_t damage)
    {
        envoyer(m_c, DamageSubtract, {damage, 0, 0}, false);
        xcb_flush(m_c);
    }

    std::optional<uint32_t> pid(xcb_window_t fenetre)
    {
        auto *r = xcb_get_property_reply(
            m_c, xcb_get_property(m_c, 0, fenetre, m_atomPid, XCB_ATOM_CARDINAL, 0, 1), nullptr);
        std::optional<uint32_t> resultat;
        if (r && xcb_get_property_value_length(r) == 4)
            resultat = *static_cast<uint32_t *>(xcb_get_property_value(r));
        free(r);
        return resultat;
    }

    std::string titre(xcb_window_t fenetre)
    {
        for (auto [atome, type] :
             {std::pair{m_atomNom, m_atomUtf8},
              std::pair{xcb_atom_t(XCB_ATOM_WM_NAME), xcb_atom_t(XCB_ATOM_STRING)}}) {
            auto *r = xcb_get_property_reply(
                m_c, xcb_get_property(m_c, 0, fenetre, atome, type, 0, 256), nullptr);
            std::string t;
            if (r)
                t.assign(static_cast<char *>(xcb_get_property_value(r)),
                         xcb_get_property_value_length(r));
            free(r);
            if (!t.empty())
                return t;
        }
        return {};
    }

    std::string geometrie(xcb_window_t fenetre)
    {
        auto *g = xcb_get_geometry_reply(m_c, xcb_get_geometry(m_c, fenetre), nullptr);
        if (!g)
            return "?";
        std::ostringstream s;
        s << g->width << 'x' << g->height << '+' << g->x << '+' << g->y;
        free(g);
        return s.str();
    }

private:
    xcb_atom_t atome(const char *nom)
    {
        auto *r
            = xcb_intern_atom_reply(m_c, xcb_intern_atom(m_c, 0, std::strlen(nom), nom), nullptr);
        const xcb_atom_t a = r ? r->atom : xcb_atom_t(XCB_ATOM_NONE);
        free(r);
        return a;
    }

    xcb_connection_t *m_c = nullptr;
    xcb_window_t m_racine = 0;
    uint8_t m_premierEvenement = 0;
    xcb_atom_t m_atomPid = 0, m_atomNom = 0, m_atomUtf8 = 0;
};

double millisecondes(Horloge::duration d)
{
    return std::chrono::duration<double, std::milli>(d).count();
}

// One field "Nom:" of /proc/PID/status, in its own unit (kB for memory).
long champStatus(const std::string &chemin, const std::string &nom)
{
    std::ifstream f(chemin);
    std::string ligne;
    while (std::getline(f, ligne))
        if (ligne.compare(0, nom.size() + 1, nom + ":") == 0)
            return std::atol(ligne.c_str() + nom.size() + 1);
    return -1;
}

struct Couts
{
    double cpuStatMs = 0; // utime + stime of the whole process, at clock-tick resolution
    double cpuSchedMs = 0; // run time of every thread from schedstat, to the nanosecond
    long volontaires = 0; // context switches summed over every thread
    long involontaires = 0;
    long volontairesPrincipal = 0; // the main thread alone, as /proc/PID/status gives it
    long involontairesPrincipal = 0;
    int fils = 0;
    std::set<std::string> taches; // thread ids, to tell when one ended during a span
};

Couts lireCouts(pid_t pid)
{
    Couts c;
    const std::string dossier = "/proc/" + std::to_string(pid);
    {
        std::ifstream f(dossier + "/stat");
        std::string tout((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
        // The command name may hold blanks; the fields after its closing parenthesis do not.
        std::istringstream s(tout.substr(tout.rfind(')') + 2));
        std::string champ;
        std::vector<std::string> champs;
        while (s >> champ)
            champs.push_back(champ);
        // Fields 14 and 15 of the file; the state (field 3) is the first after the name.
        if (champs.size() > 12) {
            const double tic = 1000.0 / sysconf(_SC_CLK_TCK);
            c.cpuStatMs = (std::atol(champs[11].c_str()) + std::atol(champs[12].c_str())) * tic;
        }
    }
    c.volontairesPrincipal = champStatus(dossier + "/status", "voluntary_ctxt_switches");
    c.involontairesPrincipal = champStatus(dossier + "/status", "nonvoluntary_ctxt_switches");
    if (DIR *d = opendir((dossier + "/task").c_str())) {
        while (dirent *e = readdir(d)) {
            if (e->d_name[0] == '.')
                continue;
            const std::string tache = dossier + "/task/" + e->d_name;
            std::ifstream sched(tache + "/schedstat");
            unsigned long long ns = 0;
            if (sched >> ns)
                c.cpuSchedMs += ns / 1e6;
            c.volontaires
                += std::max(0L, champStatus(tache + "/status", "voluntary_ctxt_switches"));
            c.involontaires
                += std::max(0L, champStatus(tache + "/status", "nonvoluntary_ctxt_switches"));
            ++c.fils;
            c.taches.insert(e->d_name);
        }
        closedir(d);
    }
    return c;
}

pid_t lancer(const Programme &p, Horloge::time_point debut, const char *etiquette)
{
    const std::string debutNs = std::to_string(
        std::chrono::duration_cast<std::chrono::nanoseconds>(debut.time_since_epoch()).count());
    const pid_t pid = fork();
    if (pid < 0)
        echouer("fork failed");
    if (pid == 0) {
        // Each run leaves its words out of the figures' output.
        const int nul = open("/dev/null", O_WRONLY);
        dup2(nul, STDOUT_FILENO);
        dup2(nul, STDERR_FILENO);
        // A program that times its own steps reads the exec instant and the kind of run here.
        setenv("BENCH_DEBUT_NS", debutNs.c_str(), 1);
        setenv("BENCH_ESSAI", etiquette, 1);
        // Leading NAME=VALUE words set the environment of this run, as env(1) reads them.
        std::vector<char *> args;
        for (const std::string &a : p.commande) {
            if (args.empty() && a.find('=') != std::string::npos && a.front() != '/')
                putenv(const_cast<char *>(a.c_str()));
            else
                args.push_back(const_cast<char *>(a.c_str()));
        }
        args.push_back(nullptr);
        execv(args[0], args.data());
        _exit(127);
    }
    return pid;
}

void arreter(pid_t pid)
{
    kill(pid, SIGTERM);
    for (int i = 0; i < 200; ++i) {
        if (waitpid(pid, nullptr, WNOHANG) == pid)
            return;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
}

struct Demarrage
{
    double carteMs = -1; // exec to MapNotify
    double peinteMs = -1; // exec to the first drawing in the mapped window
    std::string geometrie;
};

// Waits for the window of `pid` titled `titre` to be mapped and then drawn into.
std::optional<Demarrage> attendreFenetre(Ecran &ecran, pid_t pid, const std::string &titre,
                                         Horloge::time_point debut)
{
    // Every new top-level window is watched from its creation, before anyone can draw in it.
    std::map<xcb_window_t, uint32_t> surveillees;
    Demarrage d;
    xcb_window_t cible = 0;
    const auto limite = debut + std::chrono::seconds(30);
    xcb_connection_t *c = ecran.connexion();
    while (Horloge::now() < limite) {
        xcb_generic_event_t *e = xcb_poll_for_event(c);
        if (!e) {
            if (xcb_connection_has_error(c))
                echouer("lost the X server");
            pollfd p{ecran.fd(), POLLIN, 0};
            poll(&p, 1, 100);
            if (waitpid(pid, nullptr, WNOHANG) == pid)
                return std::nullopt;
            continue;
        }
        const auto instant = Horloge::now();
        const uint8_t type = e->response_type & 0x7f;
        if (type == XCB_CREATE_NOTIFY) {
            const auto *n = reinterpret_cast<xcb_create_notify_event_t *>(e);
            surveillees[n->window] = ecran.surveiller(n->window);
        } else if (type == XCB_MAP_NOTIFY && !cible) {
            const auto *n = reinterpret_cast<xcb_map_notify_event_t *>(e);
            // A window of an earlier run may still be on its way out: the pid tells them apart.
            if (surveillees.contains(n->window) && ecran.pid(n->window) == uint32_t(pid)
                && ecran.titre(n->window) == titre) {
                cible = n->window;
                d.carteMs = millisecondes(instant - debut);
            }
        } else if (type == ecran.evenementDamage()) {
            const auto *n = reinterpret_cast<EvenementDamage *>(e);
            if (n->drawable == cible) {
                d.peinteMs = millisecondes(instant - debut);
                d.geometrie = ecran.geometrie(cible);
                free(e);
                return d;
            }
            ecran.rearmer(n->damage);
        }
        free(e);
    }
    return std::nullopt;
}

void viderEvenements(Ecran &ecran)
{
    while (xcb_generic_event_t *e = xcb_poll_for_event(ecran.connexion()))
        free(e);
}

// One fresh start, timed; the process is left running for the caller to stop.
std::optional<pid_t> demarrer(Ecran &ecran, const Programme &p, const char *etiquette)
{
    viderEvenements(ecran);
    const auto debut = Horloge::now();
    const pid_t pid = lancer(p, debut, etiquette);
    const auto d = attendreFenetre(ecran, pid, p.titre, debut);
    if (!d) {
        std::printf("%s programme=%s echec=1\n", etiquette, p.nom.c_str());
        std::fflush(stdout);
        arreter(pid);
        return std::nullopt;
    }
    // Whatever the program finishes right after its first frame belongs to its start.
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    const std::string status = "/proc/" + std::to_string(pid) + "/status";
    const Couts c = lireCouts(pid);
    std::printf("%s programme=%s carte_ms=%.2f peinte_ms=%.2f vmhwm_ko=%ld vmrss_ko=%ld "
                "fils=%d cpu_demarrage_ms=%.1f geometrie=%s\n",
                etiquette, p.nom.c_str(), d->carteMs, d->peinteMs, champStatus(status, "VmHWM"),
                champStatus(status, "VmRSS"), c.fils, c.cpuSchedMs, d->geometrie.c_str());
    std::fflush(stdout);
    return pid;
}

// Every program left idle side by side over the same span, which keeps the whole phase short.
bool reposer(Ecran &ecran, const std::vector<Programme> &programmes, int secondes)
{
    std::vector<std::pair<const Programme *, pid_t>> lances;
    bool tousMesures = true;
    for (const Programme &p : programmes) {
        if (const auto pid = demarrer(ecran, p, "essai_repos"))
            lances.emplace_back(&p, *pid);
        else
            tousMesures = false;
    }
    // Two seconds for the last start to settle, then the idle span proper.
    std::this_thread::sleep_for(std::chrono::seconds(2));
    std::vector<Couts> avant;
    for (const auto &[p, pid] : lances)
        avant.push_back(lireCouts(pid));
    const auto t0 = Horloge::now();
    std::this_thread::sleep_for(std::chrono::seconds(secondes));
    const double duree = std::chrono::duration<double>(Horloge::now() - t0).count();
    for (std::size_t i = 0; i < lances.size(); ++i) {
        const auto &[p, pid] = lances[i];
        const Couts b = lireCouts(pid);
        const Couts &a = avant[i];
        // A thread that ends takes its counts with it (Qt's pool threads end after 30 idle
        // seconds): the sums over threads are then short, and the line says so.
        const long partis
            = std::count_if(a.taches.begin(), a.taches.end(),
                            [&b](const std::string &t) { return !b.taches.contains(t); });
        std::printf("repos programme=%s duree_s=%.2f cpu_stat_ms=%.1f cpu_sched_ms=%.2f "
                    "volontaires=%ld involontaires=%ld volontaires_principal=%ld "
                    "involontaires_principal=%ld fils=%d fils_partis=%ld\n",
                    p->nom.c_str(), duree, b.cpuStatMs - a.cpuStatMs, b.cpuSchedMs - a.cpuSchedMs,
                    b.volontaires - a.volontaires, b.involontaires - a.involontaires,
                    b.volontairesPrincipal - a.volontairesPrincipal,
                    b.involontairesPrincipal - a.involontairesPrincipal, b.fils, partis);
    }
    std::fflush(stdout);
    for (const auto &[p, pid] : lances)
        arreter(pid);
    return tousMesures;
}

} // namespace

int main(int argc, char **argv)
{
    const Options o = lireOptions(argc, argv);
    Ecran ecran;
    bool tousMesures = true;
    const auto essai = [&](const Programme &p, const char *etiquette) {
        if (const auto pid = demarrer(ecran, p, etiquette))
            arreter(*pid);
        else
            tousMesures = false;
    };
    // The first start of each program fills the disk cache and its own caches; it is shown
    // apart and left out of the figures.
    if (o.echauffement)
        for (const Programme &p : o.programmes)
            essai(p, "echauffement");
    // Runs alternate between the programs, so that a machine's drift weighs on both alike.
    for (int n = 0; n < o.essais; ++n)
        for (const Programme &p : o.programmes)
            essai(p, "essai");
    if (o.reposSecondes > 0)
        tousMesures &= reposer(ecran, o.programmes, o.reposSecondes);
    return tousMesures ? 0 : 1;
}
