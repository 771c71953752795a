#!/usr/bin/env bash
# The real program's language from its environment, in what it says before any window: --help,
# a wrong option, no display. English where the desktop asks for it, French on a French, C or
# POSIX one; a translation that cannot be read (a pipe, garbage) leaves it French at once.
# usage: programme.sh PROGRAMME
set -euo pipefail
programme=$1
echecs=0
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

# Runs the program with the environment given before "--" and the arguments after; its first
# line of output, standard error included, in $tmp/sortie.
dire() {
  local env=()
  while [ "$1" != -- ]; do env+=("$1"); shift; done
  shift
  timeout 10 env -i PATH="$PATH" "${env[@]}" "$@" >"$tmp/sortie" 2>&1 || true
}
verifier() {
  local quoi=$1 attendu=$2
  if [ "$(head -n 1 "$tmp/sortie")" != "$attendu" ]; then
    echo "$quoi: said [$(head -n 1 "$tmp/sortie")], expected [$attendu]"
    echecs=$((echecs + 1))
  fi
}

for env in LANGUAGE=en LANG=en_GB.UTF-8 LANG=de_DE.UTF-8 "LANG=fr_FR.UTF-8 LANGUAGE=de:en"; do
  read -ra e <<<"$env"
  dire "${e[@]}" -- "$programme" --help
  verifier "--help with $env" "Usage: paironde [option]"
done
for env in LANG=C.UTF-8 LC_ALL=POSIX LANG=fr_FR.UTF-8 "LANG=en_US.UTF-8 LANGUAGE=fr" ""; do
  read -ra e <<<"$env"
  dire "${e[@]}" -- "$programme" --help
  verifier "--help with [$env]" "Usage : paironde [option]"
done
dire LANGUAGE=en -- "$programme" --bogus
verifier "a wrong option in English" \
  "paironde: unknown option “--bogus” (paironde --help for the usage)"
dire LANGUAGE=en -- "$programme"
verifier "no display in English" "Paironde: cannot open a display: the DISPLAY variable is not set."

# The program beside a spoilt translation: its card back tells it its files are there.
mkdir -p "$tmp/jeu/translations"
cp "$programme" "$tmp/jeu/paironde"
cp "$(dirname "$programme")/CARTE.Ico" "$tmp/jeu/"
qm="$tmp/jeu/translations/paironde_en.qm"
for sorte in pipe garbage; do
  rm -f "$qm"
  if [ "$sorte" = pipe ]; then mkfifo "$qm"; else head -c 5000 /dev/urandom >"$qm"; fi
  dire LANGUAGE=en -- "$tmp/jeu/paironde" --help
  verifier "a translation that is a $sorte" \
    "Paironde : la traduction « $qm » ne peut pas être lue, le jeu parle français."
  if ! sed -n 2p "$tmp/sortie" | grep -qx "Usage : paironde \[option\]"; then
    echo "a translation that is a $sorte: the usage is not in French: $(sed -n 2p "$tmp/sortie")"
    echecs=$((echecs + 1))
  fi
done

[ "$echecs" -eq 0 ] && echo ok
exit $((echecs > 0))
