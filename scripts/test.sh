#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test.
# The whole suite also runs under AddressSanitizer and UBSan first, every
# benchmark runs once briefly, the fuzz targets run for 30 s each, and the tests
# that skip for root run again as nobody; the output ends with CTest's summary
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

# Tests that need file permissions skip where they do not apply (for root) and write
# themselves down in this list (tests/common/PermissionSkips.h); they run again below.
permission_skips=$(mktemp)
trap 'rm -f "$permission_skips"' EXIT

stage "asan-all build"
cmake --preset asan-all >/dev/null
cmake --build --preset asan-all -j "$jobs"
stage "asan-all tests"
TILSET_PERMISSION_SKIPS="$permission_skips" ctest --preset asan-all -j "$jobs" --timeout 300 --no-tests=error

stage "default build"
cmake --preset default >/dev/null
cmake --build --preset default -j "$jobs"

# Every benchmark program once, briefly and side by side: a benchmark that reports an
# error or crashes stops the script. Of the benchmarks long by nature only the
# smallest argument runs (each benchmark function still runs once).
stage "benchmarks"
bench_logs=$(mktemp -d)
run_bench() {
  local program=$1 logs=$2 filter=
  case "$(basename "$program")" in
    bench_error_lookup) filter=-/2048 ;;
    bench_loaders | bench_ka21_journal | bench_kb32_journal | bench_quillon_journal) filter=-_Pty/1/ ;;
  esac
  "$program" --benchmark_min_time=0.01 ${filter:+--benchmark_filter="$filter"} >"$logs/$(basename "$program").log" 2>&1 ||
    { echo "benchmark program $program failed"; cat "$logs/$(basename "$program").log"; return 1; }
}
export -f run_bench
find build/default/bench -maxdepth 1 -name 'bench_*' -type f -perm -u+x | sort |
  xargs -P "$jobs" -I{} bash -c 'run_bench "$1" "$2"' _ {} "$bench_logs"
cat "$bench_logs"/*.log | grep -E '^BM_' || true
rm -rf "$bench_logs"

# libFuzzer targets (clang): each runs for TILSET_FUZZ_SECONDS on the seeds in
# tests/fuzz/corpus/<target>/, all at once; a crash fails the script and leaves
# its input in build/fuzz/tests/fuzz/crashes/.
stage "fuzz build"
cmake --preset fuzz -DTILSET_FUZZ_SECONDS="${TILSET_FUZZ_SECONDS:-30}" >/dev/null
cmake --build --preset fuzz -j "$jobs"
stage "fuzz runs"
ctest --preset fuzz -j "$jobs" --no-tests=error

# The tests written down above, of every test program, once more as an unprivileged
# user, from copies of the programs (the build tree may lie in a folder that user
# cannot enter), with a home, data and config folders of their own.
if [ -s "$permission_skips" ] && [ "$(id -u)" -eq 0 ] && command -v runuser >/dev/null &&
  id nobody >/dev/null 2>&1; then
  stage "file-permission tests as an unprivileged user"
  scratch=$(mktemp -d)
  mkdir -p "$scratch/home" "$scratch/config" "$scratch/data" "$scratch/cache" "$scratch/runtime" "$scratch/tmp"
  chmod 700 "$scratch/runtime"
  asan_tree="$(pwd -P)/build/asan-all/"
  while IFS= read -r program; do
    relative=${program#"$asan_tree"}
    filter=$(awk -F '\t' -v p="$program" '$1 == p { print $2 }' "$permission_skips" | sort -u | paste -sd:)
    mkdir -p "$scratch/bin/$(dirname "$relative")"
    cp "build/default/$relative" "$scratch/bin/$relative"
    echo "$relative: $filter"
    printf '%s\t%s\n' "$relative" "$filter" >>"$scratch/programs"
  done < <(cut -f1 "$permission_skips" | sort -u)
  chown -R nobody "$scratch"
  while IFS=$'\t' read -r relative filter; do
    (cd "$scratch/tmp" && runuser -u nobody -- env HOME="$scratch/home" XDG_CONFIG_HOME="$scratch/config" \
      XDG_DATA_HOME="$scratch/data" XDG_CACHE_HOME="$scratch/cache" XDG_RUNTIME_DIR="$scratch/runtime" \
      TMPDIR="$scratch/tmp" QT_QPA_PLATFORM=offscreen \
      "$scratch/bin/$relative" --gtest_filter="$filter" --gtest_brief=1)
  done <"$scratch/programs"
  rm -rf "$scratch"
fi

stage "tests"
ctest --preset default -j "$jobs" --timeout 300 --no-tests=error
