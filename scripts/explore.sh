#!/usr/bin/env bash
# Random use of every window from a seed, with the program's rules checked after every event, built
# with AddressSanitizer and UndefinedBehaviorSanitizer. Prints the seed, and on a failure what broke
# and the events before it; the same seed repeats the same run.
# Usage: scripts/explore.sh [SEED] [EVENTS]   (a random seed and 100,000 events unless given)
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
seed="${1:-$(( $(date +%s%N) % 1000000007 ))}"
events="${2:-100000}"

# The sanitizer build of the test command.
BUILD_TYPE=Debug "$here/scripts/setup.sh" "$here/build/sanitize" -DTAVRINEL_BUILD_APP=OFF \
  -DTAVRINEL_WITH_QT=OFF -DTAVRINEL_SANITIZE=ON >/dev/null
if ! ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
  "$here/build/sanitize/tests/robustness/tavrinel_explore" "$seed" "$events"; then
  echo "The run of seed $seed failed: repeat it with scripts/explore.sh $seed $events"
  exit 1
fi
