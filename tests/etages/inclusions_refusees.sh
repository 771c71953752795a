#!/usr/bin/env bash
# The floor check bites: in a small tree of sources, each include that climbs is refused and
# named, and the includes that go down or stay in their folder pass.
# usage: inclusions_refusees.sh INCLUSIONS_SH
set -euo pipefail
verifier=$1
travail=$(mktemp -d)
trap 'rm -rf "$travail"' EXIT

arbre() {
  rm -rf "$travail/src"
  mkdir -p "$travail"/src/{plateforme,media,about,game}
  printf '#include <QString>\n#include "plateforme/hasard.h"\n' >"$travail/src/plateforme/twips.h"
  printf '#include "media/mci.h"\n#include "plateforme/boitemessage.h"\n' >"$travail/src/media/mci.h"
  printf '#include "glissement.h"\n#include <plateforme/twips.h>\n' >"$travail/src/about/aboutbox.h"
  printf '#include "about/aboutbox.h"\n#include "media/mci.h"\n' >"$travail/src/game/jeu.h"
}

arbre
"$verifier" "$travail/src" || { echo "a tree whose includes all go down was refused"; exit 1; }

# The file, then the line added to it.
cas=(
  'plateforme/twips.h|#include "game/jeu.h"'
  'plateforme/twips.h|#include <media/mci.h>'
  'plateforme/twips.h|#include "about/aboutbox.h"'
  'media/mci.h|#include "about/aboutbox.h"'
  'media/mci.h|  #  include "game/jeu.h"'
  'about/aboutbox.h|#include "media/mci.h"'
  'about/aboutbox.h|#include "../game/jeu.h"'
)
for c in "${cas[@]}"; do
  fichier=${c%%|*}
  ligne=${c#*|}
  arbre
  echo "$ligne" >>"$travail/src/$fichier"
  if sortie=$("$verifier" "$travail/src"); then
    echo "passed although $fichier has: $ligne"
    exit 1
  fi
  if [[ $sortie != *"src/$fichier:3:"* ]]; then
    echo "refused without naming $fichier:3 for: $ligne"
    echo "$sortie"
    exit 1
  fi
done
