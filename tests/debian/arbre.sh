#!/usr/bin/env bash
# Runs setup.sh in a tree of another Debian release, as a player or a packager of that release
# would: the tree is made with mmdebstrap from this machine's own package source and kept in a
# cache between runs, the source is copied in, and `./setup.sh ACTION` runs there as root in a
# mount and process namespace of its own, so that nothing it mounts or starts outlives it.
#   tests/debian/arbre.sh RELEASE test   installs, builds everything, runs every test
#   tests/debian/arbre.sh RELEASE fast   the same with the unit, window and game tests only
#   tests/debian/arbre.sh RELEASE shell  a shell in the tree, for a look by hand
# RELEASE is a suite or code name of the machine's mirror: trixie, sid, bookworm...
# PAIRONDE_PAQUET_ETRANGER names a .deb built elsewhere, which a test installs and plays there.
# The trees live in PAIRONDE_ARBRES (/var/cache/paironde/arbres by default). A tree is made
# anew when it is older than a week, when the last making did not finish, or when
# PAIRONDE_ARBRE_NEUF is set: what setup.sh installed there is kept otherwise, which is safe
# since setup.sh installs only what is missing and each run reads the mirror's lists again.
set -euo pipefail

# The mirror of this machine's apt, for the tree to reach the same source: prints "DEBIAN_URI
# SECURITY_URI", read from sources.list or deb822 .sources files (the machine's, or those named).
source_machine() {
  local fichiers=() f
  [ $# -gt 0 ] || set -- /etc/apt/sources.list /etc/apt/sources.list.d/*.list \
    /etc/apt/sources.list.d/*.sources
  for f in "$@"; do
    [ -f "$f" ] && fichiers+=("$f")
  done
  [ ${#fichiers[@]} -gt 0 ] || { echo "http://deb.debian.org/debian http://deb.debian.org/debian-security"; return; }
  awk '
    /^[[:space:]]*#/ { next }
    /^[[:space:]]*deb[[:space:]]/ {
      for (i = 2; i <= NF; i++) if ($i !~ /^\[/ && $i !~ /\]$/) { uri = $i; break }
      garder(uri); next
    }
    /^URIs:/ { for (i = 2; i <= NF; i++) garder($i) }
    function garder(u) {
      sub(/\/+$/, "", u)
      if (u ~ /security/) { if (securite == "") securite = u }
      else if (u ~ /debian$/ && debian == "") debian = u
    }
    END {
      if (debian == "") debian = "http://deb.debian.org/debian"
      if (securite == "") { securite = debian; sub(/debian$/, "debian-security", securite) }
      print debian, securite
    }' "${fichiers[@]}"
}

# The suites of a release: its own, its updates and its security updates where it has them.
suites() {
  local release=$1 debian=$2 securite=$3
  echo "deb $debian $release main"
  case "$release" in
    sid | unstable | experimental) ;;
    *)
      echo "deb $debian $release-updates main"
      echo "deb $securite $release-security main"
      ;;
  esac
}

# Makes the tree in $1 for release $2, unless a finished one younger than a week is there.
faire_arbre() {
  local racine=$1 release=$2
  local marque="$racine/.paironde-arbre"
  if [ -z "${PAIRONDE_ARBRE_NEUF:-}" ] && [ -f "$marque" ] \
    && [ -n "$(find "$marque" -mtime -7 2>/dev/null)" ]; then
    return
  fi
  rm -rf --one-file-system "$racine"
  mkdir -p "$(dirname "$racine")"
  local debian securite options=() f
  read -r debian securite <<<"$(source_machine)"
  # The machine's own settings for reaching its mirror (a proxy, a frozen snapshot's dates).
  for f in /etc/apt/apt.conf.d/*; do
    [ -f "$f" ] && grep -q '^[[:space:]]*Acquire::' "$f" && options+=(--aptopt="$f")
  done
  local lignes=()
  mapfile -t lignes < <(suites "$release" "$debian" "$securite")
  echo "arbre.sh: making a $release tree in $racine from $debian" >&2
  mmdebstrap --variant=minbase --include=ca-certificates "${options[@]}" \
    "$release" "$racine" "${lignes[@]}"
  date -u +%FT%TZ >"$marque"
}

# Copies the source into the tree: what git tracks, and the files it does not yet know of;
# the tree's build folder is kept, for the next build to be quick.
copier_source() {
  local cible=$1
  mkdir -p "$cible"
  find "$cible" -mindepth 1 -maxdepth 1 ! -name build -exec rm -rf {} +
  if git -C "$source" rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    git -C "$source" ls-files -z --cached --others --exclude-standard \
      | (cd "$source" && tar --null --no-recursion -T - -cf - 2>/dev/null) | tar -xf - -C "$cible"
  else
    tar -C "$source" --exclude='./build*' -cf - . | tar -xf - -C "$cible"
  fi
}

# Inside a new mount and process namespace: the tree made the root with pivot_root (no chroot,
# so that a test can make a private namespace of its own there), the kernel's and the scratch
# folders mounted in it, then the command, with the environment of a fresh root login. CI and
# PAIRONDE_PAQUET_ETRANGER are passed on, and PAIRONDE_ARBRE names the tree, so that setup.sh
# there makes no tree of its own.
entrer() {
  local racine=$1
  shift
  unshare --mount --pid --fork --propagation private -- bash -euo pipefail -c '
    racine=$1
    shift
    mount --bind "$racine" "$racine"
    mount -t proc proc "$racine/proc"
    mount --rbind /sys "$racine/sys"
    mount --make-rslave "$racine/sys"
    mount -t tmpfs -o mode=755 tmpfs "$racine/dev"
    for n in null zero full random urandom tty; do
      touch "$racine/dev/$n"
      mount --bind "/dev/$n" "$racine/dev/$n"
    done
    mkdir -p "$racine/dev/pts" "$racine/dev/shm"
    mount -t devpts -o newinstance,ptmxmode=0666 devpts "$racine/dev/pts"
    ln -s pts/ptmx "$racine/dev/ptmx"
    ln -s /proc/self/fd "$racine/dev/fd"
    mount -t tmpfs -o mode=1777 tmpfs "$racine/dev/shm"
    mount -t tmpfs -o mode=1777 tmpfs "$racine/tmp"
    mount -t tmpfs -o mode=755 tmpfs "$racine/run"
    mkdir -p "$racine/run/lock" && chmod 1777 "$racine/run/lock"
    cp -L /etc/resolv.conf "$racine/etc/resolv.conf" 2>/dev/null || true
    mkdir -p "$racine/run/ancienne-racine"
    cd "$racine"
    pivot_root . run/ancienne-racine
    umount -l /run/ancienne-racine
    rmdir /run/ancienne-racine
    exec env -i HOME=/root TERM="${TERM:-dumb}" LANG=C.UTF-8 \
      PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin \
      ${CI:+CI="$CI"} ${PAIRONDE_PAQUET_ETRANGER:+PAIRONDE_PAQUET_ETRANGER="$PAIRONDE_PAQUET_ETRANGER"} \
      PAIRONDE_ARBRE="$(basename "$racine")" "$@"
  ' entrer "$racine" "$@"
}

principal() {
  [ $# -eq 2 ] || { echo "usage: $0 RELEASE test|fast|shell" >&2; exit 2; }
  local release=$1 action=$2
  case "$action" in test | fast | shell) ;; *) echo "usage: $0 RELEASE test|fast|shell" >&2; exit 2 ;; esac
  [ "$(id -u)" -eq 0 ] || { echo "arbre.sh: making and entering a tree needs root" >&2; exit 1; }
  command -v mmdebstrap >/dev/null || { echo "arbre.sh: mmdebstrap is missing (./setup.sh installs it)" >&2; exit 1; }
  source=$(cd "$(dirname "$0")/../.." && pwd)
  local racine="${PAIRONDE_ARBRES:-/var/cache/paironde/arbres}/$release"
  faire_arbre "$racine" "$release"
  copier_source "$racine/root/paironde"
  # A package built elsewhere, for the test that installs it here.
  rm -rf "$racine/root/paquet-etranger"
  if [ -n "${PAIRONDE_PAQUET_ETRANGER:-}" ]; then
    mkdir -p "$racine/root/paquet-etranger"
    cp "$PAIRONDE_PAQUET_ETRANGER" "$racine/root/paquet-etranger/"
    PAIRONDE_PAQUET_ETRANGER=/root/paquet-etranger/$(basename "$PAIRONDE_PAQUET_ETRANGER")
  fi
  local debut=$SECONDS
  case "$action" in
    shell) entrer "$racine" bash -c 'cd /root/paironde && exec bash -i' ;;
    *) entrer "$racine" /root/paironde/setup.sh "$action" ;;
  esac
  echo "arbre.sh: $release $action took $((SECONDS - debut)) s" >&2
}

if [ "${BASH_SOURCE[0]}" = "$0" ]; then
  principal "$@"
fi
