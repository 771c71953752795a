#!/usr/bin/env bash
# The windows under Openbox. The main window, the About window and a message box are fixed to it:
# their size hints give one size as both minimum and maximum, so it offers neither resize nor
# maximise. What Openbox offers every window whatever its hints (full screen; minimise, which
# the About window refuses) is undone: the window stays at its size and where the player put it.
# The main window carries its icon at every installed size.
# usage: agrandir.sh PROGRAMME [ECHELLE]
set -euo pipefail
programme=$1
echelle=${2:-1}

source "$(dirname "$0")/xvfb.sh"
nouvelle_maison
export HOME=$maison XDG_CONFIG_HOME=$maison/.config XDG_CACHE_HOME=$maison/.cache
export QT_SCALE_FACTOR=$echelle
openbox --sm-disable >/dev/null 2>&1 &
gestionnaire=$!
fin_openbox() { kill "$gestionnaire" 2>/dev/null || true; }
trap 'fin_openbox; fin' EXIT
# Bounds, not durations: under a loaded CI machine Openbox took more than 10 s to start.
for _ in $(seq 600); do wmctrl -m >/dev/null 2>&1 && break; sleep 0.1; done
wmctrl -m | grep -qi openbox || { echo "Openbox did not start"; exit 1; }

# Runs "$@" until it succeeds, for thirty seconds at most.
attendre() {
  for _ in $(seq 300); do
    "$@" && return 0
    sleep 0.1
  done
  return 1
}

# "WIDTHxHEIGHT+X+Y" of a window's client area.
geometrie() {
  xwininfo -id "$1" | awk '/Absolute upper-left X/ { x = $NF } /Absolute upper-left Y/ { y = $NF }
    /^ *Width/ { w = $NF } /^ *Height/ { h = $NF } END { print w "x" h "+" x "+" y }'
}
etat() { xprop -id "$1" _NET_WM_STATE; }
dans_l_etat() { etat "$1" | grep -w "_NET_WM_STATE_$2" >/dev/null; }
hors_de_l_etat() { ! dans_l_etat "$@"; }
# Openbox has handled every request sent before this one, whose answer can be seen.
barriere() {
  wmctrl -i -r "$1" -b add,above
  attendre dans_l_etat "$1" ABOVE || { echo "Openbox never kept $1 above"; exit 1; }
  wmctrl -i -r "$1" -b remove,above
  attendre hors_de_l_etat "$1" ABOVE || { echo "Openbox kept $1 above"; exit 1; }
}
revenue() {
  [ "$(geometrie "$1")" = "$2" ] && hors_de_l_etat "$1" MAXIMIZED_VERT \
    && hors_de_l_etat "$1" MAXIMIZED_HORZ && hors_de_l_etat "$1" FULLSCREEN
}

# "MINxMIN MAXxMAX", the minimum and maximum sizes of a window's size hints.
bornes() {
  xprop -id "$1" WM_NORMAL_HINTS | awk '/program specified minimum size/ { min = $(NF-2) "x" $NF }
    /program specified maximum size/ { max = $(NF-2) "x" $NF } END { print min " " max }'
}
# Minimum = maximum in the size hints, and neither resize nor maximise offered.
fixe() {
  local id=$1 nom=$2 min max actions action
  read -r min max < <(bornes "$id")
  actions=$(xprop -id "$id" _NET_WM_ALLOWED_ACTIONS)
  echo "$nom: hints $min to $max, $actions"
  if [ -z "$min" ] || [ "$min" != "$max" ]; then
    echo "$nom: hints from [$min] to [$max]"
    exit 1
  fi
  for action in RESIZE MAXIMIZE_HORZ MAXIMIZE_VERT; do
    ! grep -qw "_NET_WM_ACTION_$action" <<<"$actions" || { echo "$nom: $action offered"; exit 1; }
  done
}
# The window is the size its hints give, so that Openbox leaves it at that size.
a_sa_taille() {
  local taille min
  taille=$(geometrie "$1")
  read -r min _ < <(bornes "$1")
  [ "${taille%%+*}" = "$min" ] || { echo "$2 is $taille, its hints $min"; exit 1; }
}
# Asks the window manager to maximise, then to go full screen: the window stays as it was.
essayer() {
  local id=$1 nom=$2 avant demande
  avant=$(geometrie "$id")
  for demande in maximized_vert,maximized_horz fullscreen; do
    wmctrl -i -r "$id" -b "add,$demande"
    barriere "$id"
    attendre revenue "$id" "$avant" \
      || { echo "$nom after $demande: $(geometrie "$id") for $avant, $(etat "$id")"; exit 1; }
  done
}

lancer_jeu "$programme"
fenetre=$(timeout 60 xdotool search --sync --onlyvisible --name '^Paironde v2\.0$' | head -n 1)
[ -n "$fenetre" ] || { echo "the main window never showed"; exit 1; }
sleep 0.5
barriere "$fenetre"

fixe "$fenetre" "the main window"
a_sa_taille "$fenetre" "the main window"
if [ "$echelle" = 1 ]; then
  largeur=$(geometrie "$fenetre")
  [ "${largeur%%x*}" = 537 ] || { echo "the main window is $largeur, not 537 wide"; exit 1; }
fi
# Away from the design's place first: the window comes back where the player put it.
xdotool windowmove --sync "$fenetre" 137 91 || true
barriere "$fenetre"
essayer "$fenetre" "the main window"

# Every size of the installed icon, read as a task bar reads it (Qt scales them at a scale).
if [ "$echelle" = 1 ]; then
  tailles=$("$(dirname "$0")/tailles_icone.sh" "$fenetre")
  [ "$tailles" = "16x16 22x22 24x24 32x32 48x48 64x64 128x128 256x256" ] \
    || { echo "the window's icon has the sizes [$tailles]"; exit 1; }
fi

# The About window, from the "?" menu.
xdotool windowfocus --sync "$fenetre"
xdotool key alt+j
sleep 0.3
xdotool key Right Return
autre_fenetre() { xdotool search --onlyvisible --name '^Paironde v2\.0$' | grep -vx "$fenetre"; }
attendre autre_fenetre >/dev/null || { echo "the About window never showed"; exit 1; }
apropos=$(autre_fenetre | head -n 1)
barriere "$apropos"
fixe "$apropos" "the About window"
a_sa_taille "$apropos" "the About window"
essayer "$apropos" "the About window"
avant=$(geometrie "$apropos")
xdotool windowminimize "$apropos"
barriere "$apropos"
visible() { xwininfo -id "$1" | grep "Map State: IsViewable" >/dev/null && hors_de_l_etat "$1" HIDDEN; }
attendre visible "$apropos" || { echo "the About window was minimised: $(etat "$apropos")"; exit 1; }
attendre revenue "$apropos" "$avant" \
  || { echo "the About window is $(geometrie "$apropos") for $avant"; exit 1; }
# Any key with a character closes it.
xdotool windowfocus --sync "$apropos"
xdotool key a
ferme() { ! xdotool search --onlyvisible --name '^Paironde v2\.0$' | grep -x "$1" >/dev/null; }
attendre ferme "$apropos" || { echo "the About window never closed"; exit 1; }

# A message box: F2 asks whether to start again. Openbox may still trim its width to its resize
# increment at a fractional scale, so only its hints are checked.
xdotool windowfocus --sync "$fenetre"
xdotool key F2
boite=$(timeout 60 xdotool search --sync --onlyvisible --name '^Attention$' | head -n 1)
[ -n "$boite" ] || { echo "the box never showed"; exit 1; }
barriere "$boite"
fixe "$boite" "the box"
essayer "$boite" "the box"
echo ok
