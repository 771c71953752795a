#!/usr/bin/env bash
# Sets up a Debian 12 machine for Paironde, builds it, then plays or tests it.
#   ./setup.sh play   installs what is missing, builds and starts the game
#   ./setup.sh test   installs what is missing, builds and runs every test
#   ./setup.sh bench  installs what is missing, builds and prints the benchmarks' figures
set -euo pipefail

cd "$(dirname "$0")"
action=${1:-play}

# What building and playing need.
paquets=(
  build-essential cmake pkg-config
  qt6-base-dev libgl-dev qt6-translations-l10n
  libgstreamer1.0-dev libgstreamer-plugins-base1.0-dev
  gstreamer1.0-plugins-base gstreamer1.0-plugins-good gstreamer1.0-plugins-bad
  timgm6mb-soundfont
  gstreamer1.0-pulseaudio gstreamer1.0-alsa
  fonts-wine fonts-liberation2 fonts-dejavu-core
  # Qt's Wayland plug-in: a native window on a Wayland desktop.
  qt6-wayland
)
# What the tests add: a real X server with a driver, screenshots and a session bus for the
# screen-reader interface, the package checkers, the sanitizer, fuzzer and leak tools, and a
# sound server with no hardware to hear the win sound.
paquets_tests=(
  xvfb xauth xdotool x11-utils x11-apps python3
  dbus dbus-x11 at-spi2-core python3-pyatspi
  desktop-file-utils appstream dpkg-dev file lintian
  clang libclang-rt-14-dev valgrind
  # The layout of the code, checked by a test.
  clang-format
  # A Wayland compositor with a headless back end, for the tests under Wayland.
  weston
  # A sound server with a null sink, to hear the win sound in a test.
  pulseaudio pulseaudio-utils
)
# What the benchmarks add.
# linux-perf for bench/profil.sh, which tells where a start's time goes.
paquets_bench=(gstreamer1.0-x weston xvfb xauth xdotool x11-utils python3 libbenchmark-dev libxcb1-dev dbus linux-perf)

case "$action" in
  play) ;;
  test) paquets+=("${paquets_tests[@]}") ;;
  bench) paquets+=("${paquets_bench[@]}") ;;
  *) echo "usage: $0 play|test|bench" >&2; exit 2 ;;
esac

manquants=()
for p in "${paquets[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    manquants+=("$p")
  fi
done
if [ ${#manquants[@]} -gt 0 ]; then
  sudo=()
  [ "$(id -u)" -eq 0 ] || sudo=(sudo)
  echo "Installing: ${manquants[*]}"
  "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -q
  "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends "${manquants[@]}"
fi

build=build
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build "$build" -j"$(nproc)"

case "$action" in
  play) exec "$build/paironde" ;;
  test) exec ctest --test-dir "$build" --output-on-failure -j"$(nproc)" ;;
  bench) exec bench/run.sh "$build" ;;
esac
