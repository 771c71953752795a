#!/usr/bin/env bash
# The installed program is not linked with GStreamer or GLib: they come with its GStreamer
# module, loaded with the first sound, which must itself list them (so that an empty answer
# means something).
# usage: sans_gstreamer.sh READELF BUILD_DIR
set -euo pipefail
readelf=$1
build=$2
interdits='^lib(gst|glib|gobject|gmodule|gio)'

besoins() {
  "$readelf" -d "$1" | sed -nE 's/.*\(NEEDED\).*\[(.*)\]/\1/p'
}

prefixe=$(mktemp -d)
trap 'rm -rf "$prefixe"' EXIT
cmake --install "$build" --prefix "$prefixe" >/dev/null
programme=$(find "$prefixe" -type f -name paironde -perm -u+x | head -n1)
module=$(find "$prefixe" -type f -name paironde-gstreamer.so | head -n1)
[ -n "$programme" ] || { echo "no program installed under $prefixe"; exit 1; }
[ -n "$module" ] || { echo "no GStreamer module installed under $prefixe"; exit 1; }

grep -qE "$interdits" <(besoins "$module") || {
  echo "$module lists no GStreamer library: the look below would prove nothing"
  exit 1
}
if trouves=$(besoins "$programme" | grep -E "$interdits"); then
  echo "the installed program is linked with:"
  echo "$trouves"
  exit 1
fi
echo "the installed program lists no GStreamer or GLib library"
