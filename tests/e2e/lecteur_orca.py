"""Debian's own screen reader, Orca, started against the test's buses with a silent speech
server: what it speaks is read from its debug log."""

import codecs
import os
import shutil
import socket
import subprocess
import threading
import tty
import re
import tempfile

import bureau

ORCA = bureau.outil("ORCA", "orca")
SPEECH_DISPATCHER = bureau.outil("SPEECH_DISPATCHER", "speech-dispatcher")
MODULE_MUET = os.environ.get("SPEECHD_DUMMY", "/usr/lib/speech-dispatcher-modules/sd_dummy")
# "12:45:38.951598 - SPEECH OUTPUT: 'Screen reader on.'{'established': False}"; a text of
# several lines goes on, indented, on the lines after.
PAROLE = re.compile(r"SPEECH OUTPUT: '(.*?)'(?: ?\{[^\n]*\})?$", re.M | re.S)
SUITE = re.compile(r"\n +")
ENTREE = re.compile(r"^\d\d:\d\d:\d\d\.\d+ - ", re.M)


# Orca refuses to start while another Orca of the same user runs (it looks for one among the
# processes it sees). Where the test can give it a process namespace of its own, it sees none
# but itself, whatever else runs; elsewhere (not root, a chroot) one Orca at a time for the
# user, whichever checkout or build tree it comes from, the others wait for it.
ATTENTE_AUTRE_ORCA = 120


def _espace_a_soi():
    """What starts a command in process and mount namespaces of its own with a /proc of its
    own, ended with it; empty where none can be had."""
    if os.getuid() != 0 or not shutil.which("unshare"):
        return []
    commande = ["unshare", "--pid", "--fork", "--mount-proc", "--kill-child"]
    essai = subprocess.run([*commande, "true"], capture_output=True)
    return [*commande, "--"] if essai.returncode == 0 else []


def _prendre_la_place(verrou):
    """The user's one place for an Orca: a name in the abstract socket namespace, which no file
    holds and which is free again as soon as its holder ends."""
    try:
        verrou.bind("\0paironde-orca-%d" % os.getuid())
        return True
    except OSError:
        return False


def outils():
    """What this side needs, for bureau.exiger."""
    return {"orca": ORCA, "speech-dispatcher": SPEECH_DISPATCHER,
            "speech-dispatcher's dummy module":
                MODULE_MUET if os.access(MODULE_MUET, os.X_OK) else None}


