"""The program with Debian's own screen reader, Orca, as a blind player meets it: what Orca
speaks, read from its debug log, when the board is played by keys alone, from F6 to the win, and
when the help is read by the keys."""

import time

import bureau
import joueur
import lecteur_ecran
import lecteur_orca
from bureau import FACES

# What each face is called, as a player hears it.
FACES_DITES = dict(zip(FACES, (
    "soleil jaune", "carré noir", "goutte bleue", "cœur rouge foncé", "feuille vert foncé",
    "lune violet foncé", "triangle bleu marine", "étoile bleu foncé", "hexagone gris",
    "anneau gris clair", "croix rouge", "trèfle vert", "losange bleu sur fond noir",
    "fleur blanche sur fond vert", "éclair rouge sur fond vert", "flèche rouge sur fond noir",
    "sablier blanc sur fond noir", "couronne jaune sur fond marron",
    "nuage gris sur fond violet", "maison jaune sur fond vert foncé")))
TEXTE_VICTOIRE = "Vous avez gagné, pour rejouer, appuyez sur recommencer"


class LecteurOrca(bureau.CasBureau):

    lanceur = None

    @classmethod
    def setUpClass(cls):
        bureau.exiger({**lecteur_ecran.outils(), **lecteur_orca.outils()})
        super().setUpClass()
        try:
            cls.lanceur = lecteur_ecran.lancer_registre(cls.serveur.environnement())
        except BaseException:
            cls.tearDownClass()
            raise

    @classmethod
    def tearDownClass(cls):
        bureau.arreter(cls.lanceur)
        super().tearDownClass()

    def setUp(self):
        # An Orca of its own for each test: Orca 48 keeps the objects it found dead, by their
        # address, for up to a minute, and an object of the next program that comes to the same
        # address is then never read (the win box, or its text, in one run of three dozen).
        self.orca = lecteur_orca.Orca(self.serveur.environnement())
        self.addCleanup(self.orca.arreter)
        marque = self.orca.marque()
        self.jeu = self.demarrer({"QT_LINUX_ACCESSIBILITY_ALWAYS_ON": "1"})
        # Orca follows the program once its window is active, the focus on Recommencer.
        self.serveur.xdotool("windowfocus", "--sync", self.jeu.fenetre)
        self.entendre("Recommencer", marque, quoi="the focus at start-up")

    def entendre(self, texte, marque, quoi=None, delai=20):
        """What Orca spoke with `texte` in it after `marque`."""
        try:
            return self.orca.attendre_parole(texte, marque, delai)
        except AssertionError as echec:
            raise AssertionError("%s (%s)\nthe X focus: %s\nOrca's last events:\n%s"
                                 % (echec, quoi or texte, self.focus_x(),
                                    self.orca.derniers_evenements())) from None

    def focus_x(self):
        try:
            return self.serveur.xdotool("getwindowfocus").strip()
        except AssertionError as echec:
            return str(echec)

    def recevoir_la_boite(self, titre):
        """Waits for a box to show and take the keyboard focus, which the program gives it
        itself (this desktop has no window manager)."""
        boite = bureau.attendre(lambda: self.serveur.fenetres(titre), 60,
                                quoi="the box %r to show" % titre)[0]
        bureau.attendre(lambda: self.focus_x() == str(boite), 30, quoi="the box's focus")

    def test_partie_au_clavier(self):
        # The faces as the screen shows them during the reveal, whose start and end are said.
        marque = self.orca.marque()
        capture, _ = self.jeu.reveler()
        self.entendre("Toutes les faces sont visibles pour cinq secondes", marque)
        self.jeu.attendre_dos()
        self.entendre("Les cartes sont de nouveau cachées", marque)
        face = {c: FACES_DITES[self.jeu.face_de(capture, c)] for c in range(bureau.NB_CARTES)}

        # Where each press of the player began; which of them turned a card that made no
        # pair, with its face.
        debuts = []
        tours = []
        etat = {"precedente": None, "score": 0}

        def retourner(touches, carte):
            marque = self.orca.marque()
            debuts.append(marque)
            # The main window keeps the keyboard focus throughout: keys go straight to it.
            touches = self.orca.amener_le_focus(self.serveur, touches, carte)
            # What the turn itself brings is heard after this.
            marque_tour = self.orca.marque()
            self.serveur.xdotool("key", *touches)
            if carte is None:
                # F6: the focused card's place and state, with its role.
                parole = self.entendre("Carte rangée 1, colonne 1 : face cachée", marque)
                # Its role: "push button" in Orca 43, "button" from Orca 48 on.
                self.assertRegex(parole, r"\b(push )?button\b")
                return None
            precedente, etat["precedente"] = etat["precedente"], carte
            paire = precedente is not None and face[precedente] == face[carte]
            if not paire:
                self.entendre(face[carte], marque, quoi="the face of card %d" % carte)
                if not tours:
                    # Time for a second saying of the first face to come, if one comes.
                    time.sleep(1)
                tours.append((len(debuts) - 1, face[carte]))
                return face[carte]
            # A pair: the face, that it is a pair and the new score, in one go.
            etat["score"] += 1
            annonce = "%s. Paire trouvée. Score : %d" % (face[carte], etat["score"])
            self.entendre(annonce, marque_tour)
            if etat["score"] < bureau.NB_CARTES // 2:
                # Said once, before the card that took the focus: a key pressed as soon as the
                # card is heard cannot cut the news off.
                self.entendre("Carte rangée", marque_tour, quoi="the card that took the focus")
                paroles = self.orca.paroles_depuis(marque_tour)
                self.assertEqual(sum("Paire trouvée" in p for p in paroles), 1, paroles)
                dite = " | ".join(paroles)
                self.assertLess(dite.index(annonce), dite.index("Carte rangée"), paroles)
            etat["precedente"] = None
            return face[carte]

        marque = self.orca.marque()
        touches = joueur.Joueur(retourner).jouer()
        self.recevoir_la_boite("Bravo !")
        self.entendre("Bravo !", marque, quoi="the win box's title", delai=60)
        self.entendre(TEXTE_VICTOIRE, marque, quoi="the win box's text")
        self.entendre("OK", marque, quoi="the win box's button")
        time.sleep(1)
        paroles = self.orca.paroles()
        # Each face turned is said once, whether through the card's new name (Qt 6.8 on) or an
        # announcement (Qt 6.4): up to the next turn's keys, nothing else says it.
        debuts.append(len(paroles))
        for tour, dite in tours:
            entre = paroles[debuts[tour]:debuts[tour + 1]]
            self.assertEqual(sum(dite in p for p in entre), 1, entre)
        partie = paroles[marque:]
        # An announcement is said as it stands, with no role's name before it.
        self.assertFalse([p for p in partie if "notification" in p.lower()], partie[-20:])
        # The last pair is heard before the box that it opens, and the box is read once.
        def premiere(texte):
            return next(i for i, p in enumerate(partie) if texte in p)
        self.assertLess(premiere("Paire trouvée. Score : 20"), premiere("Bravo !"), partie[-10:])
        self.assertEqual(sum("Bravo !" in p for p in partie), 1, partie[-10:])
        self.assertEqual(sum(TEXTE_VICTOIRE in p for p in partie), 1, partie[-10:])

        # OK, then a new game on a board where every card comes back at once.
        self.serveur.xdotool("key", "Return")
        bureau.attendre(lambda: not self.serveur.fenetres("Bravo !"), 30, quoi="the win box to close")
        marque = self.orca.marque()
        self.jeu.touche("F2")
        self.recevoir_la_boite("Attention")
        self.entendre("Voulez-vous vraiment recommencer ?", marque, delai=60)
        self.serveur.xdotool("key", "Return")
        # What a window manager does once a box has closed: its window is in front again.
        bureau.attendre(lambda: not self.serveur.fenetres("Attention"), 30,
                        quoi="the question to close")
        self.serveur.xdotool("windowfocus", "--sync", self.jeu.fenetre)
        self.entendre("Nouvelle partie", marque, delai=30)
        self.assertLessEqual(touches, 200)
        # A whole game with a reader asking and listening, and not a line on standard error.
        self.assertEqual(self.jeu.journal(), "")
        # And Orca met nothing it could not handle.
        journal = self.orca.texte()
        erreurs = [l for l in journal.splitlines()
                   if "bad content sent to speak" in l or "Could not process" in l]
        self.assertEqual(erreurs, [], "%d errors in Orca's log" % len(erreurs))

    def test_aide_au_clavier(self):
        marque = self.orca.marque()
        self.jeu.touche("F1")
        aide = bureau.attendre(lambda: self.serveur.fenetres("Aide de Paironde"),
                               quoi="the help window")[0]
        self.serveur.xdotool("windowfocus", "--sync", aide)
        # Orca 43 names the text ("Aide de Paironde label"); Orca 48 names the window by its title,
        # then reads the text on.
        bureau.attendre(lambda: any("Aide de Paironde" in p or "l'aide" in p
                                    for p in self.orca.paroles_depuis(marque)),
                        20, quoi="Orca to speak of the help window opening")

        # Tab to a link of the contents, Enter: the heading of its section, then its first line.
        marque = self.orca.marque()
        self.serveur.xdotool("key", *["Tab"] * 7)
        self.entendre("Le clavier, lien", marque)
        marque = self.orca.marque()
        self.serveur.xdotool("key", "Return")
        titre = self.entendre("Le clavier", marque, quoi="the heading the link leads to")
        self.assertNotIn("lien", titre)
        marque = self.orca.marque()
        self.serveur.xdotool("key", "Down")
        self.entendre("Touche", marque, quoi="the line after the heading")

        # Alt+Left: the link again, as Tab has it said, and no word of a selection either then
        # or at the next key, which reads on in the contents.
        marque = self.orca.marque()
        self.serveur.xdotool("key", "alt+Left")
        self.entendre("Le clavier, lien", marque, quoi="the link come back to")
        self.serveur.xdotool("key", "Down")
        self.entendre("Bon à savoir", marque, quoi="the line after the link")
        paroles = self.orca.paroles_depuis(marque)
        self.assertFalse([p for p in paroles if "selected" in p.lower()], paroles)
        # Esc closes the help, and the main window is in front again, as a window manager puts
        # it: Orca follows the focus back there, where the next program it meets starts too.
        marque = self.orca.marque()
        self.serveur.xdotool("key", "Escape")
        bureau.attendre(lambda: not self.serveur.fenetres("Aide de Paironde"),
                        quoi="the help window to close")
        self.serveur.xdotool("windowfocus", "--sync", self.jeu.fenetre)
        self.entendre("Recommencer", marque, quoi="the focus back in the main window")
        self.assertEqual(self.jeu.journal(), "")


if __name__ == "__main__":
    bureau.principal()
