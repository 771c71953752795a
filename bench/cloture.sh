#!/usr/bin/env bash
# What apt would install for the game on a minimal Debian 12: the packages and their installed
# size, against lmemory (another memory game of Debian) and against the floor, a bare Qt 6
# Widgets program with GStreamer's base and good plug-ins. Each with the Recommends apt takes
# by default, and with the Depends alone. Nothing is installed: apt only simulates, in a
# debootstrap minbase tree of bookworm made (once, a few minutes, as root) in ROOT.
# Not run by the tests; docs/dependencies.md records its figures.
# usage: bench/cloture.sh PAIRONDE_DEB [ROOT]
set -euo pipefail
[ $# -ge 1 ] || { echo "usage: $0 PAIRONDE_DEB [ROOT]" >&2; exit 2; }
deb=$(realpath "$1")
racine=${2:-/tmp/paironde-cloture/bookworm}
[ "$(id -u)" -eq 0 ] || { echo "$0: debootstrap and chroot need root" >&2; exit 1; }
command -v debootstrap >/dev/null || { echo "$0: debootstrap is missing" >&2; exit 1; }

if [ ! -x "$racine/usr/bin/apt-get" ]; then
  mkdir -p "$racine"
  debootstrap --variant=minbase bookworm "$racine" http://deb.debian.org/debian >&2
fi
dans() { chroot "$racine" env LC_ALL=C DEBIAN_FRONTEND=noninteractive "$@"; }
dans apt-get -q update >&2
cp "$deb" "$racine/tmp/paironde.deb"

# "packages installed-MB" of what apt would install for the arguments.
mesurer() {
  local simulation paquets
  simulation=$(dans apt-get install --simulate "$@")
  paquets=$(awk '$1 == "Inst" { print $2 "=" substr($3, 2) }' <<<"$simulation")
  local nombre taille=0
  nombre=$(grep -c . <<<"$paquets" || true)
  # Installed-Size is in KiB; the local package is not in apt's lists.
  if [ "$nombre" -gt 0 ]; then
    # shellcheck disable=SC2046
    taille=$(dans apt-cache show --no-all-versions $(grep -v '^paironde=' <<<"$paquets") 2>/dev/null \
      | awk '/^Installed-Size:/ { s += $2 } END { print s + 0 }')
  fi
  if grep -q '^paironde=' <<<"$paquets"; then
    taille=$((taille + $(dpkg-deb -f "$deb" Installed-Size)))
  fi
  echo "$nombre $(awk -v k="$taille" 'BEGIN { printf "%.0f", k / 1024 }')"
}

printf '%-52s %9s %6s %9s %6s\n' "" "with Recommends" "" "Depends alone" ""
printf '%-52s %9s %6s %9s %6s\n' "what is installed" packages MB packages MB
ligne() {
  local nom=$1
  shift
  read -r n1 t1 <<<"$(mesurer "$@")"
  read -r n2 t2 <<<"$(mesurer --no-install-recommends "$@")"
  printf '%-52s %9s %6s %9s %6s\n' "$nom" "$n1" "$t1" "$n2" "$t2"
}
ligne "paironde ($(dpkg-deb -f "$deb" Version))" /tmp/paironde.deb
ligne "lmemory" lmemory
ligne "floor: Qt 6 Widgets + GStreamer base and good" \
  libqt6widgets6 gstreamer1.0-plugins-base gstreamer1.0-plugins-good
