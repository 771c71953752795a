#!/usr/bin/env bash
# A film through the media layer's own window (appsink, painted by Qt) under X11 and Wayland,
# against GStreamer's sinks that draw into windows of their own (ximagesink, waylandsink), in
# turn, three runs each; prints the median of each figure. Informative only.
# usage: bench/film.sh BUILD_DIR [LxH ...]   (film sizes, 640x480 and 320x240 unless told)
set -uo pipefail

[ $# -ge 1 ] || { echo "usage: $0 BUILD_DIR [LxH ...]" >&2; exit 2; }
build=$(cd "$1" && pwd) || exit 2
shift
tailles=("$@")
[ ${#tailles[@]} -gt 0 ] || tailles=(640x480 320x240)
for outil in Xvfb weston dbus-daemon; do
  command -v "$outil" >/dev/null || { echo "$outil is missing: ./setup.sh test installs it" >&2; exit 1; }
done
cmake --build "$build" --target bench_film -j"$(nproc)" >/dev/null || exit 1
film="$build/bench/bench_film"

ici=$(cd "$(dirname "$0")" && pwd)
source "$ici/session.sh"
# Weston draws with pixman, as a desktop without a graphics card would.
export XDG_RUNTIME_DIR="$travail"
weston --backend=headless-backend.so --use-pixman --width=1024 --height=768 \
  --socket=paironde-banc --idle-time=0 --no-config >"$travail/weston.log" 2>&1 &
weston=$!
enfants+=("$weston")
for _ in $(seq 100); do
  [ -e "$travail/paironde-banc" ] && break
  sleep 0.05
done
sleep 0.3
export WAYLAND_DISPLAY=paironde-banc
# The program's own setting; MIT-SHM is measured apart.
export QT_XCB_NO_MITSHM=1

echo "Films, $(date -u '+%Y-%m-%d %H:%M UTC'), $(nproc) CPUs, load $(cut -d' ' -f1-3 /proc/loadavg)"
echo "Xvfb $affichage 1024x768x24 (no window manager); weston $(weston --version | cut -d' ' -f2)" \
  "headless 1024x768, pixman renderer; 100 Motion-JPEG pictures at 25 a second"
echo

essais=(
  "our window, X11|xcb||$xvfb"
  "our window, X11 with MIT-SHM|xcb|QT_XCB_NO_MITSHM=|$xvfb"
  "ximagesink (own window, unscaled)|||$xvfb|ximagesink"
  "our window, Wayland|wayland||$weston"
  "waylandsink (own window, unscaled)|||$weston|waylandsink"
  "our window, offscreen|offscreen||0"
)
for taille in "${tailles[@]}"; do
  : >"$travail/lignes"
  for tour in 1 2 3; do
    for essai in "${essais[@]}"; do
      IFS='|' read -r nom plateforme variable serveur sortie <<<"$essai"
      env=(QT_QPA_PLATFORM="$plateforme")
      [ -n "$variable" ] && env=(-u "${variable%=}" "${env[@]}")
      arguments=(--nom "$nom" --taille "$taille" --serveur "$serveur")
      [ -n "$sortie" ] && arguments+=(--sortie "$sortie")
      env "${env[@]}" "$film" "${arguments[@]}" 2>>"$travail/erreurs" | sed "s/^/$tour|/" >>"$travail/lignes"
    done
  done
  python3 - "$travail/lignes" "$taille" <<'PY'
import re, statistics, sys
figures = {}
for ligne in open(sys.argv[1]):
    _, reste = ligne.split("|", 1)
    nom = reste.split(" taille=")[0]
    valeurs = dict(re.findall(r"(\w+)=([\d./]+)", reste))
    figures.setdefault(nom, []).append(valeurs)
print("Film %s: median of 3 runs" % sys.argv[2])
print()
print("| output | first picture ms | CPU ms a picture | display server ms a picture | pictures shown |")
print("|---|---:|---:|---:|---:|")
for nom, runs in figures.items():
    med = lambda k: statistics.median(float(r[k]) for r in runs)
    print("| %s | %.1f | %.2f | %.2f | %s |" % (nom, med("premiere_ms"), med("cpu_ms_image"),
                                             med("serveur_ms_image"), runs[0]["images"]))
print()
PY
done
