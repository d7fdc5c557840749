#!/usr/bin/env bash
# Start-up time of the real game under Xvfb: from exec to its first frame
# painted and sent to the display (the debug-only GLOUTO_TRACE_START), median
# of RUNS starts (10 by default), beside bench/empty_window, a minimal Qt
# window of the same size timed the same way in the same run.
#   bench/measure_startup.sh <application folder> <empty_window>
set -euo pipefail

app_source=$1
reference=$2
runs=${RUNS:-10}

work=$(mktemp -d)
cleanup() {
  [[ -n "${pid:-}" ]] && kill "$pid" 2>/dev/null || true
  [[ -n "${xvfb_pid:-}" ]] && kill "$xvfb_pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

source "$(dirname "$0")/../tests/e2e/xvfb.sh"
start_xvfb || { echo "no X server could be started"; exit 1; }
export DISPLAY=$display XDG_RUNTIME_DIR=$work/runtime XDG_DATA_HOME=$work/xdg-data SDL_AUDIODRIVER=dummy QT_QPA_PLATFORM=xcb
mkdir -m 700 "$XDG_RUNTIME_DIR"
cp -r "$app_source" "$work/app"

# Milliseconds from exec to the first frame of the program given.
time_start() {
  local trace=$work/first-frame.txt
  rm -f "$trace"
  local t0
  t0=$(date +%s%N)
  GLOUTO_TRACE_START=$trace "$@" >/dev/null 2>&1 &
  pid=$!
  for _ in $(seq 100); do
    [[ -s "$trace" ]] && break
    sleep 0.05
  done
  [[ -s "$trace" ]] || { echo "no first frame from $1"; exit 1; }
  kill "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
  pid=""
  echo $((($(cat "$trace") - t0) / 1000000))
}

median() { sort -n | awk '{ v[NR] = $1 } END { print NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

: >"$work/game.txt"
: >"$work/reference.txt"
# One start of each first, not counted: the libraries reach the page cache.
time_start "$work/app/glouto" >/dev/null
time_start "$reference" >/dev/null
for ((run = 1; run <= runs; run++)); do
  time_start "$work/app/glouto" >>"$work/game.txt"
  time_start "$reference" >>"$work/reference.txt"
done
echo "game: $(tr '\n' ' ' <"$work/game.txt")ms"
echo "reference window: $(tr '\n' ' ' <"$work/reference.txt")ms"
echo "start-up to the first frame, median of $runs: game $(median <"$work/game.txt") ms, minimal Qt window of the same size $(median <"$work/reference.txt") ms"
