#!/usr/bin/env bash
# Builds the program and all its tests with AddressSanitizer and UndefinedBehaviorSanitizer in a
# tree of their own (the "asan" preset), runs every test there, and fails on any report, even
# one from a program whose exit status a test does not look at.
# usage: sanitiseurs.sh TREE
set -euo pipefail
sources=$(cd "$(dirname "$0")/../.." && pwd)
arbre=$1

cd "$sources"
cmake --preset asan -B "$arbre" >/dev/null
cmake --build "$arbre" -j"$(nproc)" >"$arbre/construction.log" 2>&1 \
  || { tail -n 50 "$arbre/construction.log"; exit 1; }

rapports="$arbre/rapports"
rm -rf "$rapports"
mkdir -p "$rapports"
fuites=1
# LeakSanitizer stops the process's threads with ptrace; some sandboxes forbid it.
if ASAN_OPTIONS=detect_leaks=1 "$arbre/tests/game/regles/tst_partie" -silent 2>&1 \
    | grep -q "LeakSanitizer has encountered a fatal error"; then
  echo "warning: LeakSanitizer cannot run here; leaks are left to the valgrind test"
  fuites=0
fi
export ASAN_OPTIONS="halt_on_error=1:detect_leaks=$fuites:detect_stack_use_after_return=1:check_initialization_order=1:strict_init_order=1:log_path=$rapports/asan"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1:log_path=$rapports/ubsan"
export LSAN_OPTIONS="suppressions=$sources/tests/robustesse/lsan.supp:print_suppressions=0"

# The run's progress goes to a log; what is printed is each failed test's own output (its last
# 200 lines), then the summary, so that a report cut to its ends still shows why a test failed.
journal="$arbre/ctest.log"
essais() {
  local etat=0
  ctest --test-dir "$arbre" "$@" >"$journal" 2>&1 || etat=$?
  awk '/^[0-9]+\/[0-9]+ Testing: / { n = 0; rate = 0 }
    { ligne[n++] = $0 }
    /^Test Failed/ { rate = 1 }
    / end time: / && rate {
      for (i = 0; i < n; i++) if (i < 6 || i >= n - 200) print ligne[i]
    }' \
    "$arbre/Testing/Temporary/LastTest.log" 2>/dev/null || true
  grep -A 1000 "tests passed" "$journal" || tail -n 40 "$journal"
  return $etat
}
statut=0
essais -j"$(nproc)" || statut=$?
# LeakSanitizer's own tracer may crash on a thread that ends while it stops them all at exit
# ("Tracer caught signal 11"): that says nothing of the program, so when every report is that
# one, the tests it failed run once more.
if [ $statut -ne 0 ] && compgen -G "$rapports/*" >/dev/null \
  && [ -z "$(grep -L "LeakSanitizer has encountered a fatal error" "$rapports"/*)" ]; then
  for r in "$rapports"/*; do
    echo "warning: LeakSanitizer failed on its own, the test runs again: $r"
    cat "$r"
  done
  rm -f "$rapports"/*
  statut=0
  essais --rerun-failed || statut=$?
fi
if compgen -G "$rapports/*" >/dev/null; then
  for r in "$rapports"/*; do
    echo "=== $r"
    cat "$r"
  done
  statut=1
fi
exit $statut
