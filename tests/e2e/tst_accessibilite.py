"""The program as a screen reader meets it, through AT-SPI from outside the process: the
cards' names follow what they show, their Press action turns them, the score label reads
"Score : 1" after a pair, and every control's and menu entry's actions do what a click does."""

import time

import bureau
import lecteur_ecran
from bureau import INDEX_CARTES, NB_CARTES
from lecteur_ecran import CACHEE, NOM_CARTE

RETIREE = "retirée du plateau"

pyatspi = None


def nom_carte(carte, etat):
    rangee, colonne = bureau.case_de_carte(carte)
    return "Carte rangée %d, colonne %d : %s" % (rangee + 1, colonne + 1, etat)


class Accessibilite(lecteur_ecran.CasLecteurEcran):

    @classmethod
    def setUpClass(cls):
        super().setUpClass()
        global pyatspi
        pyatspi = lecteur_ecran.importer()

    def setUp(self):
        self.jeu, self.application = self.demarrer_lu({})

    def elements(self, racine=None):
        """Every element under the program (or under `racine`), depth first."""
        return lecteur_ecran.elements(racine or self.application)

    def cartes(self):
        """Card index -> (accessible, what its name says the card shows)."""
        return {INDEX_CARTES[rangee - 1][colonne - 1]: carte
                for (rangee, colonne), carte in lecteur_ecran.cartes(self.application).items()}

    def etiquette(self, prefixe):
        return lecteur_ecran.etiquette(self.application, prefixe)

    def attendre_nom(self, element, nom):
        bureau.attendre(lambda: element.name == nom, quoi="the name %r" % nom)

    def presser(self, element):
        self.agir(element, "Press")

    def agir(self, element, nom):
        action = element.queryAction()
        noms = [action.getName(i) for i in range(action.nActions)]
        self.assertIn(nom, noms)
        self.assertTrue(action.doAction(noms.index(nom)))

    def element(self, role, nom):
        return next(e for e in self.elements() if e.getRole() == role and e.name == nom)

    def entree(self, nom):
        """A menu entry, reached in its menu as a screen reader walks the menu bar."""
        return self.element(pyatspi.ROLE_MENU_ITEM, nom)

    @staticmethod
    def a_l_etat(element, etat):
        return element.getState().contains(etat)

    def horloge_arretee(self, temps):
        """Whether the clock label stays still over more than two of its 900 ms ticks."""
        lu = temps.name
        time.sleep(2.0)
        return temps.name == lu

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
        # The tree gives the cards in its own order: each pair is compared as a set.
        self.assertEqual(sorted(sorted(p) for p in par_nom.values()),
                         bureau.paires_identiques(capture))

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

    def test_pause_au_lecteur(self):
        pause = self.element(pyatspi.ROLE_CHECK_BOX, "Pause")
        temps = self.etiquette("Temps de jeu : ")
        depart = temps.name
        bureau.attendre(lambda: temps.name != depart, quoi="the clock to tick")
        # Toggle, the action a screen reader offers first, pauses the clock as a click does.
        self.agir(pause, "Toggle")
        bureau.attendre(lambda: self.a_l_etat(pause, pyatspi.STATE_CHECKED), quoi="Pause checked")
        self.assertTrue(self.horloge_arretee(temps), "the clock ran on under the pause box")
        self.agir(pause, "Press")
        bureau.attendre(lambda: not self.a_l_etat(pause, pyatspi.STATE_CHECKED),
                        quoi="Pause cleared")
        arret = temps.name
        bureau.attendre(lambda: temps.name != arret, 10, quoi="the clock to run again")

        # A new game clears the box itself, and its clock runs from the start.
        self.agir(pause, "Toggle")
        bureau.attendre(lambda: self.a_l_etat(pause, pyatspi.STATE_CHECKED), quoi="Pause checked")
        self.presser(self.element(pyatspi.ROLE_PUSH_BUTTON, "Recommencer"))
        boite = bureau.attendre(
            lambda: next((f for f in self.application if f is not None and f.name == "Attention"),
                         None), quoi="the box asking for a new game")
        self.presser(next(e for e in self.elements(boite)
                          if e.getRole() == pyatspi.ROLE_PUSH_BUTTON and e.name == "Oui"))
        bureau.attendre(lambda: not self.serveur.fenetres("Attention"), quoi="the box to close")
        self.assertFalse(self.a_l_etat(pause, pyatspi.STATE_CHECKED))
        self.assertFalse(self.horloge_arretee(temps), "the new game's clock stands still")

    def test_triche_et_niveau_au_lecteur(self):
        tricher = self.element(pyatspi.ROLE_PUSH_BUTTON, "Tricher")
        facile = self.element(pyatspi.ROLE_RADIO_BUTTON, "Facile")

        def actif():
            return self.a_l_etat(tricher, pyatspi.STATE_SENSITIVE)

        self.presser(tricher)
        bureau.attendre(lambda: not actif(), quoi="Tricher spent")
        bureau.attendre(lambda: all(etat != CACHEE for _, etat in self.cartes().values()),
                        quoi="every card named by its face")
        # Choosing Facile, already chosen, gives the button back at once.
        self.agir(facile, "Toggle")
        bureau.attendre(actif, quoi="Tricher given back by Facile")
        self.assertTrue(self.a_l_etat(facile, pyatspi.STATE_CHECKED))
        self.presser(self.entree("Trichier"))
        bureau.attendre(lambda: not actif(), quoi="Tricher spent by the menu's reveal")
        self.presser(self.entree("Facile"))
        bureau.attendre(actif, quoi="Tricher given back by the menu's Facile")

    def test_fenetres_au_lecteur(self):
        self.presser(self.entree("A propos"))
        bureau.attendre(self.jeu.fenetres_a_propos, quoi="the About window")
        self.presser(self.entree("Aide       F1"))
        bureau.attendre(lambda: self.serveur.fenetres("Aide de Paironde"), quoi="the help window")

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
