#!/usr/bin/env bash
# Starts the real program under a real X server (Xvfb) and checks that its main window shows.
# usage: demarrage.sh PROGRAMME
set -euo pipefail
programme=$1

source "$(dirname "$0")/xvfb.sh"
lancer_jeu "$programme"
fenetre=$(timeout 20 xdotool search --sync --onlyvisible --name '^Paironde v2\.0$' | head -n 1)
[ -n "$fenetre" ] || { echo "the main window never showed"; exit 1; }
geometrie=$(xdotool getwindowgeometry "$fenetre")
echo "$geometrie"
# 537 pixels wide; the height adds the menu bar to the 324 of the board.
echo "$geometrie" | grep -q 'Geometry: 537x' || { echo "unexpected window width"; exit 1; }
kill -0 "$jeu" || { echo "the program ended on its own"; exit 1; }
echo "ok"
