#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test.
# The support and core layers also run under AddressSanitizer and UBSan first;
# the output ends with CTest's summary of the full test suite.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh

jobs=$(nproc)
export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS=detect_leaks=0:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1

cmake --preset asan >/dev/null
cmake --build --preset asan -j "$jobs"
ctest --preset asan -j "$jobs" --timeout 300

cmake --preset default >/dev/null
cmake --build --preset default -j "$jobs"

# The tests of files and folders that cannot be written skip for root, who may
# write anywhere; as root, run them once more as an unprivileged user.
permission_tests='*Unwritable*:*ReadOnly*:*FailsWhereNoFileCanBeMade*:*FailedWriteLeaves*'
support_tests=$PWD/build/default/tests/support/support_tests
if [ "$(id -u)" -eq 0 ] && command -v runuser >/dev/null && id nobody >/dev/null 2>&1 \
   && runuser -u nobody -- test -x "$support_tests"; then
  echo "File-permission tests as an unprivileged user:"
  scratch=$(mktemp -d)
  chown nobody "$scratch"
  runuser -u nobody -- env HOME="$scratch" XDG_RUNTIME_DIR="$scratch" TMPDIR="$scratch" \
    "$support_tests" --gtest_filter="$permission_tests" --gtest_brief=1
  rm -rf "$scratch"
fi

ctest --preset default -j "$jobs" --timeout 300
