"""Leaving: "Quitter" closes the main window and the program ends with exit code 0."""

import subprocess

import bureau


class Quitter(bureau.CasBureau):

    def quitter(self):
        # The last entry of the "Jeu" menu.
        self.jeu.menu("alt+j", "Up", "Return")
        try:
            code = self.jeu.processus.wait(20)
        except subprocess.TimeoutExpired:
            self.fail("the program still runs after Quitter")
        self.assertEqual(code, 0)
        self.assertEqual(self.jeu.fenetres_visibles(), [])

    def test_quitter(self):
        self.quitter()

    def test_quitter_apres_a_propos(self):
        # The About window, once closed, does not keep the program alive.
        self.jeu.fermer_a_propos(self.jeu.ouvrir_a_propos())
        self.quitter()


    def test_quitter_avec_a_propos_et_aide_ouverts(self):
        # Leaving the game takes its other windows with it, the About window still sliding.
        self.jeu.touche("F1")
        bureau.attendre(lambda: self.serveur.fenetres("Aide de Paironde"), quoi="the help window")
        self.jeu.ouvrir_a_propos()
        self.quitter()


if __name__ == "__main__":
    bureau.principal()
