#!/usr/bin/env bash
# Builds the Debian package, has lintian check it as Debian would, unpacks it into a scratch
# root and starts the program from there under Xvfb: it must find its files through the
# installed layout alone.
# usage: paquet.sh BUILD_DIR
set -euo pipefail
build=$(cd "$1" && pwd)
travail=$(mktemp -d)
source "$(dirname "$0")/../x11/xvfb.sh"
a_nettoyer=("$travail")

(cd "$build" && cpack -G DEB -B "$travail/paquet" >/dev/null)
deb=$(ls "$travail"/paquet/paironde_*.deb)
controle=$(dpkg-deb -f "$deb" Section Depends Recommends Suggests)
echo "$controle"
echo "$controle" | grep -q '^Section: games$'
# Each relation as "field package", one a line, alternatives and versions apart.
relations=$(for champ in Depends Recommends Suggests; do
  dpkg-deb -f "$deb" "$champ" | tr ',|' '\n\n' | sed -E 's/\(.*\)//; s/^ +//; s/ +$//' \
    | grep -v '^$' | sed "s/^/$champ /"
done)
# What the window, its captions' fonts, the pictures and the WAV win sound need is a
# dependency; what most desktops use of the game (Qt's French texts, Wayland) is recommended;
# what an unusual machine needs (ALSA with no sound server), or only MIDI or other film formats,
# is suggested.
attendus=(
  "Depends libqt6widgets6" "Depends gstreamer1.0-plugins-base" "Depends gstreamer1.0-plugins-good"
  "Depends fonts-wine" "Depends fonts-liberation2" "Depends fonts-dejavu-core"
  "Recommends qt6-translations-l10n" "Recommends qt6-wayland" "Suggests gstreamer1.0-alsa"
  "Suggests gstreamer1.0-plugins-bad" "Suggests timgm6mb-soundfont" "Suggests fluid-soundfont-gm"
  "Suggests gstreamer1.0-libav"
)
for r in "${attendus[@]}"; do
  grep -qx "$r" <<<"$relations" || { echo "the package lacks $r"; exit 1; }
done
for p in gstreamer1.0-alsa gstreamer1.0-plugins-bad timgm6mb-soundfont fluid-soundfont-gm \
  gstreamer1.0-libav; do
  ! grep -qE "^(Depends|Recommends) $p\$" <<<"$relations" \
    || { echo "$p, which few machines need, is more than suggested"; exit 1; }
done
doubles=$(cut -d' ' -f2 <<<"$relations" | sort | uniq -d)
[ -z "$doubles" ] || { echo "named twice in the relations: $doubles"; exit 1; }

# Any error or warning fails; the lesser tags are shown.
lintian --fail-on error,warning --display-info --pedantic "$deb"

racine="$travail/racine"
dpkg-deb -x "$deb" "$racine"
for f in usr/games/paironde usr/share/paironde/CARTE.Ico usr/share/paironde/Paironde.hlp \
         usr/share/paironde/Paironde_en.hlp usr/share/paironde/Paironde1.Wav \
         usr/share/applications/io.github.paironde.Paironde.desktop \
         usr/share/metainfo/io.github.paironde.Paironde.metainfo.xml \
         usr/share/icons/hicolor/scalable/apps/io.github.paironde.Paironde.svg \
         usr/share/icons/hicolor/256x256/apps/io.github.paironde.Paironde.png \
         usr/share/man/man6/paironde.6.gz usr/share/man/en/man6/paironde.6.gz \
         usr/share/doc/paironde/copyright \
         usr/share/doc/paironde/changelog.gz; do
  [ -e "$racine/$f" ] || { echo "missing from the package: $f"; exit 1; }
done
# The GStreamer module, where the program looks for it: its private folder of the architecture.
compgen -G "$racine/usr/lib/*-*/paironde/paironde-gstreamer.so" >/dev/null \
  || { echo "missing from the package: usr/lib/ARCH/paironde/paironde-gstreamer.so"; exit 1; }
[ ! -e "$racine/usr/bin" ] || { echo "the package has a usr/bin: $(ls "$racine/usr/bin")"; exit 1; }
desktop-file-validate "$racine/usr/share/applications/io.github.paironde.Paironde.desktop"
appstreamcli validate --no-net "$racine/usr/share/metainfo/io.github.paironde.Paironde.metainfo.xml"
# The page without a language, which C and POSIX read too, is the French one; man gives an
# English desktop the English one.
for page in man6:NOM en/man6:NAME; do
  dossier=${page%%:*}
  texte=$(zcat "$racine/usr/share/man/$dossier/paironde.6.gz")
  grep -q '^\.TH PAIRONDE 6' <<<"$texte" && grep -qx "\.SH ${page#*:}" <<<"$texte" \
    || { echo "usr/share/man/$dossier/paironde.6.gz is not the page it should be"; exit 1; }
done
# The changelog's last entry is the package's version.
version=$(dpkg-deb -f "$deb" Version)
zcat "$racine/usr/share/doc/paironde/changelog.gz" | head -1 | grep -q "^paironde ($version) "

# Started from games/ with the current folder elsewhere, so that nothing but its installed
# layout leads it to its files.
cd /
lancer_jeu "$racine/usr/games/paironde"
timeout 20 xdotool search --sync --onlyvisible --name '^Paironde v2\.0$' >/dev/null
sleep 1
# A missing file would open a box with the same title beside the window.
[ -z "$(boites_du_jeu)" ] || { echo "the installed program reports missing files"; exit 1; }
# Its icon at every size the package installs, found from the installed layout.
fenetre=$(xdotool search --onlyvisible --name '^Paironde v2\.0$' | head -n 1)
tailles=$("$(dirname "$0")/../x11/tailles_icone.sh" "$fenetre" | wc -w)
installees=$(find "$racine/usr/share/icons/hicolor" -name '*.png' | wc -l)
[ "$tailles" -eq "$installees" ] \
  || { echo "the installed window's icon has $tailles sizes, the package $installees"; exit 1; }
kill -0 "$jeu"
echo ok
