"""The real program under a lowered limit on open files, from the first limit that the start-up
check refuses up to the one it asks for, where a whole game is played: the window with no
missing-pictures box, every card turned, the win, its sound with no error box, the help, and
Quitter.

The program is started under Xvfb with a session bus and a home of its own, with only its three
standard streams open, through `prlimit --nofile`. The number of descriptors the check asks for
is read from its own refusal, so that this test holds it to what a game needs.

usage: descripteurs.py PROGRAM [accessibility]"""

import os
import re
import shutil
import subprocess
import sys
import tempfile
import time

import plateau

STANDARDS = 3
REFUS = re.compile(r"^Paironde : le système ne permet d'ouvrir que (\d+) fichier\(s\) de plus, "
                   r"il en faut au moins (\d+) pour démarrer\.$")


def echec(message):
    print("FAIL: " + message)
    sys.exit(1)


class Session(plateau.Session):
    """The program under `limite` open files, driven with xdotool, read with xwd."""

    def __init__(self, programme, affichage, limite, accessibilite):
        super().__init__(affichage, echec)
        self.maison = tempfile.mkdtemp(prefix="descripteurs-")
        environnement = dict(os.environ, DISPLAY=affichage, HOME=self.maison, LANG="C.UTF-8")
        environnement.pop("QT_QPA_PLATFORM", None)
        environnement.pop("DBUS_SESSION_BUS_ADDRESS", None)
        if accessibilite:
            environnement["QT_LINUX_ACCESSIBILITY_ALWAYS_ON"] = "1"
        self.sortie = tempfile.TemporaryFile()
        # A bus of its own and a process group of its own, ended together.
        self.processus = subprocess.Popen(
            ["dbus-run-session", "--", "prlimit", "--nofile=%d" % limite, programme],
            env=environnement, stdin=subprocess.DEVNULL, stdout=self.sortie,
            stderr=subprocess.STDOUT, start_new_session=True)

    def boites(self):
        """The dialogs the program has open with its own title (the missing-pictures box)."""
        trouvees = []
        for w in self.fenetres("^%s$" % re.escape(plateau.TITRE)):
            r = subprocess.run(["xprop", "-id", w, "_NET_WM_WINDOW_TYPE"], env=self.env,
                               capture_output=True, text=True, timeout=30)
            if "_NET_WM_WINDOW_TYPE_DIALOG" in r.stdout:
                trouvees.append(w)
        return trouvees

    def fermer(self):
        if self.processus.poll() is None:
            os.killpg(self.processus.pid, 15)
            self.processus.wait(10)
        shutil.rmtree(self.maison, ignore_errors=True)


def refuse(programme, affichage, limite, accessibilite):
    """Started under `limite`, the program must end with status 1 and the refusal, which says
    how many are left; gives how many it asks for."""
    s = Session(programme, affichage, limite, accessibilite)
    try:
        statut = s.processus.wait(30)
        lignes = [l for l in s.journal().splitlines() if l.startswith("Paironde")]
        if statut != 1 or len(lignes) != 1 or not REFUS.match(lignes[0]):
            echec("under %d files: status %d, output %r" % (limite, statut, s.journal()))
        libres, demandes = map(int, REFUS.match(lignes[0]).groups())
        if libres != limite - STANDARDS:
            echec("under %d files the refusal counts %d left" % (limite, libres))
        return demandes
    finally:
        s.fermer()


def jouer(programme, affichage, limite, accessibilite):
    """Under `limite`, a whole game: no box at start, the win with its sound, the help, Quitter."""
    s = Session(programme, affichage, limite, accessibilite)
    try:
        s.demarrer()
        # The missing-pictures box opens from the event loop's first turn.
        time.sleep(2)
        if s.boites():
            echec("under %d files a box showed at start: %s" % (limite, s.journal()))
        s.jouer_les_paires()
        bravo = s.attendre(lambda: s.fenetres("^Bravo !$") or s.fenetres("^Erreur MCI$"), 30,
                           "the win")
        if s.fenetres("^Erreur MCI$"):
            echec("under %d files the win sound failed: %s" % (limite, s.journal()))
        s.touche(bravo[0], "Return")
        s.attendre(lambda: not s.fenetres("^Bravo !$"), 30, "the win box to close")
        time.sleep(1)
        if s.fenetres("^Erreur MCI$") or s.boites():
            echec("under %d files a box showed after the win: %s" % (limite, s.journal()))
        s.touche(s.fenetre, "F1")
        s.attendre(lambda: s.fenetres("^Aide de Paironde$"), 30, "the help window")
        s.touche(s.fenetre, "alt+j", "Up", "Return")
        statut = s.processus.wait(30)
        if statut != 0:
            echec("under %d files Quitter ended with status %d: %s" % (limite, statut, s.journal()))
    finally:
        s.fermer()


def main():
    programme = os.path.abspath(sys.argv[1])
    accessibilite = len(sys.argv) > 2 and sys.argv[2] == "accessibility"
    xvfb = plateau.Xvfb(echec)
    try:
        # From one file beyond the standard streams (the first the loader needs, so the check
        # runs) up to one short of what the check asks for, the program refuses.
        demandes = refuse(programme, xvfb.affichage, STANDARDS + 1, accessibilite)
        for limite in (STANDARDS + 1, STANDARDS + demandes - 1):
            if refuse(programme, xvfb.affichage, limite, accessibilite) != demandes:
                echec("the refusal under %d files asks for another count" % limite)
            print("refused under %d files" % limite)
        jouer(programme, xvfb.affichage, STANDARDS + demandes, accessibilite)
        print("a whole game under %d files" % (STANDARDS + demandes))
    finally:
        xvfb.arreter()
    print("ok")


if __name__ == "__main__":
    main()
