#!/usr/bin/env bash
# Sets up a Debian 12, 13 or unstable machine for Paironde, builds it, then plays or tests it.
#   ./setup.sh play           installs what is missing, builds the game alone and starts it
#   ./setup.sh test           installs what is missing, builds everything and runs every test;
#                             under CI (CI=true) then again in a Debian 13 tree, and the fast
#                             tests in an unstable tree (tests/debian/arbre.sh)
#   ./setup.sh test RELEASE   the same set-up and every test in a tree of that release
#   ./setup.sh fast           builds everything and runs the unit and window tests alone
#   ./setup.sh bench          installs what is missing, builds and prints the benchmarks' figures
# Package names are those that Debian 12, 13 and unstable all have.
# Installing needs root or sudo. It prints its plan first: the packages it installs, and the
# installed ones that apt upgrades for them. It never removes an installed package: an install
# that apt says would remove one is refused, with the package named.
set -euo pipefail

# What building and playing need.
paquets=(
  build-essential cmake pkg-config
  qt6-base-dev libgl-dev libxcb1-dev qt6-translations-l10n
  # Qt's translation tools: the game's English texts are built from their source at build time.
  qt6-l10n-tools
  libgstreamer1.0-dev libgstreamer-plugins-base1.0-dev
  gstreamer1.0-plugins-base gstreamer1.0-plugins-good gstreamer1.0-plugins-bad
  timgm6mb-soundfont
  gstreamer1.0-pulseaudio gstreamer1.0-alsa
  fonts-wine fonts-liberation2 fonts-dejavu-core
  # Qt's Wayland plug-in: a native window on a Wayland desktop.
  qt6-wayland
)
# What the tests add: a real X server with a driver, screenshots and a session bus for the
# screen-reader interface, the package checkers, the sanitizer, fuzzer and leak tools. The
# sound server comes from serveur_son_tests, which keeps the machine's own.
paquets_tests=(
  xvfb xauth xdotool x11-utils x11-apps python3
  dbus dbus-x11 at-spi2-core python3-pyatspi
  desktop-file-utils appstream dpkg-dev file lintian
  clang libclang-rt-dev valgrind
  # The layout of the code, checked by a test.
  clang-format
  # A Wayland compositor with a headless back end, for the tests under Wayland.
  weston
  # A screen reader and its speech service, which drive the game from outside in a test.
  orca speech-dispatcher
  # A window manager that does not honour the window's hints, and a tool that asks it to
  # maximise: the window must stay at its size.
  openbox wmctrl
)
# What the benchmarks add.
# linux-perf for bench/profil.sh, which tells where a start's time goes; heaptrack for
# bench/memoire.sh, which tells where its memory goes.
paquets_bench=(gstreamer1.0-x weston xvfb xauth xdotool x11-utils python3 libbenchmark-dev libxcb1-dev dbus linux-perf heaptrack)

# Whether a package is installed.
installe() {
  dpkg-query -W -f='${Status}' "$1" 2>/dev/null | grep -q "install ok installed"
}

# The sound server the tests play the win sound to, with parec to hear it: the machine's own.
# PipeWire's PulseAudio service where PipeWire is there (installing PulseAudio would remove a
# desktop's sound, since pipewire-audio conflicts with it), PulseAudio where it is there or
# where neither is.
serveur_son_tests() {
  if installe pulseaudio; then
    echo pulseaudio pulseaudio-utils
  elif installe pipewire-pulse || installe pipewire || installe pipewire-bin; then
    echo pipewire-pulse wireplumber pulseaudio-utils
  else
    echo pulseaudio pulseaudio-utils
  fi
}

# The packages that a simulated install (apt-get --simulate, on standard input) would remove.
paquets_retires() {
  awk '$1 == "Remv" || $1 == "Purg" { print $2 }'
}

