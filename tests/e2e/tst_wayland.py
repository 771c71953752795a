"""The installed program as a native Wayland client of a headless Weston, with no X server at
all: its window opens, a card turned through the screen-reader interface (AT-SPI) counts a
move, and films play full screen in our own window. X input tools do not reach Wayland, so
the program is driven through AT-SPI alone."""

import os
import subprocess
import tempfile
import unittest

import bureau
import films
import lecteur_ecran
import weston
from lecteur_ecran import CACHEE, NOM_CARTE

pyatspi = None


class Wayland(unittest.TestCase):

    bus = None
    compositeur = None
    lanceur = None

    @classmethod
    def setUpClass(cls):
        bureau.exiger({
            "weston": weston.WESTON, "dbus-daemon": bureau.DBUS_DAEMON, "setpriv": bureau.SETPRIV,
            **lecteur_ecran.outils(),
        })
        try:
            cls.bus = bureau.BusSession().demarrer()
            cls.compositeur = weston.Weston(cls.bus).demarrer()
            cls.lanceur = lecteur_ecran.lancer_registre(cls.compositeur.environnement())
            # The screen reader's side reads the program over the same session bus.
            os.environ.pop("DISPLAY", None)
            os.environ["DBUS_SESSION_BUS_ADDRESS"] = cls.bus.adresse
            global pyatspi
            pyatspi = lecteur_ecran.importer()
        except BaseException:
            cls.tearDownClass()
            raise

    @classmethod
    def tearDownClass(cls):
        bureau.arreter(cls.lanceur)
        if cls.compositeur:
            cls.compositeur.arreter()
        if cls.bus:
            cls.bus.arreter()

    def demarrer_jeu(self):
        installe = bureau.dossier_installe()
        dossier = tempfile.TemporaryDirectory(prefix="paironde-e2e-")
        self.addCleanup(dossier.cleanup)
        journal = open(os.path.join(dossier.name, "journal"), "w+b")
        env = self.compositeur.environnement()
        env["QT_LINUX_ACCESSIBILITY_ALWAYS_ON"] = "1"
        self.jeu = bureau.lancer([os.path.join(installe, "bin", "paironde")], cwd=dossier.name,
                                 env=env, stdout=journal, stderr=subprocess.STDOUT)

        def fin():
            bureau.arreter(self.jeu)
            journal.seek(0)
            sortie = journal.read().decode(errors="replace")
            journal.close()
            if sortie.strip():
                print("--- program output ---\n" + sortie)
        self.addCleanup(fin)
        self.journal = journal
        self.application = bureau.attendre(self.trouver_application, 20,
                                           quoi="the program on the accessibility bus")

    def sortie_du_jeu(self):
        self.journal.flush()
        self.journal.seek(0)
        return self.journal.read().decode(errors="replace")

    def trouver_application(self):
        if self.jeu.poll() is not None:
            raise AssertionError("the program ended at start-up with code %d:\n%s"
                                 % (self.jeu.returncode, self.sortie_du_jeu()))
        return lecteur_ecran.application(self.jeu.pid)

    def elements(self, racine=None):
        return lecteur_ecran.elements(racine or self.application)

    def cartes(self):
        """(row, column) -> (accessible, what its name says the card shows)."""
        return lecteur_ecran.cartes(self.application)

    def etiquette(self, prefixe):
        return lecteur_ecran.etiquette(self.application, prefixe)

    def presser(self, element):
        """The element's first action, the one a screen reader offers for a press."""
        action = element.queryAction()
        self.assertGreater(action.nActions, 0, "%r offers no action" % element.name)
        self.assertTrue(action.doAction(0))

    def test_une_carte_retournee_compte_un_coup(self):
        self.demarrer_jeu()
        fenetre = bureau.attendre(
            lambda: next((f for f in self.application
                          if f is not None and f.name == bureau.TITRE
                          and f.getState().contains(pyatspi.STATE_SHOWING)), None),
            quoi="the main window shown")
        # The compositor places the window; its size is the design's, in the design's pixels.
        taille = fenetre.queryComponent().getSize()
        self.assertEqual(taille[0], bureau.LARGEUR_CLIENT)

        cartes = bureau.attendre(lambda: (lambda c: c if len(c) == bureau.NB_CARTES else None)(
            self.cartes()), quoi="the 40 cards")
        self.assertEqual({etat for _, etat in cartes.values()}, {CACHEE})
        coup = self.etiquette("Coup")
        self.assertEqual(coup.name, "Coup 0")

        carte, _ = cartes[1, 1]
        self.presser(carte)
        bureau.attendre(lambda: coup.name == "Coup 1", quoi="the name 'Coup 1', not %r" % coup.name)
        self.assertNotEqual(NOM_CARTE.match(carte.name).group(3), CACHEE)
        self.assertIsNone(self.jeu.poll())
        # Positions asked for are left to the compositor without a word from Qt.
        self.assertNotRegex(self.sortie_du_jeu(), r"(?i)qt\.qpa|warning|critical")

    def fenetres(self, nom):
        """The program's windows of that name that show on the screen."""
        return [f for f in self.application
                if f is not None and f.name == nom and f.getState().contains(pyatspi.STATE_SHOWING)]

    def element(self, racine, role, nom):
        return next((e for e in self.elements(racine) if e.getRole() == role and e.name == nom),
                    None)

    def test_boite_nouvelle_partie(self):
        self.demarrer_jeu()
        self.presser(bureau.attendre(
            lambda: self.element(None, pyatspi.ROLE_PUSH_BUTTON, "Recommencer"),
            quoi="the Recommencer button"))
        boite, = bureau.attendre(lambda: self.fenetres("Attention"), quoi="the question box")
        textes = {e.name for e in self.elements(boite) if e.getRole() == pyatspi.ROLE_LABEL}
        self.assertIn("Voulez-vous vraiment recommencer ?", textes)
        self.presser(self.element(boite, pyatspi.ROLE_PUSH_BUTTON, "Annuler"))
        bureau.attendre(lambda: not self.fenetres("Attention"), quoi="the box to close")
        self.assertEqual(self.etiquette("Score : ").name, "Score : 0")
        self.assertIsNone(self.jeu.poll())

    def test_a_propos_et_aide(self):
        self.demarrer_jeu()
        principale, = bureau.attendre(lambda: self.fenetres(bureau.TITRE), quoi="the main window")
        self.presser(self.element(None, pyatspi.ROLE_MENU_ITEM, "A propos"))
        a_propos, = bureau.attendre(
            lambda: [f for f in self.fenetres(bureau.TITRE) if f != principale],
            quoi="the About window")
        self.presser(bureau.attendre(lambda: self.element(a_propos, pyatspi.ROLE_PUSH_BUTTON, "OK"),
                                     quoi="the About window's OK button"))
        bureau.attendre(lambda: self.fenetres(bureau.TITRE) == [principale],
                        quoi="the About window to close")

        self.presser(self.element(None, pyatspi.ROLE_MENU_ITEM, "Aide       F1"))
        bureau.attendre(lambda: self.fenetres("Aide de Paironde"), quoi="the help window")
        self.assertIsNone(self.jeu.poll())
        self.assertNotRegex(self.sortie_du_jeu(), r"(?i)qt\.qpa|warning|critical")

    def test_films(self):
        env = self.compositeur.environnement()
        # In the sanitized tree: Mesa's EGL driver, which Qt's Wayland plug-in loads and unloads,
        # leaves blocks at exit that the fast unwinder cannot trace to any library. The same
        # film code is checked for leaks off screen and under X11.
        if "ASAN_OPTIONS" in env:
            env["ASAN_OPTIONS"] += ":detect_leaks=0"
        films.jouer_films(self, env)


if __name__ == "__main__":
    bureau.principal()
