#!/usr/bin/env bash
# The package built on another Debian release (Debian 12's, in the Debian 13 tree that CI makes),
# installed here with apt as a player would, then played: it starts from /usr/games with every
# file found, turns a card, and ends from its menu with status 0. The package is purged after,
# whatever happens; the test changes the system's packages, so it runs only where it is handed a
# package (PAIRONDE_PAQUET_ETRANGER at configure time), in a tree made for it.
# usage: etranger.sh PACKAGE.deb
set -euo pipefail
deb=$(realpath "$1")
[ "$(id -u)" -eq 0 ] || { echo "installing a package needs root"; exit 1; }
if dpkg-query -W -f='${Status}' paironde 2>/dev/null | grep -q "install ok installed"; then
  echo "paironde is already installed here: the test would not leave it as it was"
  exit 1
fi
source "$(dirname "$0")/../x11/xvfb.sh"
enlever() {
  DEBIAN_FRONTEND=noninteractive apt-get -q purge -y paironde >/dev/null 2>&1 || true
}
trap 'etat=$?; enlever; fin; exit $etat' EXIT

echo "built on: $(dpkg-deb -f "$deb" Version) for $(dpkg-deb -f "$deb" Depends | tr -d '\n' | cut -c1-80)..."
echo "here: $(. /etc/os-release && echo "$PRETTY_NAME")"
# The package as a player installs it; apt resolves its Depends from this release.
DEBIAN_FRONTEND=noninteractive apt-get -q install -y --no-install-recommends "$deb" >/dev/null
[ "$(/usr/games/paironde --version)" = "Paironde 2.0.0" ] \
  || { echo "the installed program does not say its version"; exit 1; }

nouvelle_maison
cd /
HOME=$maison lancer_jeu /usr/games/paironde
fenetre=$(timeout 20 xdotool search --sync --onlyvisible --name '^Paironde v2\.0$' | head -n 1)
[ -n "$fenetre" ] || { echo "the installed program's window never showed"; exit 1; }
sleep 1
# A missing file would open a box with the same title beside the window.
[ -z "$(boites_du_jeu)" ] || { echo "the installed program reports missing files"; exit 1; }
tourner_et_quitter "$fenetre" || exit 1
echo ok
