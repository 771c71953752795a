"""The main window as it opens: its title, its place and size, and a board of backs on the
paving-stone background."""

import bureau
from bureau import (GAUCHE_CLIENT, HAUT_CLIENT, HAUTEUR_CLIENT, LARGEUR_CLIENT, NB_CARTES,
                    TAILLE_CARTE, TITRE)


class Fenetre(bureau.CasBureau):

    def test_titre_place_et_taille(self):
        self.assertEqual(self.serveur.fenetres(TITRE), [self.jeu.fenetre])
        x, y, largeur, hauteur = self.serveur.geometrie(self.jeu.fenetre)
        self.assertEqual((x, largeur), (GAUCHE_CLIENT, LARGEUR_CLIENT))
        # The menu bar sits above the client area, whose top stays where it was designed.
        menu = HAUT_CLIENT - y
        self.assertGreater(menu, 10)
        self.assertEqual(hauteur, HAUTEUR_CLIENT + menu)
        self.assertIsNone(self.jeu.processus.poll())

    def test_chaque_carte_montre_le_dos(self):
        self.assert_dos(self.capture())

    def test_fond_entre_les_cartes(self):
        # Everywhere on the board but in the cells, the texture shows unscaled from the
        # top left of the client area: each cell stands exactly at its place, card 26 one
        # pixel left of its column.
        capture = self.capture()
        cellules = set()
        for carte in range(NB_CARTES):
            x, y = bureau.place_de_carte(carte)
            cellules.update((x + i, y + j) for i in range(TAILLE_CARTE)
                            for j in range(TAILLE_CARTE))
        largeur, hauteur = 8 + 48 * 7 + TAILLE_CARTE + 8, 16 + 48 * 4 + TAILLE_CARTE + 8
        fond = self.jeu.fond(GAUCHE_CLIENT, HAUT_CLIENT, largeur, hauteur)
        ecran = capture.region(GAUCHE_CLIENT, HAUT_CLIENT, largeur, hauteur)
        ecarts = [(i, j) for j in range(hauteur) for i in range(largeur)
                  if (GAUCHE_CLIENT + i, HAUT_CLIENT + j) not in cellules
                  and ecran[j][i] != fond[j][i]]
        self.assertEqual(ecarts, [])


if __name__ == "__main__":
    bureau.principal()
