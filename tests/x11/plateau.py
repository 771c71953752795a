"""The board as the screen shows it, for the scripts that play the real program under Xvfb: where
each card stands in the window (from the window's design, 15 twips to a pixel), and the twenty
pairs read off the screen while the cheat shows every face."""

import struct
import subprocess

COLONNES = [8 + 48 * k for k in range(8)]
RANGEES = [16 + 48 * r for r in range(5)]
TAILLE_CARTE = 33
HAUTEUR_CLIENT = 324
INDEX_CARTES = (
    (38, 28, 27, 26, 15, 12, 30, 35),
    (0, 1, 4, 11, 14, 13, 31, 36),
    (7, 8, 2, 21, 17, 22, 32, 37),
    (25, 3, 10, 9, 6, 18, 33, 29),
    (24, 5, 20, 23, 16, 19, 34, 39),
)


def coin(env, fenetre):
    """The top left of the board's client area on the screen, from the main window's geometry."""
    geometrie = dict(ligne.split("=") for ligne in subprocess.run(
        ["xdotool", "getwindowgeometry", "--shell", fenetre], env=env, capture_output=True,
        text=True, timeout=30).stdout.split())
    return int(geometrie["X"]), int(geometrie["Y"]) + int(geometrie["HEIGHT"]) - HAUTEUR_CLIENT


def centre(coin_, carte):
    gauche, haut = coin_
    for r, rangee in enumerate(INDEX_CARTES):
        if carte in rangee:
            k = rangee.index(carte)
            # Card 26 stands one pixel left of its column.
            x = 151 if carte == 26 else COLONNES[k]
            return gauche + x + TAILLE_CARTE // 2, haut + RANGEES[r] + TAILLE_CARTE // 2
    raise ValueError(carte)


def paires(env, coin_):
    """The pairs of cards, read from the screen while every face shows: None until they all do."""
    image = subprocess.run(["xwd", "-root", "-silent"], env=env, capture_output=True,
                           timeout=30).stdout
    entete = struct.unpack(">25I", image[:100])
    taille_entete, nb_couleurs, octets_ligne, bits = entete[0], entete[19], entete[12], entete[11]
    pixels = image[taille_entete + 12 * nb_couleurs:]
    par_image = {}
    for carte in range(40):
        x, y = centre(coin_, carte)
        cellule = b"".join(pixels[(y + dy) * octets_ligne + (x - 14) * bits // 8:
                                  (y + dy) * octets_ligne + (x + 15) * bits // 8]
                           for dy in range(-14, 15))
        par_image.setdefault(cellule, []).append(carte)
    trouvees = list(par_image.values())
    return trouvees if len(trouvees) == 20 and all(len(p) == 2 for p in trouvees) else None
