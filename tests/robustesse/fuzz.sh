#!/usr/bin/env bash
# Builds a libFuzzer target with clang in a tree of its own, then runs it for a bounded time from
# the committed seeds: fuzz_mci (the media commands, seeds in tests/fuzz/corpus), fuzz_icone
# (the icon reader, seeds in tests/fuzz/corpus_icone) or fuzz_pesee (the help texts' weigher,
# seeds in tests/fuzz/corpus_pesee and the shipped help). A crash, a broken rule, a hang or a
# leak fails; the input that did it is left in the tree for a rerun: TARGET FILE.
# usage: fuzz.sh TREE [SECONDS] [TARGET]
set -euo pipefail
sources=$(cd "$(dirname "$0")/../.." && pwd)
arbre=$1
duree=${2:-60}
cible=${3:-fuzz_mci}
case "$cible" in
  fuzz_mci) graines="$sources/tests/fuzz/corpus" ;;
  fuzz_icone) graines="$sources/tests/fuzz/corpus_icone" ;;
  fuzz_pesee) graines="$sources/tests/fuzz/corpus_pesee" ;;
  *) echo "no such fuzz target: $cible" >&2; exit 2 ;;
esac

cd "$sources"
cmake --preset fuzz -B "$arbre" >/dev/null
# Two jobs at most: the targets are a few files, and the machine may be shared.
cmake --build "$arbre" --target "$cible" -j"$(( $(nproc) < 2 ? $(nproc) : 2 ))"

# New inputs go to a scratch folder: the seeds stay as committed.
travail=$(mktemp -d)
trap 'rm -rf "$travail"' EXIT
# The help the game ships is the first seed of its weigher.
if [ "$cible" = fuzz_pesee ]; then
  cp "$sources/data/Paironde.hlp" "$travail/"
fi
# Qt's text document, the witness of the help's weigher, builds fontconfig's patterns: the same
# suppressions as in the sanitized tree.
export LSAN_OPTIONS="suppressions=$sources/tests/robustesse/lsan.supp:print_suppressions=0"
# A hang is an input still running after 30 s of the clock: on a machine busy with the other
# tests, an input that takes a tenth of a second alone may wait seconds for a processor. What is
# merely slow, the help's target judges by its own processor time.
"$arbre/$cible" -max_total_time="$duree" -timeout=30 -rss_limit_mb=2048 \
  -print_final_stats=1 -artifact_prefix="$arbre/" "$travail" "$graines"