# The plan of a simulated install (on standard input) of the packages named: those, how many
# more they bring, and the installed packages it upgrades. apt writes "Inst NAME (NEW ...)" for
# a new package and "Inst NAME [OLD] (NEW ...)" for an upgrade.
plan() {
  awk -v demandes=" $* " '
    $1 == "Inst" && $3 ~ /^\[/ {
      gsub(/[][]/, "", $3); sub(/^\(/, "", $4)
      mis_a_jour = mis_a_jour (mis_a_jour == "" ? "" : ", ") $2 " " $3 " -> " $4
      next
    }
    $1 == "Inst" && index(demandes, " " $2 " ") == 0 { dependances++ }
    END {
      sub(/^ /, "", demandes); sub(/ $/, "", demandes)
      print "setup.sh: installing " demandes (dependances ? ", and " dependances " more that they need" : "")
      if (mis_a_jour != "") print "setup.sh: upgrading for them: " mis_a_jour
    }'
}

# Installs the packages named, unless apt would remove another to do it.
installer() {
  local sudo=()
  if [ "$(id -u)" -ne 0 ]; then
    # Said before anything changes, apt's lists included.
    if ! command -v sudo >/dev/null; then
      echo "setup.sh: installing what is missing needs root or sudo, and there is no sudo: as root, run \"apt-get install --no-install-recommends $*\", then setup.sh again." >&2
      exit 1
    fi
    sudo=(sudo)
  fi
  local apt=("${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get -q)
  "${apt[@]}" update
  local simulation retires
  simulation=$("${apt[@]}" install --simulate --no-install-recommends "$@")
  retires=$(paquets_retires <<<"$simulation" | tr '\n' ' ')
  if [ -n "$retires" ]; then
    echo "setup.sh: not installing $*: apt would remove ${retires% }." >&2
    echo "setup.sh: nothing was changed; install what is missing by hand, or remove those first." >&2
    exit 1
  fi
  plan "$@" <<<"$simulation"
  # --no-remove: should apt's answer change between the two runs, it stops rather than removes.
  "${apt[@]}" install -y --no-remove --no-install-recommends "$@"
}

# What making and entering a tree of another release needs.
paquets_arbres=(mmdebstrap util-linux)
# The trees that CI runs after the machine's own suite: "RELEASE:ACTION", and ":paquet" where the
# machine's own package is installed and played there too.
arbres_ci=(trixie:test:paquet sid:fast)

# Installs what is missing of the packages named.
installer_manquants() {
  local manquants=() p
  for p in "$@"; do
    installe "$p" || manquants+=("$p")
  done
  [ ${#manquants[@]} -eq 0 ] || installer "${manquants[@]}"
}

# The same set-up and ACTION in a tree of RELEASE; a third argument names a package built here,
# which a test there installs and plays.
dans_arbre() {
  installer_manquants "${paquets_arbres[@]}"
  PAIRONDE_PAQUET_ETRANGER=${3:-} tests/debian/arbre.sh "$1" "$2"
}

principal() {
  cd "$(dirname "$0")"
  local action=${1:-play}
  local options=()
  case "$action" in
    play) options=(-DBUILD_TESTING=OFF -DPAIRONDE_BENCH=OFF -DPAIRONDE_FUZZ=OFF) ;;
    test | fast)
      if [ $# -ge 2 ]; then
        dans_arbre "$2" "$action"
        return
      fi
      paquets+=("${paquets_tests[@]}")
      read -ra son <<<"$(serveur_son_tests)"
      paquets+=("${son[@]}")
      options=(-DBUILD_TESTING=ON -DPAIRONDE_BENCH=ON)
      ;;
    bench)
      paquets+=("${paquets_bench[@]}")
      options=(-DBUILD_TESTING=ON -DPAIRONDE_BENCH=ON)
      ;;
    *) echo "usage: $0 play|test [RELEASE]|fast [RELEASE]|bench" >&2; exit 2 ;;
  esac

  installer_manquants "${paquets[@]}"

  local build=build
  cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo "${options[@]}"
  cmake --build "$build" -j"$(nproc)"

  # The tests expect the game in French, its own language, whatever the desktop's: they run in
  # the locale of a fresh root login, as in the other releases' trees; the English runs ask for
  # English themselves.
  [ "$action" = play ] || { export LC_ALL=C.UTF-8; unset LANGUAGE; }
  case "$action" in
    play) exec "$build/paironde" ;;
    # The package's own check too, so that each release's lintian sees it.
    fast) exec ctest --test-dir "$build" --output-on-failure -j"$(nproc)" \
      -L '^(unit|window|package)$' -E '^paquet_reproductible$' ;;
    bench) exec bench/run.sh "$build" ;;
  esac
  local statut=0 arbre
  ctest --test-dir "$build" --output-on-failure -j"$(nproc)" || statut=$?
  if [ "${CI:-}" = true ] && [ -z "${PAIRONDE_ARBRE:-}" ]; then
    local paquet=
    rm -rf "$build/paquet-ci"
    if (cd "$build" && cpack -G DEB -B "$PWD/paquet-ci" >/dev/null); then
      paquet=$(find "$build/paquet-ci" -maxdepth 1 -name '*.deb' | head -n 1)
    else
      echo "setup.sh: the package did not build" >&2
      statut=1
    fi
    local release action avec
    for arbre in "${arbres_ci[@]}"; do
      IFS=: read -r release action avec <<<"$arbre"
      echo "setup.sh: $action on $release"
      dans_arbre "$release" "$action" "${avec:+$paquet}" || statut=1
    done
  fi
  return "$statut"
}

# Sourced by its own test, which runs the functions above on machines it makes up.
if [ "${BASH_SOURCE[0]}" = "$0" ]; then
  principal "$@"
fi
