#!/usr/bin/env bash
# Where a start goes: perf records fresh starts of the game and of the floor with one line of
# text under one Xvfb, each up to a second after its exec, and bench/profil.py splits their CPU
# time by the phase each sample's stack is in. Informative only, not part of bench/run.sh.
# usage: bench/profil.sh BUILD_DIR [STARTS]
set -uo pipefail

[ $# -ge 1 ] || { echo "usage: $0 BUILD_DIR [STARTS]" >&2; exit 2; }
ici=$(cd "$(dirname "$0")" && pwd)
build=$(cd "$1" && pwd) || exit 2
essais=${2:-8}
frequence=10000
for outil in perf Xvfb python3; do
  command -v "$outil" >/dev/null || { echo "$outil is missing: ./setup.sh bench installs it" >&2; exit 1; }
done
cmake --build "$build" --target paironde bench_plancher -j"$(nproc)" >/dev/null || exit 1

source "$ici/session.sh"

# In turn, so that a drift of the machine weighs on both alike.
for i in $(seq "$essais"); do
  for programme in paironde plancher; do
    if [ "$programme" = paironde ]; then
      commande=("$build/paironde")
    else
      commande=("$build/bench/bench_plancher" 537 342 65 92 --texte)
    fi
    timeout -s INT 1 perf record -q -F "$frequence" --call-graph dwarf,32768 \
      -o "$travail/perf.data" -- "${commande[@]}" >/dev/null 2>&1
    perf script -i "$travail/perf.data" 2>/dev/null >>"$travail/$programme.txt"
  done
done
python3 "$ici/profil.py" "$frequence" "$essais" "$travail/paironde.txt" "$travail/plancher.txt"
