#!/usr/bin/env bash
# Builds the Debian package twice from the same sources, in two build folders of different
# names, and compares the bytes: neither the place nor the time of a build may reach the
# package. Its time stamps are the last commit's unless the caller sets SOURCE_DATE_EPOCH,
# and another umask changes nothing inside its members.
# usage: reproductible.sh SOURCE_DIR CMAKE_GENERATOR
set -euo pipefail
sources=$(cd "$1" && pwd)
generateur=$2
travail=$(mktemp -d)
trap 'rm -rf "$travail"' EXIT
unset SOURCE_DATE_EPOCH
taches=$(nproc)
[ "$taches" -le 4 ] || taches=4

# Only what the package holds is built; cpack's own pass over the install needs no more.
construire() {
  local build=$1 paquet=$2 journal="$travail/journal"
  if ! { cmake -S "$sources" -B "$build" -G "$generateur" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
             -DCMAKE_SKIP_INSTALL_ALL_DEPENDENCY=ON &&
         cmake --build "$build" -j"$taches" --target paironde documents_paquet &&
         (cd "$build" && cpack -G DEB -B "$paquet"); } >"$journal" 2>&1; then
    cat "$journal"
    exit 1
  fi
}

un="$travail/un"
deux="$travail/construction-numero-deux"
umask 022
construire "$un" "$travail/paquet-un"
construire "$deux" "$travail/paquet-deux"
deb1=$(ls "$travail"/paquet-un/paironde_*.deb)
deb2=$(ls "$travail"/paquet-deux/paironde_*.deb)

# What differs, member by member, to point at the cause.
ecarts() {
  echo "--- ar members"
  diff <(ar tv "$deb1") <(ar tv "$deb2") || true
  echo "--- control"
  diff <(dpkg-deb -I "$deb1") <(dpkg-deb -I "$deb2") || true
  echo "--- files, with owners, modes and dates"
  diff <(dpkg-deb --fsys-tarfile "$deb1" | TZ=UTC tar -tv --full-time) \
       <(dpkg-deb --fsys-tarfile "$deb2" | TZ=UTC tar -tv --full-time) || true
  echo "--- contents"
  mkdir "$travail/c1" "$travail/c2"
  dpkg-deb -e "$deb1" "$travail/c1"
  dpkg-deb -e "$deb2" "$travail/c2"
  diff "$travail/c1/md5sums" "$travail/c2/md5sums" || true
}
if ! cmp "$deb1" "$deb2"; then
  ecarts
  exit 1
fi

racine="$travail/racine"
dpkg-deb -x "$deb1" "$racine"
for chemin in "$un" "$deux" "$sources"; do
  if grep -rlaF "$chemin" "$racine"; then
    echo "the package holds the path $chemin"
    exit 1
  fi
done

# Every member is dated from the last commit, or all from one date without git.
dates() {
  dpkg-deb --fsys-tarfile "$1" | TZ=UTC tar -tv --full-time | awk '{ print $4 " " $5 }' | sort -u
}
if commit=$(git -C "$sources" log -1 --format=%ct 2>/dev/null); then
  attendu=$(TZ=UTC date -d "@$commit" '+%F %T')
  [ "$(dates "$deb1")" = "$attendu" ] || { echo "dates other than $attendu:"; dates "$deb1"; exit 1; }
else
  [ "$(dates "$deb1" | wc -l)" -eq 1 ] || { echo "more than one date:"; dates "$deb1"; exit 1; }
fi
# Under another umask only the modes of the .deb's own members, which dpkg ignores, may
# change; the installed files and folders keep Debian's modes.
(umask 077 && cd "$un" && cpack -G DEB -B "$travail/paquet-umask" >/dev/null 2>&1)
deb3=$(ls "$travail"/paquet-umask/paironde_*.deb)
for membre in debian-binary control.tar.gz data.tar.gz; do
  cmp <(ar p "$deb1" "$membre") <(ar p "$deb3" "$membre") ||
    { echo "$membre differs under umask 077"; diff <(dpkg-deb -c "$deb1") <(dpkg-deb -c "$deb3"); exit 1; }
done
# The caller's SOURCE_DATE_EPOCH comes first.
(cd "$un" && SOURCE_DATE_EPOCH=86400 cpack -G DEB -B "$travail/paquet-date" >/dev/null 2>&1)
[ "$(dates "$travail"/paquet-date/paironde_*.deb)" = "1970-01-02 00:00:00" ] ||
  { echo "SOURCE_DATE_EPOCH was not followed"; exit 1; }
echo ok
