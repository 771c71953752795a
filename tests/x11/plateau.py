"""The real program under Xvfb, for the scripts that play it: a private X server, the program
driven with xdotool, where each card stands in the window (from the window's design, 15 twips
to a pixel), and the twenty pairs read off the screen while the cheat shows every face."""

import os
import struct
import subprocess
import time

TITRE = "Paironde v2.0"

COLONNES = [8 + 48 * k for k in range(8)]
RANGEES = [16 + 48 * r for r in range(5)]
TAILLE_CARTE = 33
HAUTEUR_CLIENT = 324
INDEX_CARTES = (
    (38, 28, 27, 26, 15, 12, 30, 35),
    (0, 1, 4, 11, 14, 13, 31, 36),
    (7, 8, 2, 21, 17, 22, 32, 37),
    (25, 3, 10, 9, 6, 18, 33, 29),
    (24, 5, 20, 23, 16, 19, 34, 39),
)


def coin(env, fenetre):
    """The top left of the board's client area on the screen, from the main window's geometry."""
    geometrie = dict(ligne.split("=") for ligne in subprocess.run(
        ["xdotool", "getwindowgeometry", "--shell", fenetre], env=env, capture_output=True,
        text=True, timeout=30).stdout.split())
    return int(geometrie["X"]), int(geometrie["Y"]) + int(geometrie["HEIGHT"]) - HAUTEUR_CLIENT


def centre(coin_, carte):
    gauche, haut = coin_
    for r, rangee in enumerate(INDEX_CARTES):
        if carte in rangee:
            k = rangee.index(carte)
            # Card 26 stands one pixel left of its column.
            x = 151 if carte == 26 else COLONNES[k]
            return gauche + x + TAILLE_CARTE // 2, haut + RANGEES[r] + TAILLE_CARTE // 2
    raise ValueError(carte)


def paires(env, coin_):
    """The pairs of cards, read from the screen while every face shows: None until they all do."""
    image = subprocess.run(["xwd", "-root", "-silent"], env=env, capture_output=True,
                           timeout=30).stdout
    entete = struct.unpack(">25I", image[:100])
    taille_entete, nb_couleurs, octets_ligne, bits = entete[0], entete[19], entete[12], entete[11]
    pixels = image[taille_entete + 12 * nb_couleurs:]
    par_image = {}
    for carte in range(40):
        x, y = centre(coin_, carte)
        cellule = b"".join(pixels[(y + dy) * octets_ligne + (x - 14) * bits // 8:
                                  (y + dy) * octets_ligne + (x + 15) * bits // 8]
                           for dy in range(-14, 15))
        par_image.setdefault(cellule, []).append(carte)
    trouvees = list(par_image.values())
    return trouvees if len(trouvees) == 20 and all(len(p) == 2 for p in trouvees) else None


class Xvfb:
    """A private X server of its own display number; `preparer` runs in its process first."""

    def __init__(self, echec, preparer=None):
        lecture, ecriture = os.pipe()
        self.processus = subprocess.Popen(
            ["Xvfb", "-displayfd", str(ecriture), "-screen", "0", "800x600x24", "-nolisten",
             "tcp", "-noreset"], pass_fds=[ecriture], stdout=subprocess.DEVNULL,
            stderr=subprocess.DEVNULL, preexec_fn=preparer)
        os.close(ecriture)
        with os.fdopen(lecture) as f:
            numero = f.readline().strip()
        if not numero:
            echec("Xvfb did not start")
        self.affichage = ":" + numero

    def arreter(self):
        self.processus.terminate()
        self.processus.wait(10)


class Session:
    """The program on the X server, driven with xdotool, its board read with xwd. A subclass
    starts it as `processus`, its output in the file `sortie`; `echec` ends the test."""

    def __init__(self, affichage, echec):
        self.affichage = affichage
        self.env = dict(os.environ, DISPLAY=affichage)
        self.echec = echec

    def xdotool(self, *arguments, sortie=False):
        r = subprocess.run(["xdotool", *arguments], env=self.env, capture_output=True,
                           text=True, timeout=30)
        return r.stdout if sortie else r.returncode == 0

    def fenetres(self, titre):
        return self.xdotool("search", "--onlyvisible", "--name", titre, sortie=True).split()

    def attendre(self, condition, delai, quoi):
        fin = time.monotonic() + delai
        while time.monotonic() < fin:
            if self.processus.poll() is not None:
                self.echec("the program ended while waiting for %s: %s" % (quoi, self.journal()))
            valeur = condition()
            if valeur:
                return valeur
            time.sleep(0.1)
        self.echec("timed out waiting for %s: %s" % (quoi, self.journal()))

    def journal(self):
        self.sortie.seek(0)
        return self.sortie.read().decode(errors="replace")

    def demarrer(self):
        self.fenetre = self.attendre(lambda: self.fenetres("^%s$" % TITRE.replace(".", r"\.")),
                                     60, "the main window")[0]
        self.coin = coin(self.env, self.fenetre)

    def centre(self, carte):
        return centre(self.coin, carte)

    def cliquer(self, carte):
        x, y = self.centre(carte)
        self.xdotool("mousemove", "--sync", str(x), str(y), "click", "1")

    def touche(self, fenetre, *touches):
        self.xdotool("windowfocus", "--sync", fenetre)
        self.xdotool("key", "--delay", "100", *touches)

    def faces(self):
        """The pairs, read from the screen while every face shows: None until they all do."""
        return paires(self.env, self.coin)

    def jouer_les_paires(self):
        """Reads the pairs off the screen during the cheat, which shows every face for five
        seconds, then plays them all. A key lost while the window was still settling is
        pressed again."""
        trouvees = None
        for _ in range(3):
            self.touche(self.fenetre, "F3")
            fin = time.monotonic() + 4
            while not trouvees and time.monotonic() < fin:
                trouvees = self.faces()
            if trouvees:
                break
        if not trouvees:
            self.echec("the cheat never showed the twenty pairs: " + self.journal())
        for a, b in trouvees:
            self.cliquer(a)
            self.cliquer(b)
