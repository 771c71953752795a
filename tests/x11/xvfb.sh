# Sourced by the tests that start the program under a real X server: a private Xvfb, the
# program started on it with a session bus of its own, and both ended when the script ends.

# The server takes the first free display number itself and writes it to a file: a number chosen
# here from the lock files could be taken by another test's server at the same moment, and this
# test would then drive that test's windows.
numero_x=$(mktemp)
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$numero_x" >/dev/null 2>&1 &
xvfb=$!
jeu=
a_nettoyer=()
fin() {
  local etat=$?
  if [ -n "$jeu" ]; then
    kill -- "-$jeu" 2>/dev/null || true
    wait "$jeu" 2>/dev/null || true
  fi
  kill "$xvfb" 2>/dev/null && wait "$xvfb" 2>/dev/null || true
  [ ${#a_nettoyer[@]} -eq 0 ] || rm -rf "${a_nettoyer[@]}"
  return "$etat"
}
trap fin EXIT
a_nettoyer+=("$numero_x")
# Bounds, not durations, for a loaded machine: the server up within a minute.
for _ in $(seq 1200); do
  [ -s "$numero_x" ] && break
  kill -0 "$xvfb" 2>/dev/null || break
  sleep 0.05
done
[ -s "$numero_x" ] || { echo "Xvfb did not start"; exit 1; }
export DISPLAY=":$(head -n 1 "$numero_x")"
for _ in $(seq 1200); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.05; done
unset QT_QPA_PLATFORM

# The sanitizers' options, where a sanitized build runs, for a program started with `env -i`:
# their suppressions and report files.
sanitiseurs=()
for v in ASAN_OPTIONS UBSAN_OPTIONS LSAN_OPTIONS; do
  [ -z "${!v:-}" ] || sanitiseurs+=("$v=${!v}")
done

# A fresh home for the program, removed at the end; `maison` names it.
nouvelle_maison() {
  maison=$(mktemp -d)
  a_nettoyer+=("$maison")
}

# Starts the program in the background from the current directory; `jeu` names it. A bus of
# its own, so that no session daemon is started through the X server and left behind; a
# process group of its own, so that the bus and the program end together.
lancer_jeu() {
  local lancer=(setsid)
  command -v dbus-run-session >/dev/null && lancer+=(dbus-run-session --)
  "${lancer[@]}" "$@" &
  jeu=$!
}

# The boxes the program has open with its title (the one for missing files): visible windows of
# that name that are dialogs. A window of the title alone may be the main one twice over for a
# moment, as Qt 6.11 makes its window anew at start-up on a loaded machine.
boites_du_jeu() {
  local w
  for w in $(xdotool search --onlyvisible --name '^Paironde v2\.0$' 2>/dev/null); do
    if xprop -id "$w" _NET_WM_WINDOW_TYPE 2>/dev/null | grep -q _NET_WM_WINDOW_TYPE_DIALOG; then
      echo "$w"
    fi
  done
}

# Turns the first card in `fenetre`, then "Quitter", the last entry of the "Jeu" menu: the program
# `jeu` must end from it with status 0 (30 s at most); says why and returns 1 when not.
tourner_et_quitter() {
  local fenetre=$1
  xdotool windowfocus --sync "$fenetre"
  xdotool mousemove --window "$fenetre" 30 50 click 1
  sleep 0.5
  xdotool key alt+j
  sleep 0.5
  xdotool key Up Return
  for _ in $(seq 300); do kill -0 "$jeu" 2>/dev/null || break; sleep 0.1; done
  if kill -0 "$jeu" 2>/dev/null; then
    echo "the program did not end from its menu"
    return 1
  fi
  local statut=0
  wait "$jeu" || statut=$?
  jeu=
  [ "$statut" -eq 0 ] || { echo "the program ended with status $statut"; return 1; }
}
