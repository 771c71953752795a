#!/usr/bin/env bash
# Starts the real program under a real X server (Xvfb) and checks that its main window shows.
# usage: demarrage.sh PROGRAMME
set -euo pipefail
programme=$1

# A display number nobody uses.
for n in $(seq 90 140); do
  [ -e "/tmp/.X${n}-lock" ] || [ -e "/tmp/.X11-unix/X${n}" ] || { affichage=":$n"; break; }
done
Xvfb "$affichage" -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
jeu=
fin() {
  local etat=$?
  if [ -n "$jeu" ]; then
    kill -- "-$jeu" 2>/dev/null || true
    wait "$jeu" 2>/dev/null || true
  fi
  kill "$xvfb" 2>/dev/null || true
  return "$etat"
}
trap fin EXIT
export DISPLAY=$affichage
for _ in $(seq 100); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.05; done

unset QT_QPA_PLATFORM
# A bus of its own, so that no session daemon is started through the X server and left behind;
# in a process group of its own, so that the bus and the program end together.
lancer=(setsid)
command -v dbus-run-session >/dev/null && lancer+=(dbus-run-session --)
"${lancer[@]}" "$programme" &
jeu=$!
fenetre=$(timeout 20 xdotool search --sync --onlyvisible --name '^Paironde v2\.0$' | head -n 1)
[ -n "$fenetre" ] || { echo "the main window never showed"; exit 1; }
geometrie=$(xdotool getwindowgeometry "$fenetre")
echo "$geometrie"
# 537 pixels wide; the height adds the menu bar to the 324 of the board.
echo "$geometrie" | grep -q 'Geometry: 537x' || { echo "unexpected window width"; exit 1; }
kill -0 "$jeu" || { echo "the program ended on its own"; exit 1; }
echo "ok"
