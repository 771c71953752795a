"""A new game: Esc, F2, the "Recommencer" button and Enter at start-up ask first; only Oui
deals again, and every card comes back."""

import bureau
from bureau import NB_CARTES, autres

QUESTION = "Attention"
# Client point at the middle of the "Recommencer" button.
BOUTON_RECOMMENCER = (123, 267)


class Commandes(bureau.CasBureau):

    def question(self):
        """The box asking the new-game question, once it shows."""
        boites = bureau.attendre(lambda: self.serveur.fenetres(QUESTION),
                                 quoi="the box asking for a new game")
        self.assertEqual(len(boites), 1)
        return boites[0]

    def repondre(self, boite, *touches):
        self.jeu.touche(*touches, fenetre=boite)
        bureau.attendre(lambda: not self.serveur.fenetres(QUESTION), quoi="the box to close")
        self.jeu.synchroniser()

    def carte_retournee(self):
        """Turns one card and returns it."""
        carte = 14
        self.jeu.cliquer(carte)
        self.attendre_ecran(lambda c: self.jeu.face_de(c, carte), quoi="the face")
        return carte

    def assert_rien_n_a_change(self, carte):
        # A new game would have covered the turned card.
        capture = self.capture()
        self.assertIsNotNone(self.jeu.face_de(capture, carte))
        self.assert_dos(capture, autres(carte))

    def test_echap_puis_annuler(self):
        carte = self.carte_retournee()
        self.jeu.touche("Escape")
        self.repondre(self.question(), "Escape")
        self.assert_rien_n_a_change(carte)

    def test_f2_puis_non(self):
        carte = self.carte_retournee()
        self.jeu.touche("F2")
        self.repondre(self.question(), "alt+n")
        self.assert_rien_n_a_change(carte)

    def test_bouton_recommencer(self):
        carte = self.carte_retournee()
        self.jeu.cliquer_client(*BOUTON_RECOMMENCER)
        self.repondre(self.question(), "Escape")
        self.assert_rien_n_a_change(carte)

    def test_entree_au_demarrage(self):
        # The "Recommencer" button holds the focus when the window opens.
        self.jeu.touche("Return")
        self.repondre(self.question(), "Escape")
        self.assert_dos(self.capture())

    def test_oui_redistribue(self):
        capture, paires = self.jeu.reveler()
        faces = [self.jeu.face_de(capture, c) for c in range(NB_CARTES)]
        a, b = paires[0]
        self.jeu.cliquer(a)
        self.jeu.cliquer(b)
        self.attendre_ecran(lambda c: self.jeu.montre_fond(c, a) and self.jeu.montre_fond(c, b),
                            quoi="the pair gone")

        self.jeu.touche("F2")
        self.repondre(self.question(), "alt+o")
        # Every card is back, face down, in a new deal.
        self.jeu.attendre_dos()
        capture, _ = self.jeu.reveler()
        self.assertNotEqual([self.jeu.face_de(capture, c) for c in range(NB_CARTES)], faces)


if __name__ == "__main__":
    bureau.principal()
