#!/usr/bin/env bash
# tests/debian/arbre.sh on made-up apt sources: which mirror a tree of another release is made
# from, and which suites it takes.
# usage: arbre.sh PATH_OF_ARBRE_SH
set -uo pipefail
arbre=$1
echecs=0
echouer() { echo "FAIL: $*"; echecs=$((echecs + 1)); }
faux=$(mktemp -d)
trap 'rm -rf "$faux"' EXIT

# "file contents|DEBIAN_URI SECURITY_URI": one-line and deb822 sources, comments, options.
sources=(
  "deb http://deb.debian.org/debian bookworm main|http://deb.debian.org/debian http://deb.debian.org/debian-security"
  "# deb http://ailleurs/debian bookworm main\ndeb [arch=amd64 signed-by=/k.gpg] http://miroir.example/debian/ bookworm main\ndeb http://miroir.example/debian-security bookworm-security main|http://miroir.example/debian http://miroir.example/debian-security"
  "Types: deb\n# http://snapshot.debian.org/archive/debian/20250520T000000Z\nURIs: http://cache.local:3142/debian\nSuites: bookworm bookworm-updates\n\nTypes: deb\nURIs: http://cache.local:3142/debian-security\nSuites: bookworm-security|http://cache.local:3142/debian http://cache.local:3142/debian-security"
  "deb http://deb.debian.org/ubuntu-ports jammy main|http://deb.debian.org/debian http://deb.debian.org/debian-security"
)
for s in "${sources[@]}"; do
  printf '%b\n' "${s%%|*}" >"$faux/liste.sources"
  obtenu=$(
    # shellcheck source=/dev/null
    source "$arbre"
    source_machine "$faux/liste.sources"
  )
  [ "$obtenu" = "${s#*|}" ] || echouer "from [${s%%|*}]: '$obtenu', expected '${s#*|}'"
done

# The suites: a stable release with its updates and security suites, unstable alone.
obtenu=$(source "$arbre"; suites trixie http://m/debian http://m/debian-security | tr '\n' ';')
attendu="deb http://m/debian trixie main;deb http://m/debian trixie-updates main;deb http://m/debian-security trixie-security main;"
[ "$obtenu" = "$attendu" ] || echouer "trixie: '$obtenu'"
for r in sid unstable; do
  obtenu=$(source "$arbre"; suites "$r" http://m/debian http://m/debian-security | tr '\n' ';')
  [ "$obtenu" = "deb http://m/debian $r main;" ] || echouer "$r: '$obtenu'"
done

# Without root it stops before anything is made, and says why.
if [ "$(id -u)" -ne 0 ]; then
  sortie=$(bash "$arbre" trixie test 2>&1) && echouer "ran without root"
  [[ "$sortie" == *"needs root"* ]] || echouer "without root: '$sortie'"
fi
sortie=$(bash "$arbre" trixie 2>&1) && echouer "ran with no action"
[[ "$sortie" == usage:* ]] || echouer "no action: '$sortie'"

[ "$echecs" -eq 0 ] && echo ok
exit $((echecs > 0))
