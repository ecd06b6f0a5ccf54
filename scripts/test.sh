#!/usr/bin/env bash
# Builds and runs every test: the core tests, the view tests offscreen, the window tests under
# metacity on an X server of their own (Xvfb), and the core tests once more built with
# AddressSanitizer and UndefinedBehaviorSanitizer.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
jobs="$(nproc)"

BUILD_TYPE=Debug "$here/scripts/setup.sh" "$here/build/test" -DTAVRINEL_DESKTOP_TESTS=ON
QT_QPA_PLATFORM=offscreen ctest --test-dir "$here/build/test" --output-on-failure -j"$jobs"

BUILD_TYPE=Debug "$here/scripts/setup.sh" "$here/build/sanitize" -DTAVRINEL_BUILD_APP=OFF \
  -DTAVRINEL_WITH_QT=OFF -DTAVRINEL_SANITIZE=ON
ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
  ctest --test-dir "$here/build/sanitize" --output-on-failure -j"$jobs" -L core
