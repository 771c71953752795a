#!/usr/bin/env bash
# The program in a bare X session with no session bus (no address, no socket in a runtime
# folder), played and quit from its menu: it must start no bus, leave no process behind and
# write nothing in its fresh home but its libraries' cache.
# usage: sans_bus.sh PROGRAMME
set -euo pipefail
programme=$1

source "$(dirname "$0")/xvfb.sh"
nouvelle_maison
# Every process that carries this home in its environment comes from the program.
descendants() {
  grep -lsz "^HOME=$maison\$" /proc/[0-9]*/environ 2>/dev/null | cut -d/ -f3 || true
}

env -i PATH="$PATH" DISPLAY="$DISPLAY" HOME="$maison" LANG=C.UTF-8 "${sanitiseurs[@]}" \
  setsid "$programme" &
jeu=$!
fenetre=$(timeout 20 xdotool search --sync --onlyvisible --name '^Paironde v2\.0$' | head -n 1)
[ -n "$fenetre" ] || { echo "the main window never showed"; exit 1; }
tourner_et_quitter "$fenetre" || exit 1
sleep 0.5

restes=$(descendants)
if [ -n "$restes" ]; then
  echo "left running after the program ended:"
  for p in $restes; do tr '\0' ' ' <"/proc/$p/cmdline"; echo; kill "$p" 2>/dev/null || true; done
  exit 1
fi
ecrits=$(cd "$maison" && find . -mindepth 1 | grep -v -E '^\./\.cache(/|$)' || true)
[ -z "$ecrits" ] || { echo "written in the home outside ~/.cache:"; echo "$ecrits"; exit 1; }
echo ok
