"""The signals that ask the program to end, in every state: SIGTERM, SIGINT and SIGHUP (what a
logout sends) end it as its close box does. Each case starts the real program under an X server
of its own with a fresh home, brings it to a state (playing, the new game's question, the win's
box, the wait for GStreamer's start, the win sound playing, the About window, the help), sends
the signal, and asserts that the program ended by that same signal within a bound, and that no
process carrying its home in its environment is left: GStreamer's plug-in scanner among them.

GStreamer's start is made to wait for good by a plug-in that never loads, put in the home's own
plug-in folder, where GStreamer's first start on a fresh home scans it; the scanner that loads it
is up from the win's box on. The sound is forty minutes of silence, in a copy of the program's
folder, played to the silent output (no sound server answers here).

usage: signaux.py PROGRAM BLOCKING_PLUGIN"""

import concurrent.futures
import os
import shutil
import signal
import struct
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "e2e"))
import bureau  # noqa: E402

# Far above what a close takes, far below the twenty seconds GStreamer's start is waited for.
BORNE = 10
SIGNAUX = (signal.SIGTERM, signal.SIGINT, signal.SIGHUP)
ETATS = ("partie", "question", "bravo", "attente du son", "son", "a propos", "aide")
SCANNER = "gst-plugin-scan"


def echec(message):
    raise AssertionError(message)


def copier_programme(programme, cible):
    """The program, its module and its files in a folder of their own, the win sound made forty
    minutes long in a sparse file that takes no room."""
    source = os.path.dirname(programme)
    os.mkdir(cible)
    for nom in os.listdir(source):
        if nom == os.path.basename(programme) or nom == "paironde-gstreamer.so" or nom.endswith(
                (".Ico", ".Bmp", ".hlp", ".png")):
            shutil.copy2(os.path.join(source, nom), cible)
    frequence = 22050
    donnees = frequence * 2 * 60 * 40
    with open(os.path.join(cible, "Paironde1.Wav"), "wb") as son:
        son.write(b"RIFF" + struct.pack("<I", 36 + donnees) + b"WAVEfmt "
                  + struct.pack("<IHHIIHH", 16, 1, 1, frequence, frequence * 2, 2, 16)
                  + b"data" + struct.pack("<I", donnees))
        son.truncate(44 + donnees)
    return os.path.join(cible, os.path.basename(programme))


def portant(maison):
    """The processes that carry `maison` in their environment, all of them the program's."""
    trouves = []
    entree = ("HOME=%s" % maison).encode()
    for pid in filter(str.isdigit, os.listdir("/proc")):
        try:
            with open("/proc/%s/environ" % pid, "rb") as f:
                if entree in f.read().split(b"\0"):
                    trouves.append(int(pid))
        except OSError:
            pass
    return trouves


def nom(pid):
    try:
        with open("/proc/%d/cmdline" % pid, "rb") as f:
            ligne = f.read().replace(b"\0", b" ").decode(errors="replace").strip()
    except OSError:
        ligne = ""
    return "%d %s" % (pid, ligne or comm(pid))


def comm(pid):
    try:
        with open("/proc/%d/comm" % pid) as f:
            return f.read().strip()
    except OSError:
        return ""


def etat(pid):
    """A process's signal sets, by their names in /proc: SigBlk, SigIgn, ShdPnd."""
    champs = {}
    with open("/proc/%d/status" % pid) as f:
        for ligne in f:
            cle, _, valeur = ligne.partition(":")
            if cle in ("SigBlk", "SigIgn", "ShdPnd"):
                champs[cle] = int(valeur, 16)
    return champs


