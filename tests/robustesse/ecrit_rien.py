"""The real program writes nothing: started under Xvfb with a home, a files folder and a
current folder of its own, it is played to the win (which plays the sound), asked for its help,
and closed from its menu; then nothing new may be found anywhere it could have written.

It runs twice. First with every folder writable, so that any write shows in a listing taken
before and after. Then with the home, the files folder and the current folder mounted read-only,
where the program must play and close the same way.

Where it is watched. The program runs as a player would, as a user of its own: when the test is
root, as nobody, who can write only in the folders the test gives it and in the system's shared
scratch places (/tmp, /dev/shm, /var/tmp, /run/lock). Where the sandbox allows it, the test runs
in a mount namespace of its own where each of those places is a fresh, private one, listed whole
before and after. The rest of the file system is walked too, and any entry that the program's
user owns or may write is compared before and after: whatever the program could have left
anywhere shows. Without a namespace (in a chroot, whose root is no mount point, none can be made
private), the shared places are only watched for entries of the program's user; run by a user
who cannot give the program a user of its own, the test watches its folders and the shared
places alone, and says so.

GStreamer keeps a cache of the machine's plugins, its registry, in ~/.cache/gstreamer-1.0, and
writes it the first time any GStreamer program of the user starts it; on a fresh home the
program's win sound does so. The test makes that cache beforehand, in its usual place, as any
GStreamer program would have left it: a rewrite would still show. No sound server and no sound
card answer here, so the sound goes to the silent output. XDG_RUNTIME_DIR is the session's space
for sockets and locks, emptied at logout; what appears there is shown, not failed. A desktop
session has a session bus; with none, libdbus would start one for the program's accessibility
bridge and note it in ~/.dbus, so the test gives an address where no bus answers.

usage: ecrit_rien.py PROGRAM"""

import ctypes
import os
import pwd
import shutil
import signal
import stat
import subprocess
import sys
import tempfile
import time

# The board as the screen shows it, shared with the scripts under tests/x11.
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "x11"))
import plateau  # noqa: E402

ISOLE = "PAIRONDE_ECRIT_RIEN_ISOLE"
# Where any user may write: each is made private and listed whole.
PARTAGES = ("/tmp", "/dev/shm", "/var/tmp", "/run/lock")
NOBODY = 65534


def echec(message):
    print("FAIL: " + message, file=sys.stderr)
    sys.exit(1)


def isoler():
    """Starts this script again in a mount namespace of its own, when the sandbox allows it."""
    if ISOLE in os.environ:
        return
    essai = subprocess.run(["unshare", "--mount", "--propagation", "private", "true"],
                           capture_output=True)
    if essai.returncode == 0:
        os.environ[ISOLE] = "1"
        os.execvp("unshare", ["unshare", "--mount", "--propagation", "private",
                              sys.executable, *sys.argv])
    os.environ[ISOLE] = "0"


def lie_au_test():
    """In the child: dies with the test, even when a timeout kills the test outright."""
    PR_SET_PDEATHSIG = 1
    ctypes.CDLL(None, use_errno=True).prctl(PR_SET_PDEATHSIG, signal.SIGKILL)


def utilisateur():
    """The program's user: nobody when the test is root, else the test's own."""
    if os.getuid() == 0:
        return NOBODY, NOBODY
    return os.getuid(), os.getgid()


def en_tant_que(uid, gid):
    """In the child: takes the program's user, then dies with the test (a change of user would
    clear that)."""
    def preparer():
        if os.getuid() != uid:
            os.setgroups([])
            os.setgid(gid)
            os.setuid(uid)
        lie_au_test()
    return preparer


def monter(*arguments):
    return subprocess.run(["mount", *arguments], capture_output=True).returncode == 0


