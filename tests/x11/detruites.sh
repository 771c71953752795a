#!/usr/bin/env bash
# Each window of the program destroyed by another X client, as `xdotool windowclose` does: the
# main window ends the program as a close does; a box counts as its Cancel or its only button,
# the About and help windows as closed, and the game goes on: the same gesture opens the window
# anew and Quitter ends the program. An X kill of the main window ends the connection, and the
# program with it, through Qt's own path for a lost display. Qt's requests on the dead window
# must raise no error in the log.
# usage: detruites.sh PROGRAMME
set -euo pipefail
programme=$1

source "$(dirname "$0")/xvfb.sh"
titre='^Paironde v2\.0$'

# Bounded waits: up to thirty seconds for a command to succeed.
attendre() {
  for _ in $(seq 300); do "$@" && return 0; sleep 0.1; done
  return 1
}
fenetres() { xdotool search --onlyvisible --name "$1" 2>/dev/null || true; }
# The window a gesture opened: "apropos" bears the main window's title.
cible() {
  if [ "$1" = apropos ]; then fenetres "$titre" | grep -vx "$principale" | head -n 1
  elif [ "$1" = principale ]; then echo "$principale"
  else fenetres "$1" | head -n 1
  fi
}
ouverte() { [ -n "$(cible "$1")" ]; }
fermee() { [ -z "$(cible "$1")" ]; }
fini() { ! kill -0 "$jeu" 2>/dev/null; }
touches() {
  xdotool windowfocus --sync "$principale" 2>/dev/null || true
  xdotool key --delay 200 "$@"
}
# Every process that carries the case's home in its environment comes from the program.
descendants() {
  grep -lsz "^HOME=$maison\$" /proc/[0-9]*/environ 2>/dev/null | cut -d/ -f3 || true
}

# Plays to the win: the cheat shows every face, the pairs are read off the screen, then played.
gagner() {
  local paires= _
  xdotool windowfocus --sync "$principale" key F3
  for _ in $(seq 50); do
    paires=$(python3 "$(dirname "$0")/paires.py" "$principale")
    [ -z "$paires" ] || break
  done
  [ -n "$paires" ] || { echo "the cheat never showed the twenty pairs"; return 1; }
  # Play begins once the cheat has covered the cards again.
  sleep 6
  local xa ya xb yb
  while read -r xa ya xb yb; do
    xdotool mousemove --sync "$xa" "$ya" click 1 mousemove --sync "$xb" "$yb" click 1
  done <<<"$paires"
}

echecs=0
cas() {
  local nom=$1 ouverture=$2 fenetre=$3 geste=$4 statut=$5 message=$6
  nouvelle_maison
  journal=$(mktemp)
  a_nettoyer+=("$journal")
  env -i PATH="$PATH" DISPLAY="$DISPLAY" HOME="$maison" LANG=C.UTF-8 "${sanitiseurs[@]}" \
    setsid "$programme" >"$journal" 2>&1 &
  jeu=$!
  principale=$(timeout 20 xdotool search --sync --onlyvisible --name "$titre" | head -n 1)
  [ -n "$principale" ] || { echo "$nom: the main window never showed"; return 1; }
  if [ "$ouverture" = gagner ]; then
    gagner || return 1
    attendre ouverte "$fenetre" || { echo "$nom: no « Bravo ! » box"; return 1; }
  elif [ -n "$ouverture" ]; then
    # shellcheck disable=SC2086
    touches $ouverture
    attendre ouverte "$fenetre" || { echo "$nom: « $ouverture » opened no window"; return 1; }
  fi
  xdotool "$geste" "$(cible "$fenetre")"
  if [ "$statut" = suite ]; then
    attendre fermee "$fenetre" || { echo "$nom: the window is still shown"; return 1; }
    sleep 0.5
    fini && { echo "$nom: the program ended"; return 1; }
    [ -n "$(fenetres "$titre" | grep -x "$principale")" ] \
      || { echo "$nom: the main window went too"; return 1; }
    # The game goes on: the window opens anew, and its answer is given at once for a box.
    if [ -n "$ouverture" ] && [ "$ouverture" != gagner ]; then
      # shellcheck disable=SC2086
      touches $ouverture
      attendre ouverte "$fenetre" || { echo "$nom: « $ouverture » opens no window any more"; return 1; }
      [ "$fenetre" = apropos ] || [ "$fenetre" = '^Aide de Paironde$' ] \
        || xdotool windowfocus --sync "$(cible "$fenetre")" key Escape
    fi
    touches alt+j Up Return
    statut=0
  fi
  attendre fini || { echo "$nom: the program did not end"; return 1; }
  local code=0
  wait "$jeu" || code=$?
  jeu=
  [ "$code" = "$statut" ] || { echo "$nom: status $code, not $statut"; cat "$journal"; return 1; }
  if [ -n "$message" ]; then
    grep -q "$message" "$journal" || { echo "$nom: no « $message »"; cat "$journal"; return 1; }
  elif grep -q "XCB error" "$journal"; then
    echo "$nom: X errors in the log:"; grep "XCB error" "$journal" | head -n 5
    return 1
  fi
  sleep 0.3
  local restes
  restes=$(descendants)
  [ -z "$restes" ] || { echo "$nom: left running: $restes"; kill $restes 2>/dev/null; return 1; }
  echo "$nom: ok"
}

# name | keys that open the window ("gagner": the win) | the window | gesture | status (or "suite": the game goes
# on, then Quitter gives 0) | what the log must say
while IFS='|' read -r nom ouverture fenetre geste statut message <&3; do
  if ! cas "$nom" "$ouverture" "$fenetre" "$geste" "$statut" "$message"; then
    echecs=$((echecs + 1))
    kill -- "-$jeu" 2>/dev/null || true
    wait "$jeu" 2>/dev/null || true
    jeu=
  fi
done 3<<'CAS'
fenêtre principale||principale|windowclose|0|
question « Attention »|F2|^Attention$|windowclose|suite|
À propos|alt+j Right Return|apropos|windowclose|suite|
aide|F1|^Aide de Paironde$|windowclose|suite|
victoire « Bravo ! »|gagner|^Bravo !$|windowclose|suite|
connexion tuée||principale|windowkill|1|The X11 connection broke
CAS
[ "$echecs" = 0 ] || { echo "$echecs case(s) failed"; exit 1; }
echo ok