class Cas:
    """The program on an X server of its own, with a home of its own."""

    def __init__(self, programme, greffon, etat, base):
        self.etat = etat
        self.programme = programme
        self.dossier = tempfile.mkdtemp(prefix="signaux-", dir=base)
        self.maison = os.path.join(self.dossier, "maison")
        execution = os.path.join(self.dossier, "execution")
        os.mkdir(self.maison)
        os.mkdir(execution, 0o700)
        if etat in ("bravo", "attente du son"):
            greffons = os.path.join(self.maison, ".local", "share", "gstreamer-1.0", "plugins")
            os.makedirs(greffons)
            shutil.copy(greffon, os.path.join(greffons, "libgstbloquant.so"))
        self.serveur = bureau.ServeurX().demarrer()
        self.env = {
            "PATH": os.environ.get("PATH", "/usr/bin:/bin"),
            "DISPLAY": self.serveur.affichage,
            "HOME": self.maison,
            "XDG_CACHE_HOME": os.path.join(self.maison, ".cache"),
            "XDG_CONFIG_HOME": os.path.join(self.maison, ".config"),
            "XDG_DATA_HOME": os.path.join(self.maison, ".local", "share"),
            "XDG_RUNTIME_DIR": execution,
            "LANG": "C.UTF-8",
        }
        for v in ("ASAN_OPTIONS", "UBSAN_OPTIONS", "LSAN_OPTIONS"):
            if v in os.environ:
                self.env[v] = os.environ[v]
        self.journal = tempfile.TemporaryFile()
        self.processus = None

    def lancer(self, ignores=()):
        # The signals as a desktop starts a program with, whatever this test was started with;
        # then those it is told to start ignored.
        commande = ["env", "--default-signal=HUP,INT,TERM"]
        if ignores:
            commande.append("--ignore-signal=" + ",".join(s.name[3:] for s in ignores))
        self.processus = bureau.lancer(commande + [self.programme], cwd=self.dossier,
                                       env=self.env, stdout=self.journal,
                                       stderr=subprocess.STDOUT)
        bureau.attendre(lambda: self._principale(), delai=30, quoi="the main window")

    def _principale(self):
        if self.processus.poll() is not None:
            echec("the program ended at start-up with code %d" % self.processus.returncode)
        fenetres = [w for w in self.serveur.fenetres(bureau.TITRE)
                    if self.serveur.geometrie(w)[2] == bureau.LARGEUR_CLIENT]
        self.fenetre = fenetres[0] if fenetres else None
        return self.fenetre

    def sortie(self):
        self.journal.seek(0)
        return self.journal.read().decode(errors="replace")

    def touche(self, *touches, fenetre=None):
        self.serveur.xdotool("windowfocus", "--sync", fenetre or self.fenetre)
        self.serveur.xdotool("key", "--delay", "50", *touches)

    def groupes(self):
        """The cards whose cells look alike, group by group."""
        return bureau.paires_identiques(self.serveur.capturer())

    def paires(self):
        groupes = self.groupes()
        return groupes if len(groupes) == bureau.NB_CARTES // 2 else None

    def attendre_plateau(self):
        bureau.attendre(lambda: len(self.groupes()) == 1, delai=30, pas=0.2, quoi="the backs")

    def tourner_une_carte(self):
        """A card turned: the program has started and answers in its event loop."""
        self.attendre_plateau()
        self.serveur.xdotool("mousemove", *bureau.centre_de_carte(0), "click", 1)
        bureau.attendre(lambda: len(self.groupes()) == 2, quoi="the card's face")

    def gagner(self):
        """The cheat shows every face: the pairs are read off the screen, then played once the
        faces are covered again. A key lost while the window settles is pressed again."""
        self.attendre_plateau()
        paires = None
        for _ in range(3):
            self.touche("F3")
            try:
                paires = bureau.attendre(self.paires, delai=5, quoi="the faces")
                break
            except AssertionError:
                continue
        if not paires:
            echec("the cheat never showed the twenty pairs")
        self.attendre_plateau()
        for a, b in paires:
            for carte in (a, b):
                self.serveur.xdotool("mousemove", *bureau.centre_de_carte(carte), "click", 1)
        return bureau.attendre(lambda: self.serveur.fenetres("Bravo !"), delai=30,
                               quoi="the win's box")[0]

    def scanners(self):
        return [p for p in portant(self.maison) if comm(p).startswith(SCANNER)]

    def son_ouvert(self):
        son = os.path.join(os.path.dirname(self.programme), "Paironde1.Wav")
        dossier = "/proc/%d/fd" % self.processus.pid
        try:
            return any(os.readlink(os.path.join(dossier, fd)) == son for fd in os.listdir(dossier))
        except OSError:
            return False

    def amener(self):
        """Brings the program to its state, from the start."""
        if self.etat == "partie":
            self.tourner_une_carte()
        elif self.etat == "question":
            self.tourner_une_carte()
            # Escape clicks Recommencer, which asks first.
            self.touche("Escape")
            bureau.attendre(lambda: self.serveur.fenetres("Attention"), quoi="the question")
        elif self.etat == "a propos":
            self.tourner_une_carte()
            self.touche("alt+j", "Right", "Return")
            bureau.attendre(lambda: [w for w in self.serveur.fenetres(bureau.TITRE)
                                     if w != self.fenetre], quoi="the About window")
        elif self.etat == "aide":
            self.tourner_une_carte()
            self.touche("F1")
            bureau.attendre(lambda: self.serveur.fenetres("Aide de Paironde"), quoi="the help")
        else:
            boite = self.gagner()
            if self.etat != "bravo":
                self.touche("Return", fenetre=boite)
                bureau.attendre(lambda: not self.serveur.fenetres("Bravo !"),
                                quoi="the box to close")
            if self.etat == "son":
                bureau.attendre(self.son_ouvert, delai=60, quoi="the sound to play")
                return
            # GStreamer starts under the box, and waits on its scanner, which waits on the
            # plug-in for good.
            scanners = bureau.attendre(self.scanners, quoi="GStreamer's plug-in scanner")
            # Whatever the program does with the signals, its children get them as it got them.
            for s in scanners:
                ensembles = etat(s)
                for n in SIGNAUX:
                    if (ensembles["SigBlk"] | ensembles["SigIgn"]) & (1 << (n - 1)):
                        echec("the plug-in scanner holds back or ignores %s" % n.name)

    def attendre_fin(self, delai):
        try:
            return self.processus.wait(delai)
        except subprocess.TimeoutExpired:
            return None

    def restes(self):
        """What is left with the program's home once the program has ended; each is stopped."""
        # A process killed at the program's end takes a moment to go.
        try:
            bureau.attendre(lambda: not portant(self.maison), delai=3)
        except AssertionError:
            pass
        restes = portant(self.maison)
        noms = [nom(p) for p in restes]
        for p in restes:
            try:
                os.kill(p, signal.SIGKILL)
            except ProcessLookupError:
                pass
        return noms

    def finir(self):
        bureau.arreter(self.processus)
        self.restes()
        self.serveur.arreter()
        self.journal.close()
        shutil.rmtree(self.dossier, ignore_errors=True)


