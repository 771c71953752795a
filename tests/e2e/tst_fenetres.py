"""The windows beside the board: "A propos" opens the About window, which leaves the board
playable and closes with its OK button or a typed character; F1, from any of them, and the
help menu entry open the help."""

import bureau
from bureau import TITRE

AIDE = "Aide de Paironde"
# The About window's place on the screen.
PLACE_A_PROPOS = (143, 29, 325, 421)


class Fenetres(bureau.CasBureau):

    def au_dessus(self, dessus, dessous):
        pile = self.serveur.empilement()
        return pile.index(dessus) < pile.index(dessous)

    def assert_seule_la_fenetre_principale(self):
        self.assertEqual(self.serveur.fenetres(TITRE), [self.jeu.fenetre])
        self.assertIsNone(self.jeu.processus.poll())

    def test_a_propos_depuis_le_menu(self):
        a_propos = self.jeu.ouvrir_a_propos()
        self.assertEqual(self.serveur.geometrie(a_propos), PLACE_A_PROPOS)

        # The board stays playable beside it; the first column lies clear of it.
        self.jeu.cliquer(38)
        capture = self.attendre_ecran(lambda c: self.jeu.face_de(c, 38), quoi="the face")
        self.assert_dos(capture, [0, 7, 25, 24])

        # Asked for again, it is the same window.
        self.jeu.menu("alt+j", "Right", "Return")
        self.jeu.synchroniser()
        self.assertEqual(self.jeu.fenetres_a_propos(), [a_propos])

        self.jeu.fermer_a_propos(a_propos)
        self.assert_seule_la_fenetre_principale()

    def test_a_propos_se_ferme_sur_une_touche(self):
        a_propos = self.jeu.ouvrir_a_propos()
        # Keys that type nothing leave it open: Alt with a letter is a menu accelerator.
        self.jeu.touche("alt+a", "F5", "ctrl", fenetre=a_propos)
        self.jeu.synchroniser()
        self.assertEqual(self.jeu.fenetres_a_propos(), [a_propos])
        self.jeu.touche("a", fenetre=a_propos)
        self.jeu.attendre_fermeture_a_propos(a_propos)
        self.assert_seule_la_fenetre_principale()
        # It opens again once closed.
        self.jeu.ouvrir_a_propos()

    def test_f1_ouvre_l_aide(self):
        self.jeu.touche("F1")
        aide = bureau.attendre(lambda: self.serveur.fenetres(AIDE), quoi="the help window")
        self.assertEqual(len(aide), 1)
        # A help file that could not be read would have opened a box instead.
        self.assert_seule_la_fenetre_principale()

    def test_f1_depuis_a_propos(self):
        a_propos = self.jeu.ouvrir_a_propos()
        self.jeu.touche("F1", fenetre=a_propos)
        aide = bureau.attendre(lambda: self.serveur.fenetres(AIDE), quoi="the help window")
        self.assertEqual(len(aide), 1)
        # F1 types nothing: the About window stays.
        self.assertEqual(self.jeu.fenetres_a_propos(), [a_propos])

    def test_f1_depuis_l_aide_la_releve(self):
        self.jeu.touche("F1")
        aide = bureau.attendre(lambda: self.serveur.fenetres(AIDE), quoi="the help window")[0]
        # The main window over it, and the keyboard on the help window.
        self.serveur.xdotool("windowraise", self.jeu.fenetre)
        bureau.attendre(lambda: self.au_dessus(self.jeu.fenetre, aide),
                        quoi="the main window on top")
        self.jeu.touche("F1", fenetre=aide)
        bureau.attendre(lambda: self.au_dessus(aide, self.jeu.fenetre),
                        quoi="the help window raised")
        self.assertEqual(self.serveur.fenetres(AIDE), [aide])

    def test_menu_aide(self):
        # The last entry of the "?" menu.
        self.jeu.menu("alt+j", "Right", "Up", "Return")
        aide = bureau.attendre(lambda: self.serveur.fenetres(AIDE), quoi="the help window")
        self.assertEqual(len(aide), 1)
        self.assert_seule_la_fenetre_principale()


if __name__ == "__main__":
    bureau.principal()