def prive(racine, chemins):
    """Mounts a fresh tmpfs on `racine`; the folders of the old one that hold `chemins` are bound
    back in place, so that the program, its files and the sanitizers' files are found where they
    were. Gives the folders bound back, or None when no private folder can be had."""
    ancien = os.open(racine, os.O_RDONLY | os.O_DIRECTORY)
    if not monter("-t", "tmpfs", "-o", "mode=1777", "tmpfs", racine):
        return None
    gardes = sorted({os.path.join(racine, os.path.relpath(c, racine).split(os.sep)[0])
                     for c in chemins if c.startswith(racine + "/")})
    for garde in gardes:
        os.mkdir(garde)
        source = "/proc/%d/fd/%d/%s" % (os.getpid(), ancien, os.path.basename(garde))
        # Taken as it is: canonicalized, the link would name the new folder.
        if not monter("--no-canonicalize", "--bind", source, garde):
            echec("could not bind %s back into the private %s" % (garde, racine))
    return gardes


def partages_prives(chemins):
    """Makes every shared scratch place private; gives the folders bound back, or None."""
    gardes = []
    for racine in PARTAGES:
        if not os.path.isdir(racine) or os.path.islink(racine):
            continue
        g = prive(racine, chemins)
        if g is None:
            return None
        gardes += g
    return gardes


def chemins_des_sanitiseurs():
    """The report and suppression files named in the sanitizers' options."""
    chemins = []
    for variable in ("ASAN_OPTIONS", "UBSAN_OPTIONS", "LSAN_OPTIONS"):
        for option in os.environ.get(variable, "").split(":"):
            cle, _, valeur = option.partition("=")
            if cle in ("log_path", "suppressions") and valeur:
                chemins.append(os.path.abspath(valeur))
    return chemins


def de_xvfb(chemin):
    """Xvfb's own files: its socket, its lock and the keymaps it compiles."""
    return (chemin.startswith(("/tmp/.X11-unix", "/tmp/.X"))
            or (os.path.dirname(chemin) == "/tmp" and chemin.endswith(".xkm")))


def sous(chemin, dossiers):
    return any(chemin == d or chemin.startswith(d + "/") for d in dossiers)


def lister(racines, gardes, garder=lambda etat: True, ecartes=()):
    """Every entry under the roots that `garder` keeps, with what a write would change; the
    folders in `ecartes` are not entered."""
    vu = {}
    for racine in racines:
        for dossier, sous_dossiers, fichiers in os.walk(racine):
            sous_dossiers[:] = [d for d in sous_dossiers
                                if not sous(os.path.join(dossier, d), ecartes)]
            for nom in sous_dossiers + fichiers:
                chemin = os.path.join(dossier, nom)
                if de_xvfb(chemin) or sous(chemin, gardes):
                    continue
                try:
                    s = os.lstat(chemin)
                except FileNotFoundError:
                    continue
                if garder(s):
                    vu[chemin] = (s.st_mode, s.st_size, s.st_mtime_ns, s.st_ino, s.st_uid)
    return vu


def a_l_utilisateur(uid, gid):
    """Whether an entry is the user's, or a file that is not but the user may write. A folder
    of others' that the user may write (a tree's /tmp) changes whenever anyone writes in it:
    what the program would leave there is an entry of its user's, which is watched."""
    def garder(s):
        if s.st_uid == uid:
            return True
        if not stat.S_ISREG(s.st_mode):
            return False
        return (s.st_gid == gid and s.st_mode & 0o020 != 0) or (s.st_mode & 0o002) != 0
    return garder


def lister_le_reste(uid, gid, ecartes):
    """The rest of the file system: what the program's user owns or may write there."""
    pseudo = ["/proc", "/sys"] + [os.path.join("/dev", d) for d in os.listdir("/dev")
                                  if d != "shm"]
    return lister(["/"], [], a_l_utilisateur(uid, gid), list(ecartes) + pseudo)


def preparer_registre(environnement, preparer):
    """GStreamer's plugin cache, made under the test's home by GStreamer itself."""
    # Debian's own interpreter: another one may lie where the program's user cannot reach it.
    interprete = "/usr/bin/python3" if os.access("/usr/bin/python3", os.X_OK) else sys.executable
    subprocess.run([interprete, "-c",
                    "import ctypes; ctypes.CDLL('libgstreamer-1.0.so.0').gst_init(None, None)"],
                   env=environnement, check=True, timeout=120, preexec_fn=preparer)