def pendant(pid, numero):
    try:
        return etat(pid)["ShdPnd"] & (1 << (numero - 1))
    except OSError:
        return False


def verifier(cas, signal_envoye, fois):
    """Sends the signal `fois` times; the program must end by it within the bound and leave
    nothing."""
    for k in range(fois):
        if k:
            # A signal sent while the same one is still pending would merge with it: the next
            # goes once the program has taken the last, while it is closing.
            bureau.attendre(lambda: not pendant(cas.processus.pid, signal_envoye), pas=0.001,
                            quoi="the signal to be taken")
        os.kill(cas.processus.pid, signal_envoye)
    code = cas.attendre_fin(BORNE)
    if code is None:
        echec("still running %d s after the signal" % BORNE)
    if code != -signal_envoye:
        echec("ended with code %d, not by %s" % (code, signal_envoye.name))
    restes = cas.restes()
    if restes:
        echec("left running:\n    " + "\n    ".join(restes))


def jouer_cas(programme, greffon, base, etat, signal_envoye, fois, ignore):
    cas = Cas(programme, greffon, etat, base)
    try:
        cas.lancer(ignores=(ignore,) if ignore else ())
        cas.amener()
        if ignore:
            # Ignored from the start, as nohup leaves it: it stays so.
            os.kill(cas.processus.pid, ignore)
            if cas.attendre_fin(1) is not None:
                echec("%s, ignored from the start, ended the program" % ignore.name)
        verifier(cas, signal_envoye, fois)
        return None
    except Exception as e:  # noqa: BLE001 - each case reports its own failure
        return "%s\n  program output:\n%s" % (e, cas.sortie())
    finally:
        cas.finir()


def cas():
    """(state, signal, times sent, signal ignored from the start)"""
    table = [(etat, s, 1, None) for etat in ETATS for s in SIGNAUX]
    # A second signal at once, while the first is still being handled: the scanner must still be
    # stopped.
    table += [("attente du son", s, 2, None) for s in SIGNAUX]
    table.append(("partie", signal.SIGTERM, 1, signal.SIGHUP))
    return table


def main():
    programme, greffon = map(os.path.abspath, sys.argv[1:3])
    bureau.exiger({"Xvfb": bureau.XVFB, "xdotool": bureau.XDOTOOL, "xwd": bureau.XWD,
                   "xdpyinfo": bureau.XDPYINFO, "setpriv": bureau.SETPRIV})
    base = tempfile.mkdtemp(prefix="paironde-signaux-")
    try:
        copie = copier_programme(programme, os.path.join(base, "programme"))
        table = cas()
        debut = time.monotonic()
        with concurrent.futures.ThreadPoolExecutor(min(8, os.cpu_count() or 1)) as groupe:
            resultats = list(groupe.map(lambda c: jouer_cas(copie, greffon, base, *c), table))
        echecs = 0
        for (etat, s, fois, ignore), resultat in zip(table, resultats):
            libelle = "%-15s %s%s%s" % (etat, s.name, " x2" if fois > 1 else "",
                                       ", %s ignored" % ignore.name if ignore else "")
            print("%s %s" % ("ok  " if resultat is None else "FAIL", libelle))
            if resultat is not None:
                echecs += 1
                print("  " + resultat)
        print("%d cases in %.0f s" % (len(table), time.monotonic() - debut))
        sys.exit(1 if echecs else 0)
    finally:
        shutil.rmtree(base, ignore_errors=True)


main()
