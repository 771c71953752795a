"""The screen reader's side of the end-to-end tests: the program read and driven through AT-SPI
from outside its process, over the test's own session bus."""

import importlib.util
import os
import re

import bureau

LANCEUR_BUS = os.environ.get("AT_SPI_BUS_LAUNCHER", "/usr/libexec/at-spi-bus-launcher")
NOM_CARTE = re.compile(r"^Carte rangée (\d), colonne (\d) : (.+)$")
CACHEE = "face cachée"


def outils():
    """What this side needs, for bureau.exiger."""
    return {
        "python3-pyatspi": "pyatspi" if importlib.util.find_spec("pyatspi") else None,
        "at-spi-bus-launcher": LANCEUR_BUS if os.access(LANCEUR_BUS, os.X_OK) else None,
    }


def lancer_registre(env):
    """The accessibility bus and its registry, for the programs started with `env`."""
    return bureau.lancer([LANCEUR_BUS, "--launch-immediately"], env=env)


def importer():
    """pyatspi, imported once DBUS_SESSION_BUS_ADDRESS names the test's bus: it connects to the
    bus as it loads."""
    import pyatspi
    return pyatspi


def application(pid):
    """The program of that process as the registry lists it, or None while it is not there."""
    for candidate in importer().Registry.getDesktop(0):
        if candidate is not None and candidate.get_process_id() == pid:
            return candidate
    return None


class CasLecteurEcran(bureau.CasBureau):
    """A test case read as a screen reader reads the program: the accessibility bus and its
    registry on the test's X server and bus, this process reading over them."""

    lanceur = None

    @classmethod
    def setUpClass(cls):
        bureau.exiger(outils())
        super().setUpClass()
        try:
            cls.lanceur = lancer_registre(cls.serveur.environnement())
            os.environ.update({"DISPLAY": cls.serveur.affichage,
                               "DBUS_SESSION_BUS_ADDRESS": cls.bus.adresse})
            importer()
        except BaseException:
            cls.tearDownClass()
            raise

    @classmethod
    def tearDownClass(cls):
        bureau.arreter(cls.lanceur)
        super().tearDownClass()

    def demarrer_lu(self, environnement):
        """The program started with its bridge on and `environnement`, once the registry has it:
        (the program, its application)."""
        jeu = self.demarrer(dict(environnement, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1"))
        return jeu, bureau.attendre(lambda: application(jeu.processus.pid), 20,
                                    quoi="the program on the accessibility bus")


def elements(racine):
    """Every element under `racine`, depth first."""
    pile, trouves = [racine], []
    while pile:
        element = pile.pop()
        for i in range(element.childCount):
            enfant = element.getChildAtIndex(i)
            if enfant is not None:
                trouves.append(enfant)
                pile.append(enfant)
    return trouves


def cartes(racine):
    """(row, column), counted from 1 -> (accessible, what its name says the card shows)."""
    pyatspi = importer()
    trouvees = {}
    for element in elements(racine):
        nom = NOM_CARTE.match(element.name or "")
        if nom and element.getRole() == pyatspi.ROLE_PUSH_BUTTON:
            trouvees[int(nom.group(1)), int(nom.group(2))] = (element, nom.group(3))
    return trouvees


def etiquette(racine, prefixe):
    """The first label under `racine` whose text starts so."""
    pyatspi = importer()
    return next(e for e in elements(racine)
                if e.getRole() == pyatspi.ROLE_LABEL and (e.name or "").startswith(prefixe))
