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
  mkdir -p "$travail"/src/{socle,plateforme,media/{commandes,gstreamer},about,game/{regles,aide}}
  printf '#include <QString>\n#include "socle/hasard.h"\n' >"$travail/src/socle/twips.h"
  printf '#include "socle/twips.h"\n#include <QWidget>\n' >"$travail/src/plateforme/images.h"
  printf '#include "media/commandes/peripherique.h"\n#include <QString>\n' \
    >"$travail/src/media/commandes/mci.h"
  printf '#include "media/commandes/mci.h"\n#include "plateforme/boitemessage.h"\n' \
    >"$travail/src/media/lecteurmedia.h"
  printf '#include "media/commandes/peripherique.h"\n#include <gst/gst.h>\n' \
    >"$travail/src/media/gstreamer/sortieaudio.h"
  printf '#include "glissement.h"\n#include <plateforme/images.h>\n' >"$travail/src/about/aboutbox.h"
  printf '#include "socle/horloge.h"\n#include "game/regles/triche.h"\n' >"$travail/src/game/regles/partie.h"
  printf '#include "socle/lecteurfichiers.h"\n#include "plateforme/polices.h"\n' \
    >"$travail/src/game/aide/fenetreaide.h"
  printf '#include "about/aboutbox.h"\n#include "game/regles/partie.h"\n' >"$travail/src/game/jeu.h"
}

arbre
"$verifier" "$travail/src" || { echo "a tree whose includes all go down was refused"; exit 1; }

# The file, then the line added to it.
cas=(
  'socle/twips.h|#include "plateforme/images.h"'
  'socle/twips.h|#include "game/regles/partie.h"'
  'plateforme/images.h|#include "game/jeu.h"'
  'plateforme/images.h|#include <media/lecteurmedia.h>'
  'plateforme/images.h|#include "media/commandes/mci.h"'
  'plateforme/images.h|#include "about/aboutbox.h"'
  'media/commandes/mci.h|#include "socle/twips.h"'
  'media/commandes/mci.h|#include "plateforme/boitemessage.h"'
  'media/commandes/mci.h|#include "media/lecteurmedia.h"'
  'media/commandes/mci.h|#include "media/gstreamer/sortieaudio.h"'
  'media/commandes/mci.h|#include <gst/gst.h>'
  'media/lecteurmedia.h|#include "about/aboutbox.h"'
  'media/lecteurmedia.h|#include "media/gstreamer/sortieaudio.h"'
  'media/lecteurmedia.h|  #  include "game/jeu.h"'
  'media/lecteurmedia.h|#include <gst/gst.h>'
  'plateforme/images.h|#include <glib.h>'
  'media/gstreamer/sortieaudio.h|#include "game/jeu.h"'
  'about/aboutbox.h|#include "media/lecteurmedia.h"'
  'about/aboutbox.h|#include "media/commandes/mci.h"'
  'about/aboutbox.h|#include "../game/jeu.h"'
  'game/regles/partie.h|#include "plateforme/images.h"'
  'game/regles/partie.h|#include "game/cellule.h"'
  'game/aide/fenetreaide.h|#include "media/commandes/mci.h"'
  'game/aide/fenetreaide.h|#include "game/jeu.h"'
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
