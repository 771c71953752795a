"""Prints the board's twenty pairs, one "xa ya xb yb" line each (the cards' centres on the
screen), read off the screen while the cheat shows every face; prints nothing until they all
show. usage: paires.py WINDOW"""

import os
import sys

import plateau

coin = plateau.coin(os.environ, sys.argv[1])
for a, b in plateau.paires(os.environ, coin) or []:
    print(*plateau.centre(coin, a), *plateau.centre(coin, b))
