#!/usr/bin/env bash
# Fuzzes the three file readers with libFuzzer (clang, AddressSanitizer, UndefinedBehaviorSanitizer):
# each target runs at least RUNS executions (1,000,000 unless given) from the seed corpus in
# tests/robustness/corpus, keeping what it learns in build/fuzz/corpus. A finding stops its target;
# its input lands in build/fuzz/findings. At the end the figures of every target are printed.
# Usage: scripts/fuzz.sh [RUNS] [TARGET...]   (targets: state_file piece_file set_file)
# JOBS (default 2) targets run side by side; MAX_TIME (seconds) stops each target earlier.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
runs="${1:-1000000}"
shift || true
targets=("$@")
((${#targets[@]})) || targets=(state_file piece_file set_file)
jobs="${JOBS:-2}"
build="$here/build/fuzz"
# The program folders of the inputs go to memory when it can: every save syncs its file.
[ -w /dev/shm ] && export TMPDIR="${TMPDIR:-/dev/shm}"

CC=clang CXX=clang++ BUILD_TYPE=RelWithDebInfo "$here/scripts/setup.sh" "$build" -DTAVRINEL_FUZZ=ON \
  -DTAVRINEL_BUILD_TESTS=OFF -DTAVRINEL_BUILD_APP=OFF -DTAVRINEL_WITH_QT=OFF

mkdir -p "$build/findings"
run_target() {
  local target="$1" corpus="$build/corpus/$1"
  mkdir -p "$corpus"
  ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
    "$build/tests/robustness/tavrinel_fuzz_$target" -runs="$runs" -max_total_time="${MAX_TIME:-0}" \
    -max_len=8192 -timeout=30 \
    -print_final_stats=1 -artifact_prefix="$build/findings/$target-" \
    "$corpus" "$here/tests/robustness/corpus/$target" >"$build/$target.log" 2>&1
}

status=0
pids=()
for target in "${targets[@]}"; do
  while (($(jobs -rp | wc -l) >= jobs)); do sleep 1; done
  echo "fuzzing $target ($runs executions)"
  run_target "$target" &
  pids+=($!)
done
for i in "${!pids[@]}"; do wait "${pids[$i]}" || status=1; done

echo
for target in "${targets[@]}"; do
  log="$build/$target.log"
  execs="$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -1)"
  speed="$(sed -n 's/^stat::average_exec_per_sec: *//p' "$log" | tail -1)"
  cov="$(grep -o 'cov: [0-9]*' "$log" | tail -1)"
  found="$(ls "$build/findings" | grep -c "^$target-" || true)"
  printf '%-11s %10s executions, %6s per second, %s, %s findings\n' "$target" "${execs:-?}" "${speed:-?}" \
    "${cov:-cov: ?}" "$found"
done
if ls "$build/findings" | grep -q .; then
  echo "Findings: see build/fuzz/*.log and the inputs in build/fuzz/findings."
  exit 1
fi
exit "$status"
