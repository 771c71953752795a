#!/bin/bash
# Every decision a comment in src/ names is written down in docs/decisions.md, and every decision
# written there is named by the code that keeps it.
set -euo pipefail
racine="$1"

titres=$(sed -n 's/^## //p' "$racine/docs/decisions.md" | tr '[:upper:]' '[:lower:]' | sort -u)
nommes=$(grep -rhoE 'decisions\.md: [^.,;)]+' "$racine/src" \
    | sed 's/^decisions\.md: //' | tr '[:upper:]' '[:lower:]' | sort -u)

echec=0
while IFS= read -r t; do
    [ -n "$t" ] || continue
    echo "a comment names a decision docs/decisions.md does not hold: $t"
    echec=1
done < <(comm -13 <(echo "$titres") <(echo "$nommes"))
while IFS= read -r t; do
    [ -n "$t" ] || continue
    echo "no comment in src/ names the decision: $t"
    echec=1
done < <(comm -23 <(echo "$titres") <(echo "$nommes"))
[ "$echec" = 0 ] && echo "$(echo "$titres" | wc -l) decisions, each named in the code"
exit "$echec"
