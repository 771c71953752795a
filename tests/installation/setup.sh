#!/usr/bin/env bash
# setup.sh on made-up machines: which sound server the tests get, the plan it prints, an install
# that would remove a package refused before anything is changed, and who runs apt: root itself,
# sudo for another user, and without either nobody, with one line that says what is needed.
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

# The plan from apt's simulation: "packages asked for|simulated lines|plan printed".
plans=(
  "xvfb|Inst xvfb (2:21.1.7-3 Debian:12/stable [amd64])\nConf xvfb (2:21.1.7-3 Debian:12/stable [amd64])|setup.sh: installing xvfb"
  "xvfb xauth|NOTE: This is only a simulation!\nInst libxfont2 (1:2.0.6-1 Debian:12/stable [amd64])\nInst xvfb (2:21.1.7-3 Debian:12/stable [amd64])\nInst xauth (1:1.1.2-1 Debian:12/stable [amd64])\nInst libfontenc1 (1:1.1.4-1 Debian:12/stable [amd64])\nConf xauth (1:1.1.2-1 Debian:12/stable [amd64])|setup.sh: installing xvfb xauth, and 2 more that they need"
  "cmake|Inst libc6 [2.36-9] (2.36-9+deb12u4 Debian:12.5/stable [amd64]) []\nInst zlib1g [1:1.2.13.dfsg-1] (1:1.2.13.dfsg-1+deb12u1 Debian-Security:12/stable-security [amd64])\nInst cmake (3.25.1-1 Debian:12/stable [amd64])\nConf libc6 (2.36-9+deb12u4 Debian:12.5/stable [amd64])|setup.sh: installing cmake\nsetup.sh: upgrading for them: libc6 2.36-9 -> 2.36-9+deb12u4, zlib1g 1:1.2.13.dfsg-1 -> 1:1.2.13.dfsg-1+deb12u1"
)
for p in "${plans[@]}"; do
  IFS='|' read -r demandes simulation attendu <<<"$p"
  obtenu=$(
    # shellcheck source=/dev/null
    source "$setup"
    # shellcheck disable=SC2086
    printf '%b\n' "$simulation" | plan $demandes
  )
  attendu=$(printf '%b' "$attendu")
  [ "$obtenu" = "$attendu" ] || echouer "plan of [$demandes] from [$simulation]: '$obtenu', expected '$attendu'"
done

# The whole script on a made-up machine. apt-get, dpkg-query, id, sudo, cmake and ctest are
# stand-ins that write down what they are asked; apt-get answers a simulation with the file
# $SIMULATION. The other commands are the real ones, from a folder that has no sudo, so that
# whether there is one is the case's choice. CI is unset: it would go on to trees.
faux=$(mktemp -d)
trap 'rm -rf "$faux"' EXIT
mkdir "$faux/bin" "$faux/sudo" "$faux/outils" "$faux/arbre"
find -H /usr/bin /bin -mindepth 1 -maxdepth 1 ! -name sudo -exec ln -sf -t "$faux/outils" {} +
cp "$setup" "$faux/arbre/setup.sh"
cat >"$faux/bin/apt-get" <<'FAUX'
#!/bin/sh
echo "apt-get $*" >>"$JOURNAL"
echo "apt-get $*"
case " $* " in
  *" --simulate "*) cat "$SIMULATION" ;;
esac
FAUX
printf '#!/bin/sh\n[ -n "$COMPLET" ] && echo "install ok installed"\n' >"$faux/bin/dpkg-query"
printf '#!/bin/sh\n[ "$1" = -u ] && echo "$UTILISATEUR"\n' >"$faux/bin/id"
printf '#!/bin/sh\necho "sudo $*" >>"$JOURNAL"\n"$@"\n' >"$faux/sudo/sudo"
printf '#!/bin/sh\necho "cmake $*" >>"$JOURNAL"\n' >"$faux/bin/cmake"
printf '#!/bin/sh\necho "ctest $*" >>"$JOURNAL"\n' >"$faux/bin/ctest"
mkdir -p "$faux/arbre/build"
printf '#!/bin/sh\necho "paironde" >>"$JOURNAL"\n' >"$faux/arbre/build/paironde"
chmod +x "$faux/bin/"* "$faux/sudo/sudo" "$faux/arbre/build/paironde"
export JOURNAL="$faux/journal" SIMULATION="$faux/simulation"
nouveau="Inst xvfb (2:21.1.7-3 Debian:12/stable [amd64])"
mise_a_jour="Inst libc6 [2.36-9] (2.36-9+deb12u4 Debian:12.5/stable [amd64])"
# lancer UID SUDO(oui|non) COMPLET(oui|non) ACTION: the script's output in $sortie, its status in
# $statut, what the stand-ins were asked in $JOURNAL.
lancer() {
  local chemin="$faux/bin:$faux/outils" complet=
  [ "$2" = oui ] && chemin="$faux/bin:$faux/sudo:$faux/outils"
  [ "$3" = oui ] && complet=1
  : >"$JOURNAL"
  sortie=$(env -u CI -u PAIRONDE_ARBRE UTILISATEUR="$1" COMPLET="$complet" PATH="$chemin" \
    "$BASH" "$faux/arbre/setup.sh" "$4" 2>&1)
  statut=$?
}

