"""Prints the board's twenty pairs, one "a b" line each, read off the screen while the cheat
shows every face (the cards' centres from the window's design); prints nothing until they all
show. usage: paires.py WINDOW"""

import struct
import subprocess
import sys

# The board in the client area, from the window's design: 15 twips to a pixel.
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

geometrie = dict(ligne.split("=") for ligne in subprocess.run(
    ["xdotool", "getwindowgeometry", "--shell", sys.argv[1]], capture_output=True, text=True,
    timeout=30).stdout.split())
gauche = int(geometrie["X"])
haut = int(geometrie["Y"]) + int(geometrie["HEIGHT"]) - HAUTEUR_CLIENT
image = subprocess.run(["xwd", "-root", "-silent"], capture_output=True, timeout=30).stdout
entete = struct.unpack(">25I", image[:100])
taille_entete, nb_couleurs, octets_ligne, bits = entete[0], entete[19], entete[12], entete[11]
pixels = image[taille_entete + 12 * nb_couleurs:]
par_image = {}
for r, rangee in enumerate(INDEX_CARTES):
    for k, carte in enumerate(rangee):
        x = gauche + (151 if carte == 26 else COLONNES[k]) + TAILLE_CARTE // 2
        y = haut + RANGEES[r] + TAILLE_CARTE // 2
        cellule = b"".join(pixels[(y + dy) * octets_ligne + (x - 14) * bits // 8:
                                  (y + dy) * octets_ligne + (x + 15) * bits // 8]
                           for dy in range(-14, 15))
        par_image.setdefault(cellule, []).append((x, y))
paires = list(par_image.values())
if len(paires) == 20 and all(len(p) == 2 for p in paires):
    for (xa, ya), (xb, yb) in paires:
        print(xa, ya, xb, yb)