class Orca:
    """Orca with default settings and a HOME of its own, speaking into speech-dispatcher's
    dummy output."""

    def __init__(self, environnement):
        self._prive = _espace_a_soi()
        self._place = None
        if not self._prive:
            self._place = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
            try:
                bureau.attendre(lambda: _prendre_la_place(self._place), ATTENTE_AUTRE_ORCA,
                                pas=0.5, quoi="the Orca of another test to end")
            except BaseException:
                self._place.close()
                raise
        self._dossier = tempfile.TemporaryDirectory(prefix="paironde-e2e-orca-")
        racine = self._dossier.name
        self.journal = os.path.join(racine, "orca.log")
        self._env = dict(environnement)
        maison = os.path.join(racine, "home")
        reglages = os.path.join(racine, "speechd")
        os.makedirs(maison)
        os.makedirs(reglages)
        prise = os.path.join(racine, "speechd.sock")
        with open(os.path.join(reglages, "speechd.conf"), "w") as conf:
            # The dummy module still opens a sound output: libao's null one, with no sound card.
            conf.write('AddModule "dummy" "%s" ""\nDefaultModule dummy\n'
                       'AudioOutputMethod "libao"\nDisableAutoSpawn\n' % MODULE_MUET)
        with open(os.path.join(maison, ".libao"), "w") as libao:
            libao.write("default_driver=null\n")
        self._env.update({"HOME": maison, "XDG_CONFIG_HOME": os.path.join(maison, ".config"),
                          "XDG_DATA_HOME": os.path.join(maison, ".local", "share"),
                          "XDG_CACHE_HOME": os.path.join(maison, ".cache"),
                          "SPEECHD_ADDRESS": "unix_socket:" + prise,
                          "GTK_A11Y": "none", "NO_AT_BRIDGE": "1", "LANG": "C.UTF-8",
                          "LC_ALL": "C.UTF-8"})
        self._sortie = open(os.path.join(racine, "sortie"), "w+b")
        self._parole = None
        self._orca = None
        self._maitre = self._esclave = None
        self._copie = None
        # The log grows by megabytes: it is read on from where it was left.
        self._lu = 0
        self._reste = ""
        self._decodeur = codecs.getincrementaldecoder("utf-8")(errors="replace")
        self._paroles = []
        try:
            self._parole = bureau.lancer(
                [SPEECH_DISPATCHER, "-s", "-t", "0", "-C", reglages, "-S", prise,
                 "-P", os.path.join(racine, "speechd.pid"), "-L", racine],
                env=self._env, stdout=self._sortie, stderr=self._sortie)
            bureau.attendre(lambda: os.path.exists(prise), 15, quoi="speech-dispatcher")
            self._orca = bureau.lancer([*self._prive, ORCA, "--debug-file", self._terminal()],
                                       env=self._env,
                                       stdout=self._sortie, stderr=self._sortie)
            bureau.attendre(self._pret, 60, pas=0.2, quoi="Orca to start")
        except AssertionError as echec:
            journal = self.texte()
            self.arreter()
            raise AssertionError("%s\nits output:\n%s\nthe end of its log:\n%s"
                                 % (echec, self.sortie_finale, journal[-3000:])) from None
        except BaseException:
            self.arreter()
            raise

    def _terminal(self):
        """Orca writes its log through Python's buffers, in blocks of kilobytes, which may wait
        seconds for the next block: to a terminal it writes each line at once. A thread copies
        what comes through into the log file."""
        self._maitre, self._esclave = os.openpty()
        # No translation of the line ends.
        tty.setraw(self._esclave)
        journal = open(self.journal, "wb", buffering=0)

        def copier():
            with journal:
                while True:
                    try:
                        morceau = os.read(self._maitre, 65536)
                    except OSError:
                        return
                    if not morceau:
                        return
                    journal.write(morceau)

        self._copie = threading.Thread(target=copier, daemon=True)
        self._copie.start()
        return os.ttyname(self._esclave)

    def _pret(self):
        if self._orca.poll() is not None:
            raise AssertionError("Orca ended at start-up:\n" + self.sortie())
        return "SPEECH OUTPUT: 'Screen reader on.'" in self.texte()

    def texte(self):
        try:
            with open(self.journal, errors="replace") as journal:
                return journal.read()
        except FileNotFoundError:
            return ""

    def _lire(self):
        try:
            with open(self.journal, "rb") as journal:
                journal.seek(self._lu)
                nouveau = journal.read()
        except FileNotFoundError:
            return
        self._lu += len(nouveau)
        self._reste += self._decodeur.decode(nouveau)
        # An entry is whole once the next one has begun.
        fin = None
        for entree in ENTREE.finditer(self._reste):
            fin = entree.start()
        if not fin:
            return
        complet, self._reste = self._reste[:fin], self._reste[fin:]
        self._paroles += [SUITE.sub("\n", p) for p in PAROLE.findall(complet)]

    def sortie(self):
        self._sortie.flush()
        self._sortie.seek(0)
        return self._sortie.read().decode(errors="replace")

    def paroles(self):
        """Everything Orca has spoken so far, in order."""
        self._lire()
        return list(self._paroles)

    def marque(self):
        """Where the log stands: paroles_depuis(marque) gives what is spoken after it."""
        return len(self.paroles())

    def paroles_depuis(self, marque):
        return self.paroles()[marque:]

    def attendre_parole(self, texte, marque=0, delai=20):
        """Waits until Orca has spoken something containing `texte` after `marque`."""
        try:
            return bureau.attendre(
                lambda: next((p for p in self.paroles_depuis(marque) if texte in p), None),
                delai, pas=0.1, quoi="Orca to speak %r" % texte)
        except AssertionError as echec:
            # The last sayings: a failure's report is read from its head, and Orca's events follow.
            dites = self.paroles_depuis(marque)
            raise AssertionError("%s; it spoke%s: %r" % (
                echec, " (the last 30 of %d)" % len(dites) if len(dites) > 30 else "",
                dites[-30:])) from None

    def amener_le_focus(self, serveur, touches, carte):
        """Sends the keys that take the focus to `carte`, all of `touches` but the last, and
        waits for Orca to say the focus is there, as a blind player waits before turning the
        card: keys sent in one burst let Orca pass over the focus events it is behind with.
        Returns the keys left to send."""
        if carte is None or len(touches) < 2:
            return touches
        marque = self.marque()
        serveur.xdotool("key", *touches[:-1])
        rangee, colonne = bureau.case_de_carte(carte)
        self.attendre_parole("Carte rangée %d, colonne %d" % (rangee + 1, colonne + 1), marque)
        return touches[-1:]

    def derniers_evenements(self, nombre=40):
        """The last events Orca took from its queue, and what it spoke, for a failure's
        message."""
        marques = ("EVENT MANAGER: Dequeued", "SPEECH OUTPUT", "Traceback", "Error",
                   # Whether Orca took a window for the active one, and what it found to read.
                   "active window", "lacks", "static_text", "find_all_descendants")
        lignes = [l for l in self.texte().splitlines() if any(m in l for m in marques)]
        return "\n".join(l[:200] for l in lignes[-nombre:])

    def arreter(self):
        bureau.arreter(self._orca)
        bureau.arreter(self._parole)
        for fd in (self._esclave, self._maitre):
            if fd is not None:
                os.close(fd)
        self._maitre = self._esclave = None
        if self._copie:
            self._copie.join(5)
        self.sortie_finale = self.sortie()
        self._sortie.close()
        self._dossier.cleanup()
        if self._place:
            self._place.close()
