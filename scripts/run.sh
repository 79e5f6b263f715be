#!/usr/bin/env bash
# Installs what is missing, builds the program and opens its main window.
# Only the program is built (tests and benchmarks are scripts/test.sh's), with
# JOBS parallel jobs, the processor count unless set: JOBS=4 scripts/run.sh
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh

cmake --preset default >/dev/null
cmake --build --preset default -j "${JOBS:-$(nproc)}" --target tilset

exec build/default/shell/tilset "$@"
