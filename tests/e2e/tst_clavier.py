"""Playing by keys alone, from outside: F6 takes the focus to the board, the arrows, Home, End
and Page Up and Down move it between the cards left, Space and Enter turn the card in the yellow
frame, and a player who never forgets a card wins the whole game so, reading each face from the
screen. The figure it prints is the count of key presses for that game. F10 and Alt alone select the menu bar."""

import collections

import bureau
from bureau import NB_CARTES, TAILLE_CARTE, place_de_carte
# The fewest keys from one card to another, the reading order and where the focus goes when a
# pair leaves, as a player learns them from the help.
from joueur import ORDRE, chemin, remplacante

JAUNE = (255, 255, 0)


class Clavier(bureau.CasBureau):

    def setUp(self):
        super().setUp()
        self.touches = 0
        # The keys go to the main window; xdotool types them where X puts the input.
        self.serveur.xdotool("windowfocus", "--sync", self.jeu.fenetre)

    def taper(self, *touches):
        self.serveur.xdotool("key", "--delay", "20", *touches)
        self.touches += len(touches)

    def cadre_autour(self, capture, carte):
        """Whether the yellow frame stands around a card's cell, on its four sides."""
        x, y = place_de_carte(carte)
        milieu = TAILLE_CARTE // 2
        points = ((x + milieu, y - 2), (x + milieu, y + TAILLE_CARTE + 1),
                  (x - 2, y + milieu), (x + TAILLE_CARTE + 1, y + milieu))
        return all(capture.pixel(*p) == JAUNE for p in points)

    def attendre_cadre(self, carte):
        return self.attendre_ecran(lambda c: self.cadre_autour(c, carte),
                                   quoi="the frame around card %d" % carte)

    def test_une_partie_entiere_au_clavier(self):
        plateau = set(range(NB_CARTES))
        vues = {}
        derniere = None
        self.taper("F6")
        focus = ORDRE[0]
        self.attendre_cadre(focus)
        tours = 0
        while plateau:
            connues = collections.defaultdict(list)
            for c, face in vues.items():
                if c in plateau:
                    connues[face].append(c)
            if derniere in plateau and len(connues[vues[derniere]]) == 2:
                # The card turned last has a partner already seen: that makes the pair.
                cible = next(c for c in connues[vues[derniere]] if c != derniere)
            else:
                paires_vues = [cs for cs in connues.values() if len(cs) == 2]
                candidates = ([c for cs in paires_vues for c in cs] if paires_vues
                              else [c for c in plateau if c not in vues])
                cible = min(candidates, key=lambda c: len(chemin(focus, c, plateau)))
            fleches = chemin(focus, cible, plateau)
            if fleches:
                self.taper(*fleches)
                self.attendre_cadre(cible)
            focus = cible
            attendue = derniere in plateau and cible in vues and vues[cible] == vues[derniere]
            # Enter for a pair the player knows, Space for the others: both turn as a click.
            self.taper("Return" if attendue else "space")
            tours += 1
            if len(plateau) == 2 and derniere in plateau:
                # The two cards left are a pair: the last one.
                break

            # A card never seen may make a pair with the one before: both leave at once.
            def vue_ou_partie(c):
                return self.jeu.face_de(c, cible) or (
                    derniere in plateau and self.jeu.montre_fond(c, cible)
                    and self.jeu.montre_fond(c, derniere))
            capture = self.attendre_ecran(vue_ou_partie, quoi="card %d turned" % cible)
            if self.jeu.montre_fond(capture, cible):
                self.assertTrue(attendue or cible not in vues)
                plateau -= {cible, derniere}
                focus = remplacante(cible, plateau, vues)
                if plateau:
                    self.attendre_cadre(focus)
                else:
                    break
            else:
                self.assertFalse(attendue)
                vues[cible] = self.jeu.face_de(capture, cible)
                if derniere is not None:
                    self.assertFalse(self.cadre_autour(capture, derniere))
            derniere = cible

        # The twentieth pair: the win's box, closed by a key too.
        boites = bureau.attendre(lambda: self.serveur.fenetres("Bravo !"), delai=20,
                                 quoi="the win's box")
        self.jeu.touche("Return", fenetre=boites[0])
        bureau.attendre(lambda: not self.serveur.fenetres("Bravo !"), quoi="the box to close")
        # After the sound, the last pair leaves too and no frame is left on the board.
        capture = self.attendre_ecran(
            lambda c: all(self.jeu.montre_fond(c, k) for k in range(NB_CARTES)), delai=60,
            quoi="the board empty after the win")
        self.assertFalse(any(self.cadre_autour(capture, k) for k in range(NB_CARTES)))
        self.assertIsNone(self.jeu.processus.poll())
        print("\nkey presses for one whole game by a player who never forgets a card: %d "
              "(%d turns, %.2f presses per card), and one Return for the win's box"
              % (self.touches, tours, self.touches / NB_CARTES))

    def test_f10_et_alt_selectionnent_les_menus(self):
        for touche in ("F10", "alt"):
            with self.subTest(touche=touche):
                # The second menu, opened on its first entry: the About window.
                self.jeu.touche(touche)
                self.serveur.xdotool("key", "--delay", "50", "Right", "Down", "Return")
                fenetres = bureau.attendre(self.jeu.fenetres_a_propos, quoi="the About window")
                self.jeu.fermer_a_propos(fenetres[0])
        # Esc leaves the menu bar and asks nothing: the next key is the game's own.
        self.jeu.touche("F10")
        self.serveur.xdotool("key", "Escape")
        self.jeu.touche("F3")
        self.jeu.attendre_faces()
        self.assertEqual(self.serveur.fenetres("Attention"), [])

    def test_les_menus_rendent_le_focus_a_la_carte(self):
        # A menu opened by its letter while the menu bar holds the keyboard: after Esc, the
        # keyboard is the card's again, and the arrows move on the board.
        self.jeu.touche("F6")
        self.attendre_ecran(lambda c: self.cadre_autour(c, 38), quoi="the frame on card 38")
        self.serveur.xdotool("key", "--delay", "80", "alt+j", "Escape", "alt+question", "Escape",
                             "Escape")
        self.jeu.touche("Right")
        self.attendre_ecran(lambda c: self.cadre_autour(c, 28), quoi="the frame on card 28")
        self.assertEqual(self.serveur.fenetres("Attention"), [])


if __name__ == "__main__":
    bureau.principal()