def sanitiseurs(environnement, base, uid, gid):
    """The sanitizers' options for the program's user: their suppression files copied where it
    can read them, their reports sent where it can write them. Gives (report folder, where the
    reports belong) pairs for `rendre_rapports`."""
    rapports = []
    for variable in ("ASAN_OPTIONS", "UBSAN_OPTIONS", "LSAN_OPTIONS"):
        if variable not in os.environ:
            continue
        options = []
        for option in os.environ[variable].split(":"):
            cle, _, valeur = option.partition("=")
            if cle in ("log_path", "suppressions") and valeur:
                dossier = os.path.join(base, "sanitiseurs", variable, cle)
                os.makedirs(dossier)
                os.chown(dossier, uid, gid)
                copie = os.path.join(dossier, os.path.basename(valeur))
                if cle == "suppressions":
                    shutil.copy(valeur, copie)
                else:
                    rapports.append((dossier, os.path.dirname(os.path.abspath(valeur))))
                option = "%s=%s" % (cle, copie)
            options.append(option)
        environnement[variable] = ":".join(options)
    return rapports


def rendre_rapports(rapports):
    """The sanitizers' reports, back where the sanitizers' run looks for them."""
    for dossier, destination in rapports:
        for nom in os.listdir(dossier):
            shutil.move(os.path.join(dossier, nom), os.path.join(destination, nom))


def differences(avant, apres):
    lignes = []
    for chemin in sorted(set(avant) | set(apres)):
        if chemin not in avant:
            lignes.append("new: " + chemin)
        elif chemin not in apres:
            lignes.append("removed: " + chemin)
        elif avant[chemin] != apres[chemin]:
            lignes.append("changed: " + chemin)
    return lignes


class Session(plateau.Session):
    """The program on the X server, driven with xdotool, read with xwd."""

    def __init__(self, programme, affichage, environnement, courant, preparer):
        super().__init__(affichage, echec)
        # Unlinked at once: the program's output leaves no entry in any listing.
        self.sortie = tempfile.TemporaryFile()
        self.processus = subprocess.Popen([programme], env=environnement, cwd=courant,
                                          stdout=self.sortie, stderr=subprocess.STDOUT,
                                          preexec_fn=preparer)

    def fermer_boites(self, delai):
        """Answers every box the program opens, until none has come for a while."""
        calme = time.monotonic()
        while time.monotonic() - calme < delai:
            boites = self.fenetres("^(Bravo !|Erreur MCI)$")
            for b in boites:
                self.touche(b, "Return")
                calme = time.monotonic()
            time.sleep(0.2)

    def jouer(self):
        self.demarrer()
        self.jouer_les_paires()
        self.attendre(lambda: self.fenetres("^Bravo !$"), 30, "the win")
        self.fermer_boites(3)
        self.touche(self.fenetre, "F1")
        self.attendre(lambda: self.fenetres("^Aide de Paironde$"), 30, "the help window")

    def quitter(self):
        """Quitter from the menu; a program that does not end is stopped and the test fails."""
        self.touche(self.fenetre, "alt+j", "Up", "Return")
        try:
            return self.processus.wait(30)
        except subprocess.TimeoutExpired:
            self.processus.send_signal(signal.SIGTERM)
            self.processus.wait(10)
            echec("Quitter did not end the program")


