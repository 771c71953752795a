#!/usr/bin/env bash
# A program links QtCore and no other Qt library: the shared libraries it was linked with, as
# its dynamic section lists them.
# usage: liens.sh READELF PROGRAM
set -euo pipefail
readelf=$1
programme=$2
besoins=$("$readelf" -d "$programme" | sed -nE 's/.*\(NEEDED\).*\[(.*)\]/\1/p')
grep -qx 'libQt6Core\.so\.6' <<<"$besoins" || {
  echo "$programme does not list libQt6Core.so.6 among:"
  echo "$besoins"
  exit 1
}
if autres=$(grep -E '^libQt6' <<<"$besoins" | grep -vx 'libQt6Core\.so\.6'); then
  echo "$programme links Qt libraries beyond QtCore:"
  echo "$autres"
  exit 1
fi
