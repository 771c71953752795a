#!/usr/bin/env bash
# The sizes a window's icon carries, read from outside as a task bar reads them
# (_NET_WM_ICON: width, height, then the pixels, for each picture), smallest first, on one line.
# usage: tailles_icone.sh WINDOW_ID
set -euo pipefail
xprop -len 100000000 -id "$1" -notype 32c _NET_WM_ICON | python3 -c '
import sys
texte = sys.stdin.read()
v = [int(n) for n in texte.split("=", 1)[1].replace(",", " ").split()] if "=" in texte else []
i, tailles = 0, []
while i + 2 <= len(v):
    tailles.append((v[i], v[i + 1]))
    i += 2 + v[i] * v[i + 1]
print(" ".join(f"{l}x{h}" for l, h in sorted(set(tailles))))'
