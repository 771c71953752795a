#!/usr/bin/env bash
# Builds the benchmarks in a configured build directory, runs them and prints every figure and
# goal. Informative only: exits 0 unless a figure could not be measured.
# usage: bench/run.sh BUILD_DIR [NAME=OTHER_BUILD_DIR...]
# Each NAME=OTHER_BUILD_DIR is a build of a changed tree, measured in the same run as
# paironde@NAME, so that a change can be weighed against the program it changes.
set -uo pipefail

[ $# -ge 1 ] || { echo "usage: $0 BUILD_DIR [NAME=OTHER_BUILD_DIR...]" >&2; exit 2; }
ici=$(cd "$(dirname "$0")" && pwd)
build=$(cd "$1" && pwd) || exit 2
shift
noms=(paironde)
builds=("$build")
for v in "$@"; do
  [[ "$v" == ?*=?* ]] || { echo "not NAME=BUILD_DIR: $v" >&2; exit 2; }
  noms+=("paironde@${v%%=*}")
  builds+=("$(cd "${v#*=}" && pwd)") || exit 2
done

cmake --build "$build" --target paironde benchmarks -j"$(nproc)" || exit 1
for b in "${builds[@]:1}"; do
  cmake --build "$b" --target paironde bench_son -j"$(nproc)" || exit 1
done
for outil in Xvfb python3; do
  command -v "$outil" >/dev/null || { echo "$outil is missing: ./setup.sh bench installs it" >&2; exit 1; }
done
[ -x "$build/bench/bench_demarrage" ] \
  || { echo "bench_demarrage was not built: libxcb1-dev is missing" >&2; exit 1; }
[ -x "$build/bench/bench_jeu" ] \
  || { echo "bench_jeu was not built: libbenchmark-dev is missing" >&2; exit 1; }

source "$ici/session.sh"

echo "Paironde benchmarks, $(date -u '+%Y-%m-%d %H:%M UTC')"
echo "Machine: $(grep -m1 'model name' /proc/cpuinfo | cut -d: -f2- | sed 's/^ //'), $(nproc) CPUs," \
  "$(awk '/MemTotal/ {printf "%.1f GiB", $2 / 1048576}' /proc/meminfo), load $(cut -d' ' -f1-3 /proc/loadavg)"
echo "System: $(. /etc/os-release && echo "$PRETTY_NAME"), kernel $(uname -r)," \
  "Qt $(dpkg-query -W -f='${Version}' libqt6core6 2>/dev/null || echo '?')," \
  "Xvfb $affichage 1024x768x24, $session"
echo

demarrage="$build/bench/bench_demarrage"
plancher="$build/bench/bench_plancher"
etapes="$build/bench/bench_etapes"
echec=0

# The first start after a build, apart; it also tells the floor the size and place to take.
"$demarrage" --essais 1 --programme paironde 'Paironde v2.0' "$build/paironde" >"$travail/premier.txt" || echec=1
jeux=()
for i in "${!noms[@]}"; do
  jeux+=(--programme "${noms[$i]}" 'Paironde v2.0' "${builds[$i]}/paironde")
done
geometrie=$(sed -n 's/.* geometrie=\([0-9]*\)x\([0-9]*\)+\([0-9-]*\)+\([0-9-]*\).*/\1 \2 \3 \4/p' "$travail/premier.txt")
[ -n "$geometrie" ] || geometrie="537 342 65 92"
read -r -a place <<<"$geometrie"

echo "Start-up: 1 warm-up and 15 measured starts of each program, taken in turn..."
"$demarrage" --echauffement --essais 15 "${jeux[@]}" \
  --programme plancher 'Plancher Qt' "$plancher" "${place[@]}" \
  --programme plancher+texte 'Plancher Qt' "$plancher" "${place[@]}" --texte \
  --programme plancher+controles 'Plancher Qt' "$plancher" "${place[@]}" --controles \
  --programme etapes 'Paironde v2.0' "$etapes" --rapport "$travail/etapes.txt" \
  --programme etapes,sans_polices 'Paironde v2.0' "$etapes" --sans polices --rapport "$travail/etapes.txt" \
  >"$travail/demarrage.txt" || echec=1

# The game asks for plain X requests itself (main.cpp): the floor's clock under the same
# option is the one to compare with, the default one is shown beside it.
echo "Idle: 20 s with the clock running..."
"$demarrage" --essais 0 --repos 20 "${jeux[@]}" \
  --programme plancher 'Plancher Qt' "$plancher" "${place[@]}" \
  --programme plancher+horloge 'Plancher Qt' "$plancher" "${place[@]}" --horloge \
  --programme plancher+horloge,QT_XCB_NO_MITSHM 'Plancher Qt' QT_XCB_NO_MITSHM=1 "$plancher" "${place[@]}" --horloge \
  >"$travail/repos.txt" || echec=1

echo "First sound: 5 fresh processes of each build, two wins each..."
for _ in 1 2 3 4 5; do
  for i in "${!noms[@]}"; do
    ligne=$(QT_QPA_PLATFORM=offscreen "${builds[$i]}/bench/bench_son" 2>/dev/null) || echec=1
    echo "$ligne programme=${noms[$i]}" >>"$travail/son.txt"
  done
done

echo "Key presses: whole games by ear through the rules, two players..."
"$build/bench/bench_touches" --rapport "$travail/touches.txt" >/dev/null || echec=1

echo "In process: Google Benchmark on the offscreen platform..."
echo
QT_QPA_PLATFORM=offscreen "$build/bench/bench_jeu" \
  --benchmark_out="$travail/jeu.json" --benchmark_out_format=json 2>/dev/null || echec=1
echo

python3 "$ici/rapport.py" "$travail" || echec=1
exit "$echec"
