#!/usr/bin/env bash
# CPU use of the real game under Xvfb while little moves: the start screen
# (10 s), a level's banner (the 4 s after F2) and a paused game (10 s),
# median of RUNS runs (3 by default).
#   bench/measure_idle.sh <application folder> <glouto-data tool>
set -euo pipefail

app_source=$1
glouto_data=$2
runs=${RUNS:-3}

work=$(mktemp -d)
cleanup() {
  [[ -n "${game_pid:-}" ]] && kill "$game_pid" 2>/dev/null || true
  [[ -n "${xvfb_pid:-}" ]] && kill "$xvfb_pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

source "$(dirname "$0")/../tests/e2e/xvfb.sh"
start_xvfb || { echo "no X server could be started"; exit 1; }
export DISPLAY=$display XDG_RUNTIME_DIR=$work/runtime XDG_DATA_HOME=$work/xdg-data SDL_AUDIODRIVER=dummy QT_QPA_PLATFORM=xcb
mkdir -m 700 "$XDG_RUNTIME_DIR"
hz=$(getconf CLK_TCK)
cpu_ticks() { awk '{print $14 + $15}' "/proc/$1/stat"; }
# CPU use of the game, in % of one core, over the given seconds from now.
cpu_over() {
  local c0 t0 c1 t1
  c0=$(cpu_ticks "$game_pid"); t0=$(date +%s%N)
  sleep "$1"
  c1=$(cpu_ticks "$game_pid"); t1=$(date +%s%N)
  awk -v c="$((c1 - c0))" -v hz="$hz" -v ns="$((t1 - t0))" 'BEGIN { printf "%.2f", 100 * (c / hz) / (ns / 1e9) }'
}
median() { sort -n | awk '{ v[NR] = $1 } END { printf "%.2f", NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

: >"$work/intro.txt"; : >"$work/banner.txt"; : >"$work/pause.txt"
for ((run = 1; run <= runs; run++)); do
  rm -rf "$work/app"
  cp -r "$app_source" "$work/app"
  printf 'EN\r\n1\r\n4\r\n1' | "$glouto_data" encode --key 71 >"$work/app/data/inf002"
  "$work/app/glouto" >"$work/game.log" 2>&1 &
  game_pid=$!
  win=$(find_window "^Glouto 2005$") || { echo "no game window"; exit 1; }
  sleep 2
  key() { xdotool windowfocus --sync "$win" 2>/dev/null || true; xdotool key "$@"; }
  intro=$(cpu_over 10)
  key F2
  sleep 0.2
  banner=$(cpu_over 4)
  sleep 1
  key Return
  sleep 0.5
  pause=$(cpu_over 10)
  key ctrl+q
  wait "$game_pid" || true
  game_pid=""
  echo "  run $run: start screen $intro%, banner $banner%, paused $pause% of one core"
  echo "$intro" >>"$work/intro.txt"; echo "$banner" >>"$work/banner.txt"; echo "$pause" >>"$work/pause.txt"
done
echo "median of $runs: start screen $(median <"$work/intro.txt")%, banner $(median <"$work/banner.txt")%, paused $(median <"$work/pause.txt")% of one core"
