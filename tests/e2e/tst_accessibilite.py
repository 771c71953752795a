"""The program as a screen reader meets it, through AT-SPI from outside the process: the
cards' names follow what they show, their Press action turns them, and the score label
reads "Score : 1" after a pair."""

import importlib.util
import os
import re

import bureau
from bureau import INDEX_CARTES, NB_CARTES

LANCEUR_BUS = os.environ.get("AT_SPI_BUS_LAUNCHER", "/usr/libexec/at-spi-bus-launcher")
NOM_CARTE = re.compile(r"^Carte rangée (\d), colonne (\d) : (.+)$")
CACHEE = "face cachée"
RETIREE = "retirée du plateau"

pyatspi = None


def nom_carte(carte, etat):
    rangee, colonne = bureau.case_de_carte(carte)
    return "Carte rangée %d, colonne %d : %s" % (rangee + 1, colonne + 1, etat)


class Accessibilite(bureau.CasBureau):

    lanceur = None

    @classmethod
    def setUpClass(cls):
        bureau.exiger({
            "python3-pyatspi": "pyatspi" if importlib.util.find_spec("pyatspi") else None,
            "at-spi-bus-launcher": LANCEUR_BUS if os.access(LANCEUR_BUS, os.X_OK) else None,
        })
        super().setUpClass()
        try:
            cls.lanceur = bureau.lancer([LANCEUR_BUS, "--launch-immediately"],
                                        env=cls.serveur.environnement())
            # The screen reader's side: this process reads the program over the same buses.
            os.environ.update({"DISPLAY": cls.serveur.affichage,
                               "DBUS_SESSION_BUS_ADDRESS": cls.bus.adresse})
            global pyatspi
            import pyatspi as module
            pyatspi = module
        except BaseException:
            cls.tearDownClass()
            raise

    @classmethod
    def tearDownClass(cls):
        bureau.arreter(cls.lanceur)
        super().tearDownClass()

    def setUp(self):
        self.jeu = self.demarrer({"QT_LINUX_ACCESSIBILITY_ALWAYS_ON": "1"})
        self.application = bureau.attendre(self.trouver_application, 20,
                                           quoi="the program on the accessibility bus")

    def trouver_application(self):
        for application in pyatspi.Registry.getDesktop(0):
            if application is not None and \
                    application.get_process_id() == self.jeu.processus.pid:
                return application
        return None

    def elements(self, racine=None):
        """Every element under the program (or under `racine`), depth first."""
        pile, trouves = [racine or self.application], []
        while pile:
            element = pile.pop()
            for i in range(element.childCount):
                enfant = element.getChildAtIndex(i)
                if enfant is not None:
                    trouves.append(enfant)
                    pile.append(enfant)
        return trouves

    def cartes(self):
        """Card index -> (accessible, what its name says the card shows)."""
        cartes = {}
        for element in self.elements():
            nom = NOM_CARTE.match(element.name or "")
            if nom and element.getRole() == pyatspi.ROLE_PUSH_BUTTON:
                rangee, colonne = int(nom.group(1)), int(nom.group(2))
                cartes[INDEX_CARTES[rangee - 1][colonne - 1]] = (element, nom.group(3))
        return cartes

    def etiquette(self, prefixe):
        return next(e for e in self.elements()
                    if e.getRole() == pyatspi.ROLE_LABEL and (e.name or "").startswith(prefixe))

    def attendre_nom(self, element, nom):
        bureau.attendre(lambda: element.name == nom, quoi="the name %r" % nom)

    def presser(self, element):
        action = element.queryAction()
        noms = [action.getName(i) for i in range(action.nActions)]
        self.assertIn("Press", noms)
        self.assertTrue(action.doAction(noms.index("Press")))

    def test_score_apres_une_paire(self):
        score = self.etiquette("Score : ")
        self.assertEqual(score.name, "Score : 0")
        cartes = self.cartes()
        self.assertEqual(sorted(cartes), list(range(NB_CARTES)))
        for carte, (element, _) in cartes.items():
            self.assertEqual(element.name, nom_carte(carte, CACHEE))
        coup = self.etiquette("Coup")
        coups = int(coup.name[len("Coup"):])

        # The reveal names every face; the names pair the cards as the pixels do.
        self.jeu.touche("F3")
        capture = self.jeu.attendre_faces()
        def nommees():
            cartes = self.cartes()
            return cartes if all(etat != CACHEE for _, etat in cartes.values()) else None
        cartes = bureau.attendre(nommees, quoi="every card named by its face")
        par_nom = {}
        for carte, (_, etat) in cartes.items():
            par_nom.setdefault(etat, []).append(carte)
        self.assertEqual(sorted(par_nom.values()), bureau.paires_identiques(capture))

        # A pair turned through the Press action.
        (a, b), (c, d) = list(par_nom.values())[:2]
        for carte in (a, b):
            self.presser(cartes[carte][0])
        self.attendre_nom(score, "Score : 1")
        for carte in (a, b):
            self.attendre_nom(cartes[carte][0], nom_carte(carte, RETIREE))
        capture = self.capture()
        self.assert_fond(capture, a, b)

        # And one with the mouse.
        self.jeu.cliquer(c)
        self.jeu.cliquer(d)
        self.attendre_nom(score, "Score : 2")
        self.assertEqual(coup.name, "Coup %d" % (coups + 4))

    def test_question_nouvelle_partie(self):
        self.jeu.touche("Escape")
        boite = bureau.attendre(
            lambda: next((f for f in self.application if f is not None and f.name == "Attention"),
                         None), quoi="the box asking for a new game")
        textes = {e.name for e in self.elements(boite) if e.getRole() == pyatspi.ROLE_LABEL}
        self.assertIn("Voulez-vous vraiment recommencer ?", textes)
        boutons = {e.name: e for e in self.elements(boite)
                   if e.getRole() == pyatspi.ROLE_PUSH_BUTTON}
        self.assertEqual(sorted(boutons), ["Annuler", "Non", "Oui"])
        self.presser(boutons["Annuler"])
        bureau.attendre(lambda: not self.serveur.fenetres("Attention"), quoi="the box to close")
        self.assertEqual(self.etiquette("Score : ").name, "Score : 0")


if __name__ == "__main__":
    bureau.principal()
