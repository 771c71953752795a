"""Turning cards with the mouse: the pressed back while the button is down, the face on
release, the previous card turned back, and a pair leaving the board."""

import bureau
from bureau import DOS, DOS_APPUYE, NB_CARTES, autres


class Tours(bureau.CasBureau):

    def setUp(self):
        super().setUp()
        # The deal, read from one reveal, then the board covered again as play begins.
        capture, self.paires = self.jeu.reveler()
        self.faces = {c: self.jeu.face_de(capture, c) for c in range(NB_CARTES)}
        # Each card's pair, as the reveal groups them.
        self.paire_de = {c: i for i, paire in enumerate(self.paires) for c in paire}
        self.jeu.attendre_dos()

    def paire_sans(self, *cartes):
        return next(p for p in self.paires if not set(p) & set(cartes))

    def test_appui_puis_relache(self):
        a = 12
        b = autres(a, bureau.partenaire(self.paire_de, a))[0]
        self.jeu.appuyer(a)
        capture = self.attendre_ecran(lambda c: self.jeu.montre(c, a, DOS_APPUYE),
                                      quoi="the pressed back")
        # A pressed back of its own, not the back.
        self.assertFalse(self.jeu.montre(capture, a, DOS))
        self.assert_dos(capture, autres(a))

        self.jeu.relacher()
        capture = self.attendre_ecran(lambda c: self.jeu.face_de(c, a), quoi="the face")
        self.assertEqual(self.jeu.face_de(capture, a), self.faces[a])
        self.assert_dos(capture, autres(a))

        # The turned card stays face up while the next one is held down...
        self.jeu.appuyer(b)
        capture = self.attendre_ecran(lambda c: self.jeu.montre(c, b, DOS_APPUYE),
                                      quoi="the pressed back")
        self.assertEqual(self.jeu.face_de(capture, a), self.faces[a])
        # ...and goes face down when it is released.
        self.jeu.relacher()
        capture = self.attendre_ecran(lambda c: self.jeu.montre(c, a, DOS),
                                      quoi="the previous card covered")
        self.assertEqual(self.jeu.face_de(capture, b), self.faces[b])
        self.assert_dos(capture, autres(b))

    def test_la_derniere_carte_ne_repond_pas(self):
        a = 0
        b = autres(a, bureau.partenaire(self.paire_de, a))[0]
        self.jeu.cliquer(a)
        self.attendre_ecran(lambda c: self.jeu.face_de(c, a), quoi="the face")
        self.jeu.appuyer(a)
        self.jeu.relacher()
        # Had the second click turned the card again, it would have made a pair with itself
        # and left the board; the next turn shows it was left alone.
        self.jeu.cliquer(b)
        capture = self.attendre_ecran(lambda c: self.jeu.face_de(c, b), quoi="the next face")
        self.assert_dos(capture, autres(b))

    def test_une_paire_quitte_le_plateau(self):
        a, b = self.paires[0]
        self.jeu.cliquer(a)
        self.attendre_ecran(lambda c: self.jeu.face_de(c, a), quoi="the first face")
        self.jeu.cliquer(b)
        capture = self.attendre_ecran(
            lambda c: self.jeu.montre_fond(c, a) and self.jeu.montre_fond(c, b),
            quoi="the background where the pair stood")
        self.assert_dos(capture, autres(a, b))

        # Where the pair stood, the mouse finds only the background.
        self.jeu.cliquer(a)
        self.jeu.synchroniser()
        capture = self.capture()
        self.assert_fond(capture, a, b)
        self.assert_dos(capture, autres(a, b))

        # The next pair leaves the board too.
        c, d = self.paire_sans(a, b)
        self.jeu.cliquer(c)
        self.attendre_ecran(lambda e: self.jeu.face_de(e, c), quoi="the next face")
        self.jeu.cliquer(d)
        capture = self.attendre_ecran(
            lambda e: self.jeu.montre_fond(e, c) and self.jeu.montre_fond(e, d),
            quoi="the background where the second pair stood")
        self.assert_fond(capture, a, b)
        self.assert_dos(capture, autres(a, b, c, d))

    def test_premier_tour_de_la_partie(self):
        # The first turn only shows its card, even the partner of card 0, and card 0
        # answers the mouse from the start.
        a = bureau.partenaire(self.paire_de, 0)
        self.jeu.cliquer(a)
        capture = self.attendre_ecran(lambda c: self.jeu.face_de(c, a), quoi="the face")
        self.assert_dos(capture, autres(a))
        self.jeu.cliquer(0)
        self.attendre_ecran(lambda c: self.jeu.montre_fond(c, 0) and self.jeu.montre_fond(c, a),
                            quoi="the pair with card 0 gone")

    def test_boutons_droit_et_du_milieu(self):
        a = 5
        b = autres(a, bureau.partenaire(self.paire_de, a))[0]
        for carte, bouton in ((a, 3), (b, 2)):
            self.jeu.cliquer(carte, bouton)
            capture = self.attendre_ecran(lambda c: self.jeu.face_de(c, carte),
                                          quoi="the face under button %d" % bouton)
            self.assertEqual(self.jeu.face_de(capture, carte), self.faces[carte])
            self.assert_dos(capture, autres(carte))
        a, b = self.paire_sans(a, b)
        self.jeu.cliquer(a, 3)
        self.attendre_ecran(lambda c: self.jeu.face_de(c, a), quoi="the face")
        self.jeu.cliquer(b, 3)
        self.attendre_ecran(lambda c: self.jeu.montre_fond(c, a) and self.jeu.montre_fond(c, b),
                            quoi="the pair taken with the right button")


if __name__ == "__main__":
    bureau.principal()
