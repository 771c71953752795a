"""Figures, not a test: the key presses of whole games played by ear. The installed program runs
under a private X server with Debian's Orca; the player of joueur.py learns every face from what
Orca speaks alone (never from the screen) and plays each game to the win. Also prints the same
player's count over many deals, played against the rules of the keys alone.

    PAIRONDE_INSTALLE=build/tests/e2e/installe python3 tests/e2e/partie_a_l_oreille.py [games]
"""

import random
import re
import sys
import time

# Run by hand from the source tree: no bytecode written beside the scripts.
sys.dont_write_bytecode = True

import bureau  # noqa: E402
import joueur  # noqa: E402
import lecteur_ecran  # noqa: E402
import lecteur_orca  # noqa: E402
from bureau import NB_CARTES  # noqa: E402

# A pair's news, and the name of the card that took the focus after it.
PAIRE = re.compile(r"\. Paire trouvée\. Score : \d+\b.*$", re.S)
# What Orca echoes of the keys the player presses.
ECHOS = {"", "space", "home", "end", "page up", "page down", "left control"}


def face_entendue(paroles):
    """The face in what Orca spoke after Space: neither the key's echo nor a card's name."""
    for parole in paroles:
        texte = parole.strip()
        if texte in ECHOS or texte.startswith("Carte rangée"):
            continue
        return PAIRE.sub("", texte).rstrip(".")
    return None


def partie(serveur, orca):
    jeu = bureau.Programme(serveur, {"QT_LINUX_ACCESSIBILITY_ALWAYS_ON": "1"})
    try:
        jeu.attendre_fenetre()
        marque = orca.marque()
        serveur.xdotool("windowfocus", "--sync", jeu.fenetre)
        orca.attendre_parole("Recommencer", marque)

        def retourner(touches, carte):
            touches = orca.amener_le_focus(serveur, touches, carte)
            marque = orca.marque()
            serveur.xdotool("key", *touches)
            if carte is None:
                orca.attendre_parole("Carte rangée", marque)
                return None
            return bureau.attendre(lambda: face_entendue(orca.paroles_depuis(marque)), 20,
                                   pas=0.05, quoi="the face of card %d" % carte)

        marque = orca.marque()
        touches = joueur.Joueur(retourner).jouer()
        orca.attendre_parole("Bravo !", marque, 30)
        return touches
    finally:
        jeu.arreter()


def modele(parties, graine=1):
    """The same player against the keys' rules alone, over many deals."""
    hasard = random.Random(graine)
    comptes = []
    for _ in range(parties):
        paires = [c // 2 for c in range(NB_CARTES)]
        hasard.shuffle(paires)
        etat = {"focus": None, "restantes": set(range(NB_CARTES)), "precedente": None,
                "retournees": set()}

        def retourner(touches, carte):
            for touche in touches:
                if touche == "F6":
                    etat["focus"] = joueur.ORDRE[0]
                elif touche != "space":
                    etat["focus"] = joueur.voisine(etat["focus"], touche, etat["restantes"])
            if carte is None:
                return None
            assert etat["focus"] == carte
            precedente, etat["precedente"] = etat["precedente"], carte
            etat["retournees"].add(carte)
            if (precedente is not None and precedente != carte
                    and precedente in etat["restantes"] and paires[precedente] == paires[carte]):
                etat["restantes"] -= {carte, precedente}
                etat["focus"] = joueur.remplacante(carte, etat["restantes"], etat["retournees"])
            return paires[carte]

        comptes.append(joueur.Joueur(retourner).jouer())
        assert not etat["restantes"]
    return comptes


def principal():
    parties = int(sys.argv[1]) if len(sys.argv) > 1 else 3
    bureau.exiger({"Xvfb": bureau.XVFB, "xdotool": bureau.XDOTOOL,
                   "dbus-daemon": bureau.DBUS_DAEMON, "setpriv": bureau.SETPRIV,
                   **lecteur_ecran.outils(), **lecteur_orca.outils()})
    bus = serveur = lanceur = orca = None
    try:
        bus = bureau.BusSession().demarrer()
        serveur = bureau.ServeurX(bus).demarrer()
        env = serveur.environnement()
        lanceur = lecteur_ecran.lancer_registre(env)
        for n in range(parties):
            debut = time.monotonic()
            # An Orca for each game: Orca 48 keeps what it found dead by address for a minute,
            # and may pass over an object of the next game that comes to the same address.
            orca = lecteur_orca.Orca(env)
            touches = partie(serveur, orca)
            orca.arreter()
            orca = None
            print("game %d by ear with Orca: %d key presses, %.2f per card (%.0f s)"
                  % (n + 1, touches, touches / NB_CARTES, time.monotonic() - debut))
    finally:
        if orca:
            orca.arreter()
        bureau.arreter(lanceur)
        if serveur:
            serveur.arreter()
        if bus:
            bus.arreter()
    comptes = modele(1000)
    print("the same player over %d deals: %.1f key presses on average (%.2f per card), "
          "from %d to %d" % (len(comptes), sum(comptes) / len(comptes),
                             sum(comptes) / len(comptes) / NB_CARTES, min(comptes), max(comptes)))


if __name__ == "__main__":
    principal()
