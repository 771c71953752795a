#!/usr/bin/env bash
# The floors of the sources hold: an include of ours only goes down. plateforme/ uses nothing
# of ours, media/ and about/ use plateforme/ alone besides themselves. Each include that climbs
# is printed with its file and line.
# usage: inclusions.sh SRC_DIR
set -euo pipefail
src=$1
statut=0

# The folders of src/ are the names an include of ours starts with.
mapfile -t nos_dossiers < <(find "$src" -mindepth 1 -maxdepth 1 -type d -printf '%f\n')

verifier() {
  local dossier=$1
  shift
  local permis=" $dossier $* "
  [ -d "$src/$dossier" ] || { echo "$src/$dossier: no such folder"; statut=1; return; }
  local fichier numero texte endroit chemin premier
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
    premier=${chemin%%/*}
    [[ " ${nos_dossiers[*]} " == *" $premier "* ]] || continue
    if [[ $permis != *" $premier "* ]]; then
      echo "$endroit: $dossier/ includes $chemin, of a floor above or beside it"
      statut=1
    fi
  done < <(grep -rnE '^[[:space:]]*#[[:space:]]*include[[:space:]]*["<]' "$src/$dossier" || true)
}

verifier plateforme
verifier media plateforme
verifier about plateforme
exit $statut