# Without root and without sudo, with something to install: one line that names root and sudo,
# a failure, and neither apt nor the build has run.
echo "$nouveau" >"$SIMULATION"
for action in play test; do
  lancer 1000 non non "$action"
  [ "$statut" -ne 0 ] || echouer "$action without root or sudo succeeded"
  [ "$(wc -l <<<"$sortie")" -eq 1 ] || echouer "$action without root or sudo said more than one line: $sortie"
  grep -q "root" <<<"$sortie" && grep -q "sudo" <<<"$sortie" \
    || echouer "$action without root or sudo does not say it needs them: $sortie"
  [ -s "$JOURNAL" ] && echouer "$action without root or sudo ran: $(cat "$JOURNAL")"
done

# Who runs apt, and the build after it: "uid|sudo on the PATH|every package there|who runs apt".
qui=(
  "0|non|non|root"
  "0|oui|non|root"
  "1000|oui|non|sudo"
  "1000|non|oui|personne"
  "1000|oui|oui|personne"
)
for q in "${qui[@]}"; do
  IFS='|' read -r uid sudo complet attendu <<<"$q"
  cas="uid $uid, sudo $sudo, every package there $complet"
  lancer "$uid" "$sudo" "$complet" test
  [ "$statut" -eq 0 ] || echouer "$cas: ended with $statut: $sortie"
  grep -q "^cmake --build" "$JOURNAL" || echouer "$cas: no build"
  apt=$(grep -c "^apt-get" "$JOURNAL")
  par_sudo=$(grep -c "^sudo env DEBIAN_FRONTEND=noninteractive apt-get" "$JOURNAL")
  case "$attendu" in
    root) [ "$apt" -ge 3 ] && [ "$par_sudo" -eq 0 ] ;;
    sudo) [ "$apt" -ge 3 ] && [ "$par_sudo" -eq "$apt" ] ;;
    personne) [ "$apt" -eq 0 ] ;;
  esac || echouer "$cas: apt run $apt times, $par_sudo of them through sudo; expected by $attendu"
  grep "^sudo" "$JOURNAL" | grep -qv " apt-get " && echouer "$cas: sudo ran more than apt: $(cat "$JOURNAL")"
done

# What apt's simulation says, as the whole script takes it, run by root and by another user:
# "simulated lines|status|what the output holds (a pattern)|whether apt installs and the build
# follows". A removal is refused with the package named; an upgrade is named in the plan, before
# the install, which goes ahead.
reponses=(
  "$nouveau\nRemv pipewire-audio [0.3.65-3]|1|apt would remove pipewire-audio|non"
  "$mise_a_jour\n$nouveau\nRemv pipewire-audio [0.3.65-3]|1|apt would remove pipewire-audio|non"
  "$nouveau|0|^setup.sh: installing .*xvfb|oui"
  "$mise_a_jour\n$nouveau|0|^setup.sh: upgrading for them: libc6 2.36-9 -> 2.36-9+deb12u4\$|oui"
)
for r in "${reponses[@]}"; do
  IFS='|' read -r simulation attendu_statut motif installe <<<"$r"
  printf '%b\n' "$simulation" >"$SIMULATION"
  for uid in 0 1000; do
    cas="uid $uid, apt answering [$simulation]"
    lancer "$uid" oui non test
    [ "$statut" -eq "$attendu_statut" ] || echouer "$cas: ended with $statut, not $attendu_statut"
    grep -q -- "$motif" <<<"$sortie" || echouer "$cas: no '$motif' in: $sortie"
    if [ "$installe" = oui ]; then
      grep "^apt-get" "$JOURNAL" | grep -v -- "--simulate" | grep " install " | grep -q -- "--no-remove" \
        || echouer "$cas: the install does not forbid removals: $(cat "$JOURNAL")"
      plan=$(grep -n "^setup.sh: installing" <<<"$sortie" | cut -d: -f1)
      installation=$(grep -n "^apt-get .* install -y" <<<"$sortie" | cut -d: -f1)
      [ -n "$plan" ] && [ -n "$installation" ] && [ "$plan" -lt "$installation" ] \
        || echouer "$cas: the plan is not printed before the install: $sortie"
      grep -q "^cmake --build" "$JOURNAL" || echouer "$cas: no build after the install"
    else
      grep "^apt-get" "$JOURNAL" | grep -v -- "--simulate" | grep -q " install " \
        && echouer "$cas: apt installed after all: $(cat "$JOURNAL")"
      grep -q "^setup.sh: installing" <<<"$sortie" && echouer "$cas: a plan for an install refused: $sortie"
      grep -q "^cmake" "$JOURNAL" && echouer "$cas: the build went on after the refusal"
    fi
  done
done

# The game alone: no tests, no benchmarks; it starts the program it built (a stand-in here).
echo "$nouveau" >"$SIMULATION"
lancer 0 non non play
[ "$statut" -eq 0 ] || echouer "play failed: $sortie"
grep -q "^cmake -S .*-DBUILD_TESTING=OFF.*-DPAIRONDE_BENCH=OFF" "$JOURNAL" \
  || echouer "play configures tests or benchmarks: $(grep '^cmake -S' "$JOURNAL")"
grep -q "^paironde" "$JOURNAL" || echouer "play does not start the game"

[ "$echecs" -eq 0 ] && echo "setup.sh: all cases pass"
exit $((echecs > 0))
