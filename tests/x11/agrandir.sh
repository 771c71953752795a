#!/usr/bin/env bash
# The windows under Openbox, a window manager that maximises a window whatever its hints say:
# the main window asked to maximise stays at its size and where the player put it, and carries
# its icon at every installed size; the About window can be neither maximised nor minimised.
# usage: agrandir.sh PROGRAMME
set -euo pipefail
programme=$1

premier=241 dernier=290
source "$(dirname "$0")/xvfb.sh"
nouvelle_maison
export HOME=$maison XDG_CONFIG_HOME=$maison/.config XDG_CACHE_HOME=$maison/.cache
openbox --sm-disable >/dev/null 2>&1 &
gestionnaire=$!
fin_openbox() { kill "$gestionnaire" 2>/dev/null || true; }
trap 'fin_openbox; fin' EXIT
for _ in $(seq 100); do wmctrl -m >/dev/null 2>&1 && break; sleep 0.1; done
wmctrl -m | grep -qi openbox || { echo "Openbox did not start"; exit 1; }

lancer_jeu "$programme"
fenetre=$(timeout 20 xdotool search --sync --onlyvisible --name '^Paironde v2\.0$' | head -n 1)
[ -n "$fenetre" ] || { echo "the main window never showed"; exit 1; }
sleep 0.5

# "WIDTHxHEIGHT+X+Y" of a window's client area.
geometrie() {
  xwininfo -id "$1" | awk '/Absolute upper-left X/ { x = $NF } /Absolute upper-left Y/ { y = $NF }
    /^ *Width/ { w = $NF } /^ *Height/ { h = $NF } END { print w "x" h "+" x "+" y }'
}
etat() { xprop -id "$1" _NET_WM_STATE; }
# Asks the window manager to maximise, then to minimise when $2 says so, and checks the window.
essayer() {
  local id=$1 nom=$2 avant apres
  avant=$(geometrie "$id")
  echo "$nom: $avant"
  wmctrl -i -r "$id" -b add,maximized_vert,maximized_horz
  sleep 1
  apres=$(geometrie "$id")
  [ "$apres" = "$avant" ] || { echo "$nom maximised: $avant became $apres"; exit 1; }
  ! etat "$id" | grep -q MAXIMIZED || { echo "$nom still maximised: $(etat "$id")"; exit 1; }
}

# Away from the design's place first: the window comes back where the player put it.
xdotool windowmove --sync "$fenetre" 137 91 || true
sleep 0.5
essayer "$fenetre" "the main window"
largeur=$(geometrie "$fenetre")
[ "${largeur%%x*}" = 537 ] || { echo "the main window is $largeur, not 537 wide"; exit 1; }

# Every size of the installed icon, read as a task bar reads it.
tailles=$("$(dirname "$0")/tailles_icone.sh" "$fenetre")
[ "$tailles" = "16x16 22x22 24x24 32x32 48x48 64x64 128x128 256x256" ] \
  || { echo "the window's icon has the sizes [$tailles]"; exit 1; }

# The About window, from the "?" menu.
xdotool windowfocus --sync "$fenetre"
xdotool key alt+j
sleep 0.3
xdotool key Right Return
apropos=
for _ in $(seq 50); do
  apropos=$(xdotool search --onlyvisible --name '^Paironde v2\.0$' | grep -vx "$fenetre" | head -n 1 || true)
  [ -n "$apropos" ] && break
  sleep 0.1
done
[ -n "$apropos" ] || { echo "the About window never showed"; exit 1; }
sleep 0.5
essayer "$apropos" "the About window"
xdotool windowminimize --sync "$apropos" 2>/dev/null &
minimiser=$!
sleep 1
kill "$minimiser" 2>/dev/null || true
xwininfo -id "$apropos" | grep -q "Map State: IsViewable" || { echo "the About window was minimised"; exit 1; }
! etat "$apropos" | grep -q HIDDEN || { echo "the About window is hidden: $(etat "$apropos")"; exit 1; }
echo ok
