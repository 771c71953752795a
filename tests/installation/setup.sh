#!/usr/bin/env bash
# setup.sh on made-up machines: which sound server the tests get, and an install that would
# remove a package refused before anything is changed.
# usage: setup.sh PATH_OF_SETUP_SH
set -uo pipefail
setup=$1
echecs=0
echouer() { echo "FAIL: $*"; echecs=$((echecs + 1)); }

# The sound server, by what the machine has: "installed packages|what the tests add".
machines=(
  "|pulseaudio pulseaudio-utils"
  "pulseaudio|pulseaudio pulseaudio-utils"
  "pulseaudio pulseaudio-utils|pulseaudio pulseaudio-utils"
  "pipewire|pipewire-pulse wireplumber pulseaudio-utils"
  "pipewire-bin|pipewire-pulse wireplumber pulseaudio-utils"
  "pipewire pipewire-pulse wireplumber pipewire-audio gnome-core|pipewire-pulse wireplumber pulseaudio-utils"
  "pipewire pulseaudio|pulseaudio pulseaudio-utils"
)
for m in "${machines[@]}"; do
  presents=${m%%|*}
  attendu=${m#*|}
  obtenu=$(
    # shellcheck source=/dev/null
    source "$setup"
    installe() { [[ " $presents " == *" $1 "* ]]; }
    serveur_son_tests
  )
  [ "$obtenu" = "$attendu" ] || echouer "with [$presents]: '$obtenu', expected '$attendu'"
done

# What apt's simulation says it would remove: "simulated lines|removed packages".
simulations=(
  "Inst xvfb (2:21.1.7-3 Debian:12/stable [amd64])|"
  "Remv pipewire-audio [0.3.65-3]\nRemv gnome-core [1:43+1]\nInst pulseaudio (16.1)|pipewire-audio gnome-core"
  "Purg libfoo1 [1.0]\nConf bar (2)|libfoo1"
  "NOTE: This is only a simulation!\nReading package lists...|"
)
for s in "${simulations[@]}"; do
  attendu=${s#*|}
  obtenu=$(
    # shellcheck source=/dev/null
    source "$setup"
    printf '%b\n' "${s%%|*}" | paquets_retires | tr '\n' ' '
  )
  [ "${obtenu% }" = "$attendu" ] || echouer "from [${s%%|*}]: '${obtenu% }', expected '$attendu'"
done

# The whole script on a machine where apt would remove a package: it stops, names the package,
# and neither installs nor builds. apt, dpkg, sudo and cmake are stand-ins that write down
# what they are asked.
faux=$(mktemp -d)
trap 'rm -rf "$faux"' EXIT
mkdir "$faux/bin" "$faux/arbre"
cp "$setup" "$faux/arbre/setup.sh"
cat >"$faux/bin/apt-get" <<'FAUX'
#!/bin/sh
echo "apt-get $*" >>"$JOURNAL"
case " $* " in
  *" --simulate "*) echo "Inst xvfb (2:21.1.7-3 Debian:12/stable [amd64])"; echo "Remv pipewire-audio [0.3.65-3]" ;;
esac
FAUX
printf '#!/bin/sh\nexit 1\n' >"$faux/bin/dpkg-query"
printf '#!/bin/sh\n"$@"\n' >"$faux/bin/sudo"
printf '#!/bin/sh\necho "cmake $*" >>"$JOURNAL"\n' >"$faux/bin/cmake"
printf '#!/bin/sh\necho "ctest $*" >>"$JOURNAL"\n' >"$faux/bin/ctest"
chmod +x "$faux/bin/"*
export JOURNAL="$faux/journal"
sortie=$(PATH="$faux/bin:$PATH" bash "$faux/arbre/setup.sh" test 2>&1)
statut=$?
[ "$statut" -eq 1 ] || echouer "an install that removes a package ended with $statut, not 1"
grep -q "apt would remove pipewire-audio" <<<"$sortie" || echouer "the refusal does not name the package: $sortie"
if grep -v -- "--simulate" "$JOURNAL" | grep -q "install"; then
  echouer "apt installed after all: $(cat "$JOURNAL")"
fi
grep -q "^cmake" "$JOURNAL" && echouer "the build went on after the refusal"

# With nothing to remove, the install asks apt never to remove one, and the build follows.
sed -i '/Remv/d' "$faux/bin/apt-get"
: >"$JOURNAL"
PATH="$faux/bin:$PATH" bash "$faux/arbre/setup.sh" test >/dev/null 2>&1 \
  || echouer "an install that removes nothing failed"
grep -v -- "--simulate" "$JOURNAL" | grep "install" | grep -q -- "--no-remove" \
  || echouer "the real install does not forbid removals: $(cat "$JOURNAL")"
grep -q "^cmake .*-DBUILD_TESTING=ON" "$JOURNAL" || echouer "the tests' build is not configured with the tests"

# The game alone: no tests, no benchmarks; it starts the program it built (a stand-in here).
: >"$JOURNAL"
mkdir -p "$faux/arbre/build"
printf '#!/bin/sh\necho "paironde" >>"$JOURNAL"\n' >"$faux/arbre/build/paironde"
chmod +x "$faux/arbre/build/paironde"
PATH="$faux/bin:$PATH" bash "$faux/arbre/setup.sh" play >/dev/null 2>&1 || echouer "play failed"
grep -q "^cmake -S .*-DBUILD_TESTING=OFF.*-DPAIRONDE_BENCH=OFF" "$JOURNAL" \
  || echouer "play configures tests or benchmarks: $(grep '^cmake -S' "$JOURNAL")"
grep -q "^paironde" "$JOURNAL" || echouer "play does not start the game"

[ "$echecs" -eq 0 ] && echo "setup.sh: all cases pass"
exit $((echecs > 0))
