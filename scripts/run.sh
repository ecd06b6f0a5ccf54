#!/usr/bin/env bash
# Builds the calculator and starts it.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$here/scripts/setup.sh" "$here/build/app" -DTAVRINEL_BUILD_TESTS=OFF
exec "$here/build/app/tavrinel"
