#!/usr/bin/env bash
# Plays the real game as a player would: start screen, F2, the banner, the
# glouto moving and eating, Return to pause and resume, F10 asking whether
# to end, Ctrl+Q quitting and the window size written to data/conf.inf.
# The game played is recorded and replayed without a window: the headless
# game must pass through the same states to the same score.
#   e2e_game.sh <application folder> <glouto-data tool> <glouto-headless tool>
set -euo pipefail

app_source=$1
glouto_data=$2
glouto_headless=$3
for tool in Xvfb xdotool import compare xwininfo xdpyinfo; do
  command -v "$tool" >/dev/null || { echo "missing $tool (scripts/deps.sh test installs it)"; exit 1; }
done

work=$(mktemp -d)
cleanup() {
  [[ -n "${game_pid:-}" ]] && kill "$game_pid" 2>/dev/null || true
  [[ -n "${xvfb_pid:-}" ]] && kill "$xvfb_pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

cp -r "$app_source" "$work/app"
rm -f "$work/app/data/conf.inf"
# Beginner: four ghosts that notice the glouto only from two cells away.
printf 'EN\r\n0\r\n4\r\n1' | "$glouto_data" encode --key 71 >"$work/app/data/inf002"
shots=$work/shots
mkdir -p "$shots"

source "$(dirname "$0")/xvfb.sh"
start_xvfb || { echo "FAIL: no X server could be started"; cat "$work/xvfb.log"; exit 1; }
export DISPLAY=$display

export XDG_RUNTIME_DIR=$work/runtime XDG_DATA_HOME=$work/xdg-data SDL_AUDIODRIVER=dummy QT_QPA_PLATFORM=xcb
mkdir -m 700 "$XDG_RUNTIME_DIR"
(cd / && GLOUTO_RECORD_REPLAY=$work/game.replay exec "$work/app/glouto") >"$work/game.log" 2>&1 &
game_pid=$!

fail() { echo "FAIL: $*"; cat "$work/game.log"; exit 1; }
step() { echo "-- $*"; }

win=""
for _ in $(seq 300); do  # up to 30 s on a busy machine
  win=$(xdotool search --onlyvisible --name "^Glouto 2005$" 2>/dev/null | head -1 || true)
  [[ -n "$win" ]] && break
  sleep 0.1
done
[[ -n "$win" ]] || fail "the game window never appeared"
sleep 1

eval "$(xwininfo -id "$win" | awk '/Absolute upper-left X/{print "wx="$4} /Absolute upper-left Y/{print "wy="$4} /Width/{print "ww="$2} /Height/{print "wh="$2}')"
shot() { import -window root -crop "${ww}x${wh}+${wx}+${wy}" +repage "$shots/$1.png"; }
# Pixels that differ between two shots, over an optional region WxH+X+Y.
diff_px() {
  local a=$shots/$1.png b=$shots/$2.png
  if [[ -n "${3:-}" ]]; then
    convert "$a" -crop "$3" +repage "$shots/a.png"; convert "$b" -crop "$3" +repage "$shots/b.png"
    a=$shots/a.png; b=$shots/b.png
  fi
  compare -metric AE "$a" "$b" null: 2>&1 | cut -d' ' -f1 || true
}
colours() { convert "$shots/$1.png" -format %k info:; }
key() { xdotool windowfocus --sync "$win" 2>/dev/null || true; xdotool key "$@"; }

step "start screen"
shot intro
(( $(colours intro) > 50 )) || fail "the start screen is nearly empty ($(colours intro) colours)"

step "F2 starts level 1 with its banner"
key F2
sleep 1
shot banner1
sleep 1
shot banner2
(( $(diff_px intro banner1) > 20000 )) || fail "F2 did not change the screen"
# Nothing moves during the banner.
(( $(diff_px banner1 banner2 "${ww}x$((wh - 150))+0+150") < 3000 )) || fail "figures moved during the banner"

step "after the banner the glouto moves and eats"
sleep 3.5
shot play1
sleep 1.5
shot play2
status_bar="${ww}x120+0+0"
(( $(diff_px play1 play2 "$status_bar") > 30 )) || fail "the score did not change while playing"
(( $(diff_px play1 play2) > 300 )) || fail "nothing moved while playing"

step "Return pauses and resumes"
centre="300x70+$((ww / 2 - 150))+$((wh / 2 - 10))"
key Return
sleep 0.6
shot pause1
sleep 1.2
shot pause2
(( $(diff_px play2 pause1 "$centre") > 2000 )) || fail "no pause panel"
(( $(diff_px pause1 pause2 "$status_bar") == 0 )) || fail "the score changed while paused"
key Return
sleep 1.2
shot resumed
(( $(diff_px pause2 resumed "$centre") > 2000 )) || fail "the pause panel did not go away"
sleep 1
shot resumed2
(( $(diff_px resumed resumed2 "$status_bar") > 30 )) || fail "the game did not resume"

step "F10 asks whether to end the game"
key F10
box=""
for _ in $(seq 100); do  # up to 10 s on a busy machine
  box=$(xdotool search --onlyvisible --name "." 2>/dev/null | grep -v "^$win$" | head -1 || true)
  [[ -n "$box" ]] && break
  sleep 0.1
done
boxes=$(xdotool search --onlyvisible --name "." 2>/dev/null | wc -l)
[[ -n "$box" ]] || fail "no question box ($boxes visible windows)"
xdotool windowfocus --sync "$box" 2>/dev/null || true
xdotool key Escape
sleep 1
[[ -z "$(xdotool search --onlyvisible --name "." 2>/dev/null | grep -v "^$win$" || true)" ]] || fail "the question box stayed open"
# The glouto has run to the end of its row by now: send it down the side.
key Down
# On a busy machine the box may take a while to hand the game back: look for
# movement for up to 10 s.
went_on=""
for _ in $(seq 8); do
  shot after_box1
  sleep 1.2
  shot after_box2
  if (( $(diff_px after_box1 after_box2) > 300 )); then went_on=1; break; fi
done
[[ -n "$went_on" ]] || fail "the game did not go on after the answer"

step "Ctrl+Q quits and the window size is written"
key ctrl+q
for _ in $(seq 50); do kill -0 "$game_pid" 2>/dev/null || break; sleep 0.1; done
if kill -0 "$game_pid" 2>/dev/null; then fail "the game did not quit"; fi
wait "$game_pid" || true
game_pid=""
[[ -f "$work/app/data/conf.inf" ]] || fail "no data/conf.inf"
conf=$("$glouto_data" decode --key 58 <"$work/app/data/conf.inf" | tr '\r' '\n' | grep -v '^$')
echo "conf.inf: $(echo "$conf" | tr '\n' ' ')"
[[ $(echo "$conf" | wc -l) -eq 2 ]] || fail "conf.inf does not hold two lines"
[[ $(echo "$conf" | sed -n 1p) =~ ^([0-9]+|100%)$ && $(echo "$conf" | sed -n 2p) =~ ^[0-9]+$ ]] || fail "conf.inf is not a window size"

step "the recorded game replays without a window to the same states and score"
[[ -s "$work/game.replay" ]] || fail "no replay was recorded"
inputs=$(grep -c '^input ' "$work/game.replay" || true)
(( inputs >= 4 )) || fail "the replay holds $inputs commands (Down, Return twice and more expected)"
tail -1 "$work/game.replay"
"$glouto_headless" --replay "$work/game.replay" || fail "the replay did not reach the recorded game"
