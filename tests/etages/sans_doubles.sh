#!/usr/bin/env bash
# The installed program carries none of the tests' stand-ins, while a test program that uses
# them shows them under the same look (so that an empty answer means something).
# usage: sans_doubles.sh NM BUILD_DIR TEST_PROGRAM
set -euo pipefail
nm=$1
build=$2
temoin=$3
doubles='\b(BoiteEnregistree|FabriqueFactice|HasardGraine|HorlogeTest|PeripheriqueFactice)\b'

prefixe=$(mktemp -d)
trap 'rm -rf "$prefixe"' EXIT
cmake --install "$build" --prefix "$prefixe" --component programme >/dev/null
programme=$(find "$prefixe" -type f -name paironde -perm -u+x | head -n1)
[ -n "$programme" ] || { echo "no program installed under $prefixe"; exit 1; }

grep -qE "$doubles" <("$nm" -C "$temoin") || {
  echo "$temoin shows no stand-in: the look below would prove nothing"
  exit 1
}
if trouves=$("$nm" -C "$programme" | grep -E "$doubles"); then
  echo "the installed program carries test stand-ins:"
  echo "$trouves" | head -n 20
  exit 1
fi
echo "the installed program carries no test stand-in"
