"""A win sound of some forty minutes, as a crafted header can claim: while it plays, the board is
drawn again where the box was, the close box ends the program with exit code 0, and a display
that goes away ends the program as it does when the game is idle."""

import os
import shutil
import struct
import subprocess
import tempfile
import unittest

import bureau
from bureau import autres

MINUTES = 40


def installer_avec_son_long(source, cible):
    """A copy of the installed program whose win sound is forty minutes of silence, in a sparse
    file that takes no room."""
    # The program and its GStreamer module, in the folders where it looks for each other.
    for dossier in ("bin", "lib"):
        shutil.copytree(os.path.join(source, dossier), os.path.join(cible, dossier))
    fichiers = os.path.join(cible, "share", "paironde")
    shutil.copytree(os.path.join(source, "share", "paironde"), fichiers)
    frequence = 22050
    donnees = frequence * 2 * 60 * MINUTES
    with open(os.path.join(fichiers, "Paironde1.Wav"), "wb") as son:
        son.write(b"RIFF" + struct.pack("<I", 36 + donnees) + b"WAVEfmt "
                  + struct.pack("<IHHIIHH", 16, 1, 1, frequence, frequence * 2, 2, 16)
                  + b"data" + struct.pack("<I", donnees))
        son.truncate(44 + donnees)


def gagner(cas, jeu):
    """Plays to the win, answers the box, and returns the last pair, whose two cards stay face up
    while the sound plays."""
    _, paires = jeu.reveler()
    # The reveal's end covers every card still on the board, the last pair's too should it come
    # while the box is up: play begins once it has.
    jeu.attendre_dos(delai=30)
    for a, b in paires:
        jeu.cliquer(a)
        jeu.cliquer(b)
    boites = bureau.attendre(lambda: jeu.serveur.fenetres("Bravo !"), quoi="the win's box")
    jeu.touche("Return", fenetre=boites[0])
    bureau.attendre(lambda: not jeu.serveur.fenetres("Bravo !"), quoi="the box to close")
    cas.assertIsNone(jeu.processus.poll())
    # The last two clicks made the last pair.
    return paires[-1]


class Installation:
    def __init__(self, cas):
        self._dossier = tempfile.TemporaryDirectory(prefix="paironde-e2e-son-long-")
        cas.addCleanup(self._dossier.cleanup)
        installer_avec_son_long(bureau.dossier_installe(), self._dossier.name)
        self.chemin = self._dossier.name


class SonLong(bureau.CasBureau):

    def setUp(self):
        self.jeu = self.demarrer(installe=Installation(self).chemin)

    def test_plateau_redessine_pendant_le_son(self):
        derniere = gagner(self, self.jeu)
        # The box stood over the board: the board shows again, the found pairs gone.
        def plateau(capture):
            return (all(self.jeu.montre_fond(capture, c) for c in autres(*derniere))
                    and all(self.jeu.face_de(capture, c) for c in derniere))
        # Opening the sound comes first, and on a loaded machine with GStreamer's registry still
        # to be built it takes seconds of its own; the sound lasts 40 minutes.
        self.attendre_ecran(plateau, delai=60, quoi="the board drawn again under the box")
        self.assertIsNone(self.jeu.processus.poll())

    def test_case_de_fermeture_pendant_le_son(self):
        gagner(self, self.jeu)
        self.serveur.demander_fermeture(self.jeu.fenetre)
        try:
            code = self.jeu.processus.wait(20)
        except subprocess.TimeoutExpired:
            self.fail("the close box did not end the program while the sound played")
        self.assertEqual(code, 0)


class AffichagePerdu(unittest.TestCase):
    """An X server of its own, stopped under the program."""

    def setUp(self):
        bureau.exiger({"Xvfb": bureau.XVFB, "xdotool": bureau.XDOTOOL, "xwd": bureau.XWD,
                       "xdpyinfo": bureau.XDPYINFO, "dbus-daemon": bureau.DBUS_DAEMON,
                       "setpriv": bureau.SETPRIV})
        self.bus = bureau.BusSession().demarrer()
        self.addCleanup(self.bus.arreter)
        self.serveur = bureau.ServeurX(self.bus).demarrer()
        self.addCleanup(self.serveur.arreter)
        self.jeu = bureau.Programme(self.serveur, installe=Installation(self).chemin)
        self.addCleanup(self.jeu.arreter)
        self.jeu.attendre_fenetre()

    def test_affichage_perdu_pendant_le_son(self):
        gagner(self, self.jeu)
        bureau.arreter(self.serveur.processus)
        try:
            code = self.jeu.processus.wait(20)
        except subprocess.TimeoutExpired:
            self.fail("the program outlived its display while the sound played")
        # Ended by itself, as when the display goes while the game is idle, not by a signal.
        self.assertGreaterEqual(code, 0, self.jeu.journal())


if __name__ == "__main__":
    bureau.principal()
