# Sourced by the bench scripts: a work folder, one Xvfb on a display nobody uses and a session
# bus of our own, as a desktop has one (without it every Qt program would start dbus-launch,
# whose bus outlives the X server). All are children of the sourcing script, reaped and removed
# when it exits, so that none is left behind; a script that starts more servers adds their
# process numbers to enfants. Sets travail (private to the user), DISPLAY, xvfb (the X server's
# process), DBUS_SESSION_BUS_ADDRESS and session (what bus the run had, for its report).
travail=$(mktemp -d)
chmod 700 "$travail"
enfants=()
fin() {
  for p in "${enfants[@]}"; do
    kill "$p" 2>/dev/null && wait "$p" 2>/dev/null
  done
  rm -rf "$travail"
}
trap fin EXIT

for n in $(seq 90 140); do
  [ -e "/tmp/.X${n}-lock" ] || [ -e "/tmp/.X11-unix/X${n}" ] || { affichage=":$n"; break; }
done
Xvfb "$affichage" -screen 0 1024x768x24 -nolisten tcp -noreset >/dev/null 2>&1 &
xvfb=$!
enfants+=("$xvfb")
export DISPLAY=$affichage
for _ in $(seq 100); do [ -e "/tmp/.X11-unix/X${affichage#:}" ] && break; sleep 0.05; done
sleep 0.2
unset QT_QPA_PLATFORM

if command -v dbus-daemon >/dev/null; then
  dbus-daemon --session --nofork --print-address=3 3>"$travail/bus" 2>/dev/null &
  enfants+=("$!")
  for _ in $(seq 100); do [ -s "$travail/bus" ] && break; sleep 0.05; done
  export DBUS_SESSION_BUS_ADDRESS=$(head -n 1 "$travail/bus")
  session="a private session bus"
else
  export DBUS_SESSION_BUS_ADDRESS="unix:path=$travail/aucun-bus"
  session="no session bus"
fi
