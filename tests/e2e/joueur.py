"""A player of the board by keys alone, who knows how the keys move the focus (as the help tells)
and never forgets a face once heard: the keys to send to reach a card, and the order in which a
player who hears the faces one at a time turns the cards."""

import collections

import bureau
from bureau import INDEX_CARTES, NB_CARTES

# The places in reading order, row by row, left to right.
ORDRE = [carte for rangee in INDEX_CARTES for carte in rangee]
RANG = {carte: rang for rang, carte in enumerate(ORDRE)}
CASE = {carte: (r, k) for r, rangee in enumerate(INDEX_CARTES) for k, carte in enumerate(rangee)}
# As xdotool names them.
TOUCHES = ("Right", "Left", "Up", "Down", "Home", "End", "ctrl+Home", "ctrl+End", "Page_Up",
           "Page_Down")


def _dans_l_ordre(rangs, restantes, carte):
    """The first card still on the board at these places of the reading order, else `carte`."""
    return next((ORDRE[r] for r in rangs if ORDRE[r] in restantes), carte)


def _rangee_suivante(rangees, colonne, restantes, carte):
    """In the first of these rows that has a card, its card in the closest column (the leftmost
    of two as close); else `carte`."""
    for rangee in rangees:
        dans = [(abs(k - colonne), k, c) for k, c in enumerate(INDEX_CARTES[rangee])
                if c in restantes]
        if dans:
            return min(dans)[2]
    return carte


def voisine(carte, touche, restantes):
    """Where a key takes the focus from `carte` among the cards still on the board: Right and
    Left to the next and the previous card in reading order, Up and Down to the nearest row above
    or below that has a card, in the closest column (the leftmost of two as close); Home and End
    to the first and last card of the row, with Ctrl of the board; Page Up and Page Down to the
    topmost and bottommost row that has a card, in the closest column as Up and Down. At the ends
    the focus stays."""
    rang = RANG[carte]
    rangee, colonne = CASE[carte]
    nb_rangees, nb_colonnes = len(INDEX_CARTES), len(INDEX_CARTES[0])
    debut = rangee * nb_colonnes
    rangs = {
        "Right": range(rang + 1, NB_CARTES),
        "Left": range(rang - 1, -1, -1),
        "Home": range(debut, debut + nb_colonnes),
        "End": range(debut + nb_colonnes - 1, debut - 1, -1),
        "ctrl+Home": range(NB_CARTES),
        "ctrl+End": range(NB_CARTES - 1, -1, -1),
    }
    if touche in rangs:
        return _dans_l_ordre(rangs[touche], restantes, carte)
    rangees = {
        "Up": range(rangee - 1, -1, -1),
        "Down": range(rangee + 1, nb_rangees),
        "Page_Up": range(nb_rangees),
        "Page_Down": range(nb_rangees - 1, -1, -1),
    }[touche]
    return _rangee_suivante(rangees, colonne, restantes, carte)


def chemin(depuis, vers, restantes):
    """The fewest keys from one card to another."""
    if depuis == vers:
        return []
    avant = {depuis: None}
    file = collections.deque([depuis])
    while file:
        carte = file.popleft()
        for touche in TOUCHES:
            suivante = voisine(carte, touche, restantes)
            if suivante in avant:
                continue
            avant[suivante] = (carte, touche)
            if suivante == vers:
                touches = []
                while avant[suivante]:
                    suivante, touche = avant[suivante]
                    touches.append(touche)
                return touches[::-1]
            file.append(suivante)
    raise ValueError("card %d cannot be reached from card %d" % (vers, depuis))


def remplacante(carte, restantes, retournees):
    """Where the focus goes when the focused card leaves the board with its pair: the next card
    left that was never turned, in reading order and on from the top; else the next card left in
    reading order, else the previous one."""
    rang = RANG[carte]
    inconnue = _dans_l_ordre([(rang + i) % NB_CARTES for i in range(1, NB_CARTES)],
                             restantes - set(retournees), None)
    if inconnue is not None:
        return inconnue
    return _dans_l_ordre([*range(rang + 1, NB_CARTES), *range(rang - 1, -1, -1)], restantes, None)


class Joueur:
    """Plays a whole game. `retourner(touches, carte)` sends the keys (arrows, then "space") that
    turn `carte`, and returns the face the player then hears; the first call sends F6 alone, with
    no card. Counts every key the player presses."""

    def __init__(self, retourner):
        self._retourner = retourner
        self.restantes = set(range(NB_CARTES))
        self.faces = {}
        self.focus = None
        self.precedente = None
        self.touches = 0

    def jouer(self):
        # F6 puts the focus on the first card in reading order.
        self._envoyer(["F6"], None)
        self.focus = ORDRE[0]
        while self.restantes:
            inconnues = [c for c in ORDRE if c in self.restantes and c not in self.faces]
            if inconnues:
                # The unknown card nearest the focus; then its partner, if it was heard before.
                carte = min(inconnues, key=lambda c: (len(chemin(self.focus, c, self.restantes)),
                                                      RANG[c]))
                self.tourner(carte)
                partenaire = self.partenaire(carte)
                if partenaire is not None:
                    self.tourner(partenaire)
                continue
            # Every face is known: the pair nearest the focus, the card turned last first.
            a, b = min(self.paires(), key=self._cout)
            if self.precedente != a:
                self.tourner(a)
            self.tourner(b)
        return self.touches

    def partenaire(self, carte):
        if carte not in self.restantes:
            return None
        return bureau.partenaire({c: self.faces.get(c) for c in self.restantes}, carte)

    def paires(self):
        vues = set()
        for a in self.restantes:
            b = self.partenaire(a)
            if a not in vues:
                vues.update((a, b))
                yield (a, b)
                yield (b, a)

    def _cout(self, paire):
        a, b = paire
        debut = 0 if self.precedente == a else len(chemin(self.focus, a, self.restantes)) + 1
        return debut + len(chemin(a, b, self.restantes)) + 1

    def tourner(self, carte):
        touches = chemin(self.focus, carte, self.restantes) + ["space"]
        face = self._envoyer(touches, carte)
        self.faces.setdefault(carte, face)
        self.focus = carte
        paire = (self.precedente is not None and self.precedente != carte
                 and self.precedente in self.restantes
                 and self.faces.get(self.precedente) == face)
        if paire:
            self.restantes -= {carte, self.precedente}
            self.focus = remplacante(carte, self.restantes, self.faces)
        self.precedente = carte

    def _envoyer(self, touches, carte):
        self.touches += len(touches)
        return self._retourner(touches, carte)
