"""The cheat: F3, the "Trichier" menu entry and the "Tricher" button show every face for five
seconds, then the board is covered again; cards can be turned meanwhile."""

import time

import bureau
from bureau import DOS, FACES, NB_CARTES, autres

# Client point at the middle of the "Tricher" button.
BOUTON_TRICHER = (259, 268)
# A reveal lasts 5 s and the button's rest after it 10 s; a check that needs one of them
# still running is only judged within these times.
DANS_LA_REVELATION = 4.0
DANS_L_ATTENTE = 8.0


class Triche(bureau.CasBureau):

    def test_f3_montre_chaque_face(self):
        capture, paires = self.jeu.reveler()
        # Pairs are found from the pixels alone: 20 pictures, each on exactly two cards.
        self.assertEqual(len(paires), NB_CARTES // 2)
        self.assertTrue(all(len(p) == 2 for p in paires))
        faces = [self.jeu.face_de(capture, a) for a, _ in paires]
        self.assertEqual(sorted(faces), sorted(FACES))
        # Then every card is covered again.
        self.jeu.attendre_dos()

    def test_menu_trichier(self):
        self.jeu.menu("alt+j", "Down", "Return")
        self.jeu.attendre_faces()
        self.jeu.attendre_dos()

    def test_bouton_tricher_puis_attente(self):
        self.jeu.cliquer_client(*BOUTON_TRICHER)
        self.jeu.attendre_faces()
        self.jeu.attendre_dos()
        couvert = time.monotonic()
        # The button rests for 10 s after a reveal; the menu entry does not.
        self.jeu.cliquer_client(*BOUTON_TRICHER)
        self.jeu.synchroniser()
        capture = self.capture()
        if time.monotonic() - couvert < DANS_L_ATTENTE:
            self.assert_dos(capture)
        self.jeu.touche("F3")
        self.jeu.attendre_faces()

    def test_paire_prise_pendant_la_revelation(self):
        _, paires = self.jeu.reveler()
        a, b = paires[0]
        self.jeu.cliquer(a)
        self.jeu.cliquer(b)
        self.attendre_ecran(lambda c: self.jeu.montre_fond(c, a) and self.jeu.montre_fond(c, b),
                            quoi="the background where the pair stood")
        capture = self.jeu.attendre_dos(autres(a, b))
        self.assert_fond(capture, a, b)

    def test_tour_pendant_la_revelation(self):
        # Turning a card among the shown faces turns the one before it face down.
        for _ in range(3):
            debut = time.monotonic()
            capture, paires = self.jeu.reveler()
            x, y = paires[0][0], paires[1][0]
            face_y = self.jeu.face_de(capture, y)
            self.jeu.cliquer(x)
            self.jeu.cliquer(y)
            capture = self.attendre_ecran(lambda c: self.jeu.montre(c, x, DOS),
                                          quoi="the previous card face down")
            visibles = [self.jeu.face_de(capture, c) for c in autres(x)]
            if self.jeu.face_de(capture, y) == face_y and all(visibles):
                break
            # Only a check made well within the reveal can tell; a loaded machine starts again.
            self.assertGreater(time.monotonic() - debut, DANS_LA_REVELATION,
                               "other cards lost their faces: %s" % visibles)
            self.jeu.attendre_dos()
        else:
            self.fail("three reveals ended before two clicks were handled")

        # The end of the reveal covers the card just turned too, and it stays the card
        # turned last: clicking it again does nothing.
        self.jeu.attendre_dos()
        self.jeu.cliquer(y)
        self.jeu.synchroniser()
        self.assert_dos(self.capture())


if __name__ == "__main__":
    bureau.principal()
