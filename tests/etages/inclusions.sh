#!/usr/bin/env bash
# The floors of the sources hold: an include of ours only goes down. Each folder is one
# library; socle/ and the media commands use nothing of ours, plateforme/ and the rules socle/
# alone, media/ the two ground floors and the commands it fronts, about/ and the help window the
# two ground floors, the GStreamer back end those and the media layer it serves; the main window
# and main.cpp use all. Each include that climbs is printed with its
# file and line, as is each include of GStreamer outside its back end.
# usage: inclusions.sh SRC_DIR
set -euo pipefail
src=$1
statut=0

# The folders of src/ (at any depth) are the folders an include of ours names.
mapfile -t nos_dossiers < <(cd "$src" && find . -mindepth 1 -type d -printf '%P\n')

verifier() {
  local dossier=$1
  shift
  local permis=" $dossier $* "
  [ -d "$src/$dossier" ] || { echo "$src/$dossier: no such folder"; statut=1; return; }
  local fichier numero texte endroit chemin sien
  while IFS=: read -r fichier numero texte; do
    endroit=$fichier:$numero
    chemin=$(sed -E 's/^[[:space:]]*#[[:space:]]*include[[:space:]]*["<]([^">]*)[">].*/\1/' <<<"$texte")
    # A relative climb can reach any folder, so none is allowed.
    if [[ $chemin == *..* ]]; then
      echo "$endroit: $chemin climbs by a relative path"
      statut=1
      continue
    fi
    [[ $chemin == */* ]] || continue
    sien=${chemin%/*}
    [[ " ${nos_dossiers[*]} " == *" $sien "* ]] || continue
    if [[ $permis != *" $sien "* ]]; then
      echo "$endroit: $dossier/ includes $chemin, of a floor above or beside it"
      statut=1
    fi
  done < <(find "$src/$dossier" -maxdepth 1 -type f \( -name '*.h' -o -name '*.cpp' \) -print0 |
    xargs -0r grep -nHE '^[[:space:]]*#[[:space:]]*include[[:space:]]*["<]' || true)
}

verifier socle
verifier plateforme socle
verifier game/regles socle
verifier media/commandes
verifier media socle plateforme media/commandes
verifier media/gstreamer socle plateforme media media/commandes
verifier about socle plateforme
verifier game/aide socle plateforme

# GStreamer and GLib are included by its back end alone.
while IFS=: read -r fichier numero texte; do
  [[ $fichier == "$src/media/gstreamer/"* ]] && continue
  echo "$fichier:$numero: includes GStreamer or GLib outside media/gstreamer/"
  statut=1
done < <(grep -rnE '^[[:space:]]*#[[:space:]]*include[[:space:]]*[<"](gst|glib|gio|gobject)[/.-]' "$src" || true)
exit $statut
