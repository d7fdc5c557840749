#!/usr/bin/env bash
# Measures the game loop of the real game under Xvfb: the game process's CPU
# use, the tick period and the memory it holds, over 20 seconds of play on
# level 1, at the speed
# positions given (default 4 and 8), RUNS times each (default 3; the median
# CPU use is reported, as a shared machine's figures vary from run to run).
#   bench/measure_loop.sh <application folder> <glouto-data tool> [seconds] [positions...]
# The tick times come from the debug-only trace GLOUTO_TRACE_TICKS. Beside
# each run, bench/empty_wakeup (an empty timer at the same period, EMPTY_WAKEUP to
# give its path) shows what waking up that often costs on this machine.
# After each run, bench/repaint_reference (REPAINT_REFERENCE to give its
# path) moves five figures in a bare Qt window at the game's rate of wakes, on
# the same display: what Qt's repaint path alone costs for that screen work.
# KEEP_TRACES names a folder that receives the traces (ticks-<position>.txt).
set -euo pipefail

app_source=$1
glouto_data=$2
seconds=${3:-20}
shift 3 || shift $#
positions=("$@")
((${#positions[@]})) || positions=(4 8)
runs=${RUNS:-3}
empty_wakeup=${EMPTY_WAKEUP:-$(dirname "$glouto_data")/../../bench/empty_wakeup}
repaint_reference=${REPAINT_REFERENCE:-$(dirname "$glouto_data")/../../bench/repaint_reference}

work=$(mktemp -d)
cleanup() {
  [[ -n "${game_pid:-}" ]] && kill "$game_pid" 2>/dev/null || true
  [[ -n "${empty_wakeup_pid:-}" ]] && kill "$empty_wakeup_pid" 2>/dev/null || true
  [[ -n "${xvfb_pid:-}" ]] && kill "$xvfb_pid" 2>/dev/null || true
  [[ -n "${KEEP_TRACES:-}" ]] && cp "$work"/ticks-*.txt "$KEEP_TRACES"/ 2>/dev/null; rm -rf "$work"
}
trap cleanup EXIT

source "$(dirname "$0")/../tests/e2e/xvfb.sh"
start_xvfb || { echo "no X server could be started"; exit 1; }
export DISPLAY=$display XDG_RUNTIME_DIR=$work/runtime XDG_DATA_HOME=$work/xdg-data SDL_AUDIODRIVER=dummy QT_QPA_PLATFORM=xcb
mkdir -m 700 "$XDG_RUNTIME_DIR"
hz=$(getconf CLK_TCK)

cpu_ticks() { awk '{print $14 + $15}' "/proc/$1/stat"; }

median() { sort -n | awk '{ v[NR] = $1 } END { printf "%.2f", NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

for p in "${positions[@]}"; do
  tick_ms=$((14 - p))
  : >"$work/cpu.txt"
  : >"$work/reference.txt"
  : >"$work/repaint.txt"
  : >"$work/rss.txt"
  : >"$work/private.txt"
  for ((run = 1; run <= runs; run++)); do
    rm -rf "$work/app"
    cp -r "$app_source" "$work/app"
    printf 'EN\r\n1\r\n%s\r\n1' "$p" | "$glouto_data" encode --key 71 >"$work/app/data/inf002"
    trace=$work/ticks-$p.txt
    : >"$trace"
    GLOUTO_TRACE_TICKS=$trace "$work/app/glouto" >"$work/game.log" 2>&1 &
    game_pid=$!
    win=$(find_window "^Glouto 2005$")
    [[ -n "$win" ]] || { echo "no game window"; exit 1; }
    sleep 1
    xdotool windowfocus --sync "$win" 2>/dev/null || true
    xdotool key F2
    sleep 2
    start_us=$(($(date +%s%N) / 1000))
    c0=$(cpu_ticks "$game_pid")
    x0=$(cpu_ticks "$xvfb_pid")
    t0=$(date +%s%N)
    if [[ -x "$empty_wakeup" ]]; then
      "$empty_wakeup" "$tick_ms" "$seconds" >"$work/empty_wakeup.txt" &
      empty_wakeup_pid=$!
    fi
    # Keep the glouto moving round level 1 while measuring.
    for ((i = 0; i < seconds; i++)); do
      case $((i % 4)) in 0) k=Right ;; 1) k=Down ;; 2) k=Left ;; 3) k=Up ;; esac
      xdotool key "$k"
      sleep 1
    done
    c1=$(cpu_ticks "$game_pid")
    x1=$(cpu_ticks "$xvfb_pid")
    t1=$(date +%s%N)
    peak_rss_mb=$(awk '/^VmHWM/ { printf "%.1f", $2 / 1024 }' "/proc/$game_pid/status")
    # Private memory: the pages the game wrote (heap, pictures, frame
    # buffers), not those of libraries that only this process happens to map.
    private_mb=$(awk '/^Private_Dirty/ { s += $2 } END { printf "%.1f", s / 1024 }' "/proc/$game_pid/smaps_rollup")
    xdotool key ctrl+q
    wait "$game_pid" || true
    game_pid=""
    if [[ -n "${empty_wakeup_pid:-}" ]]; then
      wait "$empty_wakeup_pid" || true
      empty_wakeup_pid=""
      cat "$work/empty_wakeup.txt" >>"$work/reference.txt"
    fi
    cpu=$(awk -v c="$((c1 - c0))" -v hz="$hz" -v ns="$((t1 - t0))" 'BEGIN { printf "%.2f", 100 * (c / hz) / (ns / 1e9) }')
    cpu_x=$(awk -v c="$((x1 - x0))" -v hz="$hz" -v ns="$((t1 - t0))" 'BEGIN { printf "%.2f", 100 * (c / hz) / (ns / 1e9) }')
    # Wakes inside the measured window (the trace's clock is the monotonic
    # one; keep those after the banner by dropping the first 3 s). Each wake
    # runs a few ticks (its last column); its period is the time since the
    # previous wake, its lateness that period less the ticks the previous
    # wake ran times the tick period. A gap of more than 100 ms is the loop
    # standing still (the glouto caught, the game over): counted apart.
    awk -v d="$tick_ms" '{ t[NR] = $1; k[NR] = ($4 == "" ? 1 : $4) }
      END { for (i = 2; i <= NR; i++) if (t[i] - t[1] >= 3e6)
              printf "%.3f %d\n", (t[i] - t[i-1]) / 1000.0, k[i-1] }' \
      "$trace" >"$work/all_wakes.txt"
    stops=$(awk '$1 > 100' "$work/all_wakes.txt" | wc -l)
    awk '$1 <= 100' "$work/all_wakes.txt" >"$work/periods.txt"
    n=$(awk '{ s += $2 } END { print s + 0 }' "$work/periods.txt")
    wakes=$(wc -l <"$work/periods.txt")
    ((wakes >= 10)) || { echo "too few wakes ($wakes)"; exit 1; }
    # Mean tick period: the time the wakes took over the ticks they ran.
    mean=$(awk '{ s += $1; k += $2 } END { printf "%.3f", s / k }' "$work/periods.txt")
    late_p99=$(awk -v d="$tick_ms" '{ printf "%.3f\n", $1 - $2 * d }' "$work/periods.txt" | sort -n |
      awk -v n="$wakes" 'NR == int(0.99 * n) { printf "%.2f", $1 }')
    deviation=$(awk -v m="$mean" -v d="$tick_ms" 'BEGIN { printf "%.2f", 100 * (m - d) / d }')
    # Frames sent to the screen per second of play (third column of the trace).
    frames=$(awk '{ t[NR] = $1; e[NR] = $3 } END { for (i = 2; i <= NR; i++) if (t[i] - t[1] >= 3e6) { if (!d) d = t[i]; f = t[i]; n += e[i]; if (t[i] - t[i-1] > 1e5) d += t[i] - t[i-1] } if (f > d) printf "%.1f", n / ((f - d) / 1e6) }' "$trace")
    repaint="-"
    if [[ -x "$repaint_reference" ]]; then
      wake_ms=$(awk '{ s += $1 } END { printf "%d", s / NR + 0.5 }' "$work/periods.txt")
      repaint=$("$repaint_reference" "$wake_ms" "$seconds" 5 2>/dev/null)
      echo "$repaint" >>"$work/repaint.txt"
    fi
    echo "$cpu" >>"$work/cpu.txt"
    echo "$peak_rss_mb" >>"$work/rss.txt"
    echo "$private_mb" >>"$work/private.txt"
    echo "  run $run, speed position $p (game_delay $tick_ms ms): $n ticks in $wakes wakes, mean tick period $mean ms ($deviation% off), 99th percentile of wakes late by $late_p99 ms, CPU $cpu% of one core (X server $cpu_x%), $frames frames sent a second, peak resident $peak_rss_mb MB, private (written) $private_mb MB ($stops loop stops left out); Qt repaint reference $repaint%"
  done
  repaint_median="-"
  [[ -s "$work/repaint.txt" ]] && repaint_median=$(median <"$work/repaint.txt")
  echo "speed position $p: median CPU $(median <"$work/cpu.txt")% of one core over $runs runs; an empty timer every $tick_ms ms: median $(median <"$work/reference.txt")%; Qt repaint reference: median $repaint_median%; peak resident $(median <"$work/rss.txt") MB, private (written) $(median <"$work/private.txt") MB"
done
