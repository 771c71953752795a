#!/usr/bin/env bash
# Where a start's memory goes: the game and the floor with one line of text, each started under
# one Xvfb and read once its first frame is long drawn (a second after its window shows). For each: the heap
# by allocation site (heaptrack, at the heap's peak) and the resident memory by mapping from
# /proc smaps (heap, each library, fonts, the rest), then the two side by side. Informative
# only, not part of bench/run.sh.
# usage: bench/memoire.sh BUILD_DIR
set -uo pipefail

[ $# -eq 1 ] || { echo "usage: $0 BUILD_DIR" >&2; exit 2; }
ici=$(cd "$(dirname "$0")" && pwd)
build=$(cd "$1" && pwd) || exit 2
for outil in heaptrack heaptrack_print Xvfb xdotool python3; do
  command -v "$outil" >/dev/null || { echo "$outil is missing: ./setup.sh bench installs it" >&2; exit 1; }
done
cmake --build "$build" --target paironde bench_plancher -j"$(nproc)" >/dev/null || exit 1

source "$ici/session.sh"

# Once its window shows, and a second more: heaptrack slows a start down by seconds.
attendre_fenetre() {
  timeout 60 xdotool search --sync --onlyvisible --name "^$1\$" >/dev/null 2>&1
  sleep 1
}

# A background job of a script ignores SIGINT from its start: SIGTERM ends it as a close does.
for programme in paironde plancher; do
  if [ "$programme" = paironde ]; then
    commande=("$build/paironde"); nom=paironde; titre='Paironde v2.0'
  else
    commande=("$build/bench/bench_plancher" 537 342 65 92 --texte); nom=bench_plancher
    titre='Plancher Qt'
  fi
  "${commande[@]}" >/dev/null 2>&1 &
  p=$!
  attendre_fenetre "$titre"
  cat "/proc/$p/smaps" >"$travail/$programme.smaps" 2>/dev/null
  grep VmHWM "/proc/$p/status" >"$travail/$programme.hwm" 2>/dev/null
  kill -TERM "$p"; wait "$p" 2>/dev/null

  heaptrack -o "$travail/$programme" "${commande[@]}" >/dev/null 2>&1 &
  h=$!
  attendre_fenetre "$titre"
  # The program's own process, the child of heaptrack's script that is not heaptrack's own.
  pkill -TERM -P "$h" -x "$nom"
  wait "$h" 2>/dev/null
  heaptrack_print -f "$travail/$programme".*zst -p 1 -a 0 -T 0 -n 8 -s 6 \
    >"$travail/$programme.tas" 2>/dev/null
done
python3 "$ici/memoire.py" "$travail"
