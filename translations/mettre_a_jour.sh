#!/usr/bin/env bash
# Brings every translation up to date with the program's texts: new texts are added to each
# .ts unfinished, and texts gone from the program are dropped. Run it after changing a text.
# usage: translations/mettre_a_jour.sh
set -euo pipefail
cd "$(dirname "$0")/.."
lupdate=$(command -v lupdate6 || true)
[ -n "$lupdate" ] || lupdate=/usr/lib/qt6/bin/lupdate
# langue::traduire is the game's own translate(), for the texts said before Qt's application.
"$lupdate" -silent -locations relative -no-obsolete -source-language fr \
  -tr-function-alias translate+=traduire src -ts translations/paironde_*.ts
