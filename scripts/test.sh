#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test.
# The support and core layers also run under AddressSanitizer and UBSan first,
# and the fuzz targets run for a while each; the output ends with CTest's summary
# of the full test suite. Any failure stops the script with a non-zero code.
set -euo pipefail
cd "$(dirname "$0")/.."
started=$SECONDS
stage() { echo "== $1 (at $((SECONDS - started)) s)"; }

stage "dependencies"
scripts/install-deps.sh

jobs=$(nproc)
export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS=detect_leaks=0:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1

stage "asan build"
cmake --preset asan >/dev/null
cmake --build --preset asan -j "$jobs"
stage "asan tests"
ctest --preset asan -j "$jobs" --timeout 300

stage "default build"
cmake --preset default >/dev/null
cmake --build --preset default -j "$jobs"

# libFuzzer targets (clang): each runs for fuzz_seconds on its own corpus folder;
# a crash stops the script and leaves its input in build/fuzz/.
fuzz_seconds=${TILSET_FUZZ_SECONDS:-60}
stage "fuzz build"
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz -j "$jobs"
for target in build/fuzz/tests/fuzz/fuzz_*; do
  [ -f "$target" ] && [ -x "$target" ] || continue
  name=$(basename "$target")
  stage "fuzz run $name (${fuzz_seconds} s)"
  mkdir -p "build/fuzz/corpus/$name"
  log=build/fuzz/$name.log
  if ! "$target" -max_total_time="$fuzz_seconds" -print_final_stats=1 -artifact_prefix=build/fuzz/ \
       "build/fuzz/corpus/$name" >"$log" 2>&1; then
    tail -n 60 "$log"
    echo "fuzz target $name failed (log $log)"
    exit 1
  fi
  grep -E '^(Done|stat::new_units_added)' "$log" || true
done

# The tests of files, folders and ports that cannot be opened skip for root, who may
# open anywhere; as root, run them once more as an unprivileged user, from copies of
# the programs (the build tree may lie in a folder that user cannot enter).
permission_tests='*Unwritable*:*ReadOnly*:*FailsWhereNoFileCanBeMade*:*FailedWriteLeaves*:*MayNotOpen*'
permission_programs=(support/support_tests core/core_tests)
if [ "$(id -u)" -eq 0 ] && command -v runuser >/dev/null && id nobody >/dev/null 2>&1; then
  stage "file-permission tests as an unprivileged user"
  scratch=$(mktemp -d)
  for program in "${permission_programs[@]}"; do
    cp "build/default/tests/$program" "$scratch/"
  done
  chown -R nobody "$scratch"
  for program in "${permission_programs[@]}"; do
    runuser -u nobody -- env HOME="$scratch" XDG_RUNTIME_DIR="$scratch" TMPDIR="$scratch" \
      "$scratch/$(basename "$program")" --gtest_filter="$permission_tests" --gtest_brief=1
  done
  rm -rf "$scratch"
fi

stage "tests"
ctest --preset default -j "$jobs" --timeout 300