def main():
    programme = os.path.abspath(sys.argv[1])
    isoler()
    gardes = None
    if os.environ[ISOLE] == "1":
        gardes = partages_prives([programme, *chemins_des_sanitiseurs()])
    isole = gardes is not None
    # Shared with whoever else uses them: not watched whole.
    gardes = gardes or []
    uid, gid = utilisateur()
    seul = uid != os.getuid()
    if not isole:
        print("note: no private scratch places here; /tmp, /dev/shm, /var/tmp and /run/lock are "
              + ("only watched for the program's user" if seul else "not watched"),
              file=sys.stderr)
    if not seul:
        print("note: the program runs as the test's own user; the rest of the file system is "
              "not watched", file=sys.stderr)
    base = tempfile.mkdtemp(prefix="ecrit_rien-")
    os.chmod(base, 0o755)
    try:
        dossiers = {nom: os.path.join(base, nom)
                    for nom in ("programme", "maison", "courant", "execution")}
        for d in dossiers.values():
            os.mkdir(d, 0o700)
        source = os.path.dirname(programme)
        shutil.copy2(programme, dossiers["programme"])
        for f in os.listdir(source):
            if f.endswith((".Ico", ".Bmp", ".Wav", ".hlp", ".png")):
                shutil.copy2(os.path.join(source, f), dossiers["programme"])
        # The program's folders are its user's, as a player's own copy would be.
        for d in dossiers.values():
            for dossier, _, fichiers in os.walk(d):
                for chemin in [dossier] + [os.path.join(dossier, f) for f in fichiers]:
                    os.chown(chemin, uid, gid)
        maison = dossiers["maison"]
        environnement = {
            "PATH": os.environ.get("PATH", "/usr/bin:/bin"),
            "HOME": maison,
            "XDG_CONFIG_HOME": os.path.join(maison, ".config"),
            "XDG_CACHE_HOME": os.path.join(maison, ".cache"),
            "XDG_DATA_HOME": os.path.join(maison, ".local", "share"),
            "XDG_STATE_HOME": os.path.join(maison, ".local", "state"),
            "XDG_RUNTIME_DIR": dossiers["execution"],
            "DBUS_SESSION_BUS_ADDRESS": "unix:path=" + os.path.join(base, "pas-de-bus"),
            "LANG": "C.UTF-8",
        }
        rapports = sanitiseurs(environnement, base, uid, gid)
        preparer = en_tant_que(uid, gid)

        xvfb = plateau.Xvfb(echec, lie_au_test)
        environnement["DISPLAY"] = xvfb.affichage
        preparer_registre(environnement, preparer)
        execution = dossiers["execution"]
        sanitiseurs_dossier = os.path.join(base, "sanitiseurs")
        # Listed whole: the program's folders, and the private scratch places.
        racines = [base] + ([r for r in PARTAGES if os.path.isdir(r) and not os.path.islink(r)]
                            if isole else [])
        ecartes = [base, *gardes] + (list(PARTAGES) if isole else [])

        # Shared and not private: other programs' entries come and go there, world-writable
        # ones (a bus's socket) and the folders' own times included; only the program's user's
        # can be the program's.
        partages = [] if isole else [r for r in PARTAGES
                                     if os.path.isdir(r) and not os.path.islink(r)]

        def instantane():
            vu = lister(racines, gardes + [sanitiseurs_dossier])
            if seul:
                vu.update(lister_le_reste(uid, gid, ecartes + partages))
                vu.update(lister(partages, [], lambda s: s.st_uid == uid))
            return vu

        try:
            for lecture_seule in (False, True):
                if lecture_seule:
                    if not isole:
                        print("note: no read-only mounts here; that run is left out",
                              file=sys.stderr)
                        break
                    for nom in ("programme", "maison", "courant"):
                        d = dossiers[nom]
                        if not (monter("--bind", d, d) and monter("-o", "remount,ro,bind", d)):
                            echec("could not mount %s read-only" % d)
                avant = instantane()
                session = Session(os.path.join(dossiers["programme"], os.path.basename(programme)),
                                  xvfb.affichage, environnement, dossiers["courant"], preparer)
                session.jouer()
                statut = session.quitter()
                journal = session.journal()
                rendre_rapports(rapports)
                apres = instantane()
                ecrits = differences(avant, apres)
                phase = "read-only" if lecture_seule else "writable"
                for ligne in [e for e in ecrits if sous(e.split(" ", 1)[1], [execution])]:
                    print("note: %s run, runtime folder: %s" % (phase, ligne))
                ecrits = [e for e in ecrits if not sous(e.split(" ", 1)[1], [execution])]
                if ecrits:
                    echec("%s run: the program wrote\n  %s" % (phase, "\n  ".join(ecrits)))
                if statut != 0:
                    echec("%s run: the program ended with status %d\n%s" % (phase, statut, journal))
                print("%s run: nothing written" % phase)
        finally:
            xvfb.arreter()
    finally:
        if not isole:
            shutil.rmtree(base, ignore_errors=True)


main()
