#!/usr/bin/env bash
# Installs the Debian 12 packages the build and the tests need, only those missing.
# Runs apt-get as root, or through sudo for another user. clang and its runtime
# libraries build the fuzz targets; qt6-translations-l10n gives Qt's standard
# buttons and dialogs their Bulgarian texts.
set -euo pipefail

packages=(cmake ninja-build g++ pkg-config ccache
          qt6-base-dev qt6-serialport-dev libgl-dev qt6-translations-l10n
          libgtest-dev libgmock-dev libbenchmark-dev zlib1g-dev
          clang libclang-rt-dev)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
if [ "$(id -u)" -eq 0 ]; then
  as_root=()
else
  as_root=(sudo)
fi
export DEBIAN_FRONTEND=noninteractive
"${as_root[@]}" apt-get update -qq
"${as_root[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
