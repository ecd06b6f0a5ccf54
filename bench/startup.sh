#!/usr/bin/env bash
# Start-up of the program against a bare Qt window with the same font, one Korean label and the
# same four timers, under Xvfb: each program is started RUNS times, the programs taking turns, and
# the medians are printed of the wall time from the start to the window's first paint, of the CPU
# time (user + system) and of the peak memory until then; then the CPU time of IDLE_S seconds of
# idling, the median of IDLE_RUNS starts.
#
# Usage: bench/startup.sh [BUILD_DIR] [NAME=PROGRAM ...]
#   BUILD_DIR (default build/bench) is configured and built with -DTAVRINEL_BUILD_BENCHMARKS=ON;
#   its bare window and program run as "bare" and "tavrinel". Each NAME=PROGRAM adds another
#   program linked with bench/first_paint_probe.cpp to the turns: the tavrinel_startup of an
#   earlier commit, say, built from `git archive COMMIT` with this bench/ folder laid over it.
#   Environment: RUNS (9), IDLE_S (2; 0 leaves out idling), IDLE_RUNS (3), JOBS (4).
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${1:-$here/build/bench}"
[ $# -gt 0 ] && shift
runs="${RUNS:-9}"
idle_s="${IDLE_S:-2}"
idle_runs="${IDLE_RUNS:-3}"

for tool in Xvfb cmake; do
  command -v "$tool" >/dev/null || { echo "startup.sh: $tool is missing (apt-get install xvfb cmake)" >&2; exit 1; }
done

cmake -S "$here" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTAVRINEL_BUILD_BENCHMARKS=ON \
  -DTAVRINEL_BUILD_TESTS=OFF >/dev/null
cmake --build "$build" -j"${JOBS:-4}" --target tavrinel_startup tavrinel_startup_bare >/dev/null

# Each program runs from a folder of its own, with nothing beside it (no saved state to offer).
work="$(mktemp -d)"
xvfb=""
cleanup() {
  [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

names=(bare tavrinel)
programs=("$build/bench/tavrinel_startup_bare" "$build/bench/tavrinel_startup")
for extra in "$@"; do
  names+=("${extra%%=*}")
  programs+=("${extra#*=}")
done
for i in "${!names[@]}"; do
  mkdir -p "$work/${names[$i]}"
  cp "${programs[$i]}" "$work/${names[$i]}/program"
done

# A display of its own, on a free number; tried again if another one took the number first.
display=""
for _ in 1 2 3; do
  : >"$work/display"
  Xvfb -displayfd 3 -screen 0 1920x1080x24 -nolisten tcp >/dev/null 2>&1 3>"$work/display" &
  xvfb=$!
  for _ in $(seq 100); do
    [ -s "$work/display" ] && break
    sleep 0.05
  done
  sleep 0.2
  if [ -s "$work/display" ] && kill -0 "$xvfb" 2>/dev/null; then
    display=":$(head -n1 "$work/display")"
    break
  fi
  kill "$xvfb" 2>/dev/null || true
  xvfb=""
done
[ -n "$display" ] || { echo "startup.sh: Xvfb did not start" >&2; exit 1; }
export DISPLAY="$display"
export QT_QPA_PLATFORM=xcb
export XDG_RUNTIME_DIR="$work/runtime"
mkdir -m 700 "$XDG_RUNTIME_DIR"
unset TAVRINEL_PROBE_IDLE_MS

# One start: prints "wall_ms cpu_ms rss_kb idle_cpu_ms".
start() {
  local program="$1" out t0
  t0="${EPOCHREALTIME/./}"
  out="$("$program")"
  if [[ "$out" != paint_us=* ]]; then
    echo "startup.sh: $program did not report its first paint" >&2
    exit 1
  fi
  awk -v t0="$t0" '{
    for (i = 1; i <= NF; ++i) { split($i, kv, "="); v[kv[1]] = kv[2] }
    printf "%.2f %s %s %s\n", (v["paint_us"] - t0) / 1000, v["cpu_ms"], v["rss_kb"], v["idle_cpu_ms"]
  }' <<<"$out"
}

median() {
  sort -g | awk '{ a[NR] = $1 } END { if (NR % 2) print a[(NR + 1) / 2]; else printf "%.2f\n", (a[NR / 2] + a[NR / 2 + 1]) / 2 }'
}

# A first start of each untimed: the libraries and fonts come from the disk cache in every turn.
for name in "${names[@]}"; do start "$work/$name/program" >/dev/null; done
for ((run = 0; run < runs; ++run)); do
  for name in "${names[@]}"; do start "$work/$name/program" >>"$work/$name/starts"; done
done
if ((idle_s > 0)); then
  for ((run = 0; run < idle_runs; ++run)); do
    for name in "${names[@]}"; do
      TAVRINEL_PROBE_IDLE_MS=$((idle_s * 1000)) start "$work/$name/program" >>"$work/$name/idle"
    done
  done
fi

ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.2f", a / b }'; }
column() { awk -v c="$2" '{ print $c }' "$1" | median; }
bare_wall="$(column "$work/bare/starts" 1)"
bare_cpu="$(column "$work/bare/starts" 2)"
bare_rss="$(column "$work/bare/starts" 3)"
printf "%d starts each, interleaved; medians (x: against bare)\n" "$runs"
printf "%-12s %10s %6s %10s %6s %10s %6s %14s\n" program "wall ms" x "cpu ms" x "peak rss kB" x "idle cpu ms/${idle_s}s"
for name in "${names[@]}"; do
  wall="$(column "$work/$name/starts" 1)"
  cpu="$(column "$work/$name/starts" 2)"
  rss="$(column "$work/$name/starts" 3)"
  idle="-"
  ((idle_s > 0)) && idle="$(column "$work/$name/idle" 4)"
  printf "%-12s %10s %6s %10s %6s %10s %6s %14s\n" "$name" "$wall" "$(ratio "$wall" "$bare_wall")" \
    "$cpu" "$(ratio "$cpu" "$bare_cpu")" "$rss" "$(ratio "$rss" "$bare_rss")" "$idle"
done
