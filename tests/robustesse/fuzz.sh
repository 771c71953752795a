#!/usr/bin/env bash
# Builds the libFuzzer target of the media commands with clang in a tree of its own, then runs it
# for a bounded time from the committed seeds. A crash, a broken rule, a hang or a leak fails;
# the input that did it is left in the tree for a rerun: fuzz_mci FILE.
# usage: fuzz.sh TREE [SECONDS]
set -euo pipefail
sources=$(cd "$(dirname "$0")/../.." && pwd)
arbre=$1
duree=${2:-60}

cd "$sources"
cmake --preset fuzz -B "$arbre" >/dev/null
cmake --build "$arbre" --target fuzz_mci -j"$(nproc)"

# New inputs go to a scratch folder: the seeds stay as committed.
travail=$(mktemp -d)
trap 'rm -rf "$travail"' EXIT
"$arbre/fuzz_mci" -max_total_time="$duree" -timeout=5 -rss_limit_mb=2048 \
  -print_final_stats=1 -artifact_prefix="$arbre/" "$travail" "$sources/tests/fuzz/corpus"
