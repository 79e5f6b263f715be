#!/usr/bin/env bash
# Installs what is missing, builds the program and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh

cmake --preset default >/dev/null
cmake --build --preset default -j "$(nproc)"

program=build/default/shell/tilset
if [ -x "$program" ]; then
  exec "$program" "$@"
fi

echo "The main window is not part of this build yet; it comes with the application shell."
echo "Starting the fiscal-device simulator on 127.0.0.1:4999 instead (Ctrl+C stops it)."
exec build/default/tests/sim/tilset-sim --tcp 127.0.0.1:4999 "$@"
