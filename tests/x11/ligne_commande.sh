#!/usr/bin/env bash
# The real program's command line, and a start where no display can be opened.
# usage: ligne_commande.sh PROGRAMME VERSION
set -uo pipefail
programme=$1 version=$2
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
echecs=0

# lancer STATUT_ATTENDU ENV... -- ARGUMENTS...: runs the program with no display of any kind
# unless ENV gives one, and checks its exit status. The bound is generous: a sanitized build on a
# loaded machine may take seconds to print its usage; what must run on is stopped at `delai`.
lancer() {
  local attendu=$1; shift
  local envs=()
  while [ "$1" != -- ]; do envs+=("$1"); shift; done
  shift
  env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u XDG_SESSION_TYPE "${envs[@]}" \
    timeout "${delai:-60}" "$programme" "$@" >"$tmp/sortie" 2>"$tmp/erreurs"
  statut=$?
  if [ "$statut" -ne "$attendu" ]; then
    echo "FAIL [$*]: status $statut, expected $attendu"; sed 's/^/  stderr: /' "$tmp/erreurs"
    echecs=$((echecs + 1)); return 1
  fi
}
verifier() { # verifier DESCRIPTION COMMAND...
  local quoi=$1; shift
  "$@" || { echo "FAIL: $quoi"; sed 's/^/  stdout: /' "$tmp/sortie"; sed 's/^/  stderr: /' "$tmp/erreurs"; echecs=$((echecs + 1)); }
}
une_ligne() { [ "$(wc -l <"$1")" -eq 1 ]; }

for option in --help -h; do
  if lancer 0 -- "$option"; then
    verifier "$option prints the usage" grep -q '^Usage : paironde' "$tmp/sortie"
    verifier "$option lists --version" grep -q -- '-v, --version' "$tmp/sortie"
    verifier "$option prints nothing on stderr" test ! -s "$tmp/erreurs"
  fi
done
for option in --version -v; do
  if lancer 0 -- "$option"; then
    verifier "$option prints the version" test "$(cat "$tmp/sortie")" = "Paironde $version"
  fi
done
for option in --plein-ecran -z; do
  if lancer 2 -- "$option"; then
    verifier "$option is named in one line" grep -q "option inconnue « $option »" "$tmp/erreurs"
    verifier "$option: one line" une_ligne "$tmp/erreurs"
    verifier "$option: nothing on stdout" test ! -s "$tmp/sortie"
  fi
done

# No display: one French line and status 1, not Qt's abort (134) and its English advice.
attendu_sans="Paironde : impossible d'ouvrir un affichage : la variable DISPLAY n'est pas définie."
if lancer 1 --; then
  verifier "DISPLAY unset: the French line" test "$(cat "$tmp/erreurs")" = "$attendu_sans"
fi
# A display number nobody serves.
n=97
while [ -e "/tmp/.X11-unix/X$n" ] || [ -e "/tmp/.X$n-lock" ]; do n=$((n + 1)); done
if lancer 1 DISPLAY=":$n" --; then
  verifier "unreachable :$n named" test "$(cat "$tmp/erreurs")" = "Paironde : impossible d'ouvrir l'affichage « :$n »."
fi
if lancer 1 -- -display ":$n"; then
  verifier "-display :$n named" grep -q "« :$n »" "$tmp/erreurs"
  verifier "-display: one line" une_ligne "$tmp/erreurs"
fi

# Qt's own options and platform keep working: the game runs until it is stopped.
delai=2
lancer 124 -- -platform offscreen -style Fusion -reverse
lancer 124 QT_QPA_PLATFORM=offscreen --
lancer 124 -- --platform offscreen

[ "$echecs" -eq 0 ] && echo ok
exit $((echecs > 0))
