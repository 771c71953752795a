#!/usr/bin/env bash
# Builds the Debian package, unpacks it into a scratch root and starts the program from there
# under Xvfb: it must find its files through the installed layout alone.
# usage: paquet.sh BUILD_DIR
set -euo pipefail
build=$(cd "$1" && pwd)
travail=$(mktemp -d)
xvfb=
jeu=
fin() {
  local etat=$?
  if [ -n "$jeu" ]; then
    kill -- "-$jeu" 2>/dev/null || true
    wait "$jeu" 2>/dev/null || true
  fi
  [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null || true
  rm -rf "$travail"
  return "$etat"
}
trap fin EXIT

(cd "$build" && cpack -G DEB -B "$travail/paquet" >/dev/null)
deb=$(ls "$travail"/paquet/paironde_*.deb)
controle=$(dpkg-deb -f "$deb" Section Depends)
echo "$controle"
echo "$controle" | grep -q '^Section: games$'
for paquet in libqt6widgets6 gstreamer1.0-plugins-base gstreamer1.0-plugins-good gstreamer1.0-plugins-bad; do
  echo "$controle" | grep -q "$paquet" || { echo "Depends lacks $paquet"; exit 1; }
done

racine="$travail/racine"
dpkg-deb -x "$deb" "$racine"
for f in usr/bin/paironde usr/share/paironde/CARTE.Ico usr/share/paironde/Paironde.hlp \
         usr/share/paironde/Paironde1.Wav usr/share/applications/io.github.paironde.Paironde.desktop \
         usr/share/metainfo/io.github.paironde.Paironde.metainfo.xml \
         usr/share/icons/hicolor/scalable/apps/io.github.paironde.Paironde.svg \
         usr/share/icons/hicolor/256x256/apps/io.github.paironde.Paironde.png \
         usr/share/man/man6/paironde.6.gz; do
  [ -e "$racine/$f" ] || { echo "missing from the package: $f"; exit 1; }
done
desktop-file-validate "$racine/usr/share/applications/io.github.paironde.Paironde.desktop"
appstreamcli validate --no-net "$racine/usr/share/metainfo/io.github.paironde.Paironde.metainfo.xml"
zcat "$racine/usr/share/man/man6/paironde.6.gz" | grep -q '^\.TH PAIRONDE 6'

for n in $(seq 141 190); do
  [ -e "/tmp/.X${n}-lock" ] || [ -e "/tmp/.X11-unix/X${n}" ] || { affichage=":$n"; break; }
done
Xvfb "$affichage" -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
export DISPLAY=$affichage
for _ in $(seq 100); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.05; done
unset QT_QPA_PLATFORM
# A bus of its own, so that no session daemon is started through the X server and left behind;
# in a process group of its own, so that the bus and the program end together.
lancer=(setsid)
command -v dbus-run-session >/dev/null && lancer+=(dbus-run-session --)
# Started from elsewhere, so that nothing but its installed layout leads it to its files.
(cd / && exec "${lancer[@]}" "$racine/usr/bin/paironde") &
jeu=$!
timeout 20 xdotool search --sync --onlyvisible --name '^Paironde v2\.0$' >/dev/null
sleep 1
# A missing file would open a box with the same title beside the window.
fenetres=$(xdotool search --onlyvisible --name '^Paironde v2\.0$' | wc -l)
[ "$fenetres" -eq 1 ] || { echo "the installed program reports missing files"; exit 1; }
kill -0 "$jeu"
echo ok
