#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test.
# The whole suite also runs under AddressSanitizer and UBSan first, and the
# fuzz targets run for 30 s each; the output ends with CTest's summary
# of the full test suite. Any failure stops the script with a non-zero code.
set -euo pipefail
cd "$(dirname "$0")/.."
started=$SECONDS
stage() { echo "== $1 (at $((SECONDS - started)) s)"; }

stage "dependencies"
scripts/install-deps.sh

jobs=${JOBS:-$(nproc)}
export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS=detect_leaks=0:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1

stage "asan-all build"
cmake --preset asan-all >/dev/null
cmake --build --preset asan-all -j "$jobs"
stage "asan-all tests"
ctest --preset asan-all -j "$jobs" --timeout 300 --no-tests=error

stage "default build"
cmake --preset default >/dev/null
cmake --build --preset default -j "$jobs"

# libFuzzer targets (clang): each runs for TILSET_FUZZ_SECONDS on the seeds in
# tests/fuzz/corpus/<target>/, all at once; a crash fails the script and leaves
# its input in build/fuzz/tests/fuzz/crashes/.
stage "fuzz build"
cmake --preset fuzz -DTILSET_FUZZ_SECONDS="${TILSET_FUZZ_SECONDS:-30}" >/dev/null
cmake --build --preset fuzz -j "$jobs"
stage "fuzz runs"
ctest --preset fuzz -j "$jobs" --no-tests=error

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
ctest --preset default -j "$jobs" --timeout 300 --no-tests=error
