#!/usr/bin/env bash
# Every C++ file of the program, its tests and its benchmarks is laid out as .clang-format says.
# usage: format.sh CLANG_FORMAT SOURCE_DIR
set -euo pipefail
clang_format=$1
cd "$2"
mapfile -d '' fichiers < <(find src tests bench \( -name '*.cpp' -o -name '*.h' \) -print0 | sort -z)
[ "${#fichiers[@]}" -gt 0 ] || { echo "no C++ file found under $2"; exit 1; }
if ! "$clang_format" --style=file --dry-run -Werror "${fichiers[@]}"; then
  echo "run: $clang_format -i \$(git ls-files '*.cpp' '*.h')"
  exit 1
fi
echo "${#fichiers[@]} files laid out as .clang-format says"
