#!/usr/bin/env bash
# Installs what the build needs (Debian 12), then configures and builds into the given folder.
# Usage: scripts/setup.sh BUILD_DIR [extra cmake arguments...]
set -euo pipefail

here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="$1"
shift

packages=(g++ cmake make pkg-config qt6-base-dev qt6-qpa-plugins libqt6gui6 libgl-dev
          libgtest-dev fonts-nanum)
# The fuzz targets need clang with its libFuzzer and sanitizer runtimes; the window tests an X
# server, the metacity window manager and the XTest library that sends them pointer and keys.
for arg in "$@"; do
  [[ "$arg" == -DTAVRINEL_FUZZ=ON ]] && packages+=(clang libclang-rt-14-dev)
  [[ "$arg" == -DTAVRINEL_DESKTOP_TESTS=ON ]] && packages+=(xvfb metacity libxcb-xtest0-dev)
done
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if ((${#missing[@]})); then
  sudo=""
  [ "$(id -u)" -eq 0 ] || sudo="sudo"
  echo "Installing: ${missing[*]}"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

cmake -S "$here" -B "$build" -DCMAKE_BUILD_TYPE="${BUILD_TYPE:-RelWithDebInfo}" "$@" >/dev/null
cmake --build "$build" -j"$(nproc)"
