#!/usr/bin/env bash
# The level editor in the real window, as a level designer uses it: the game
# started with a level file given by a relative path, two mouse strokes,
# Ctrl+Z, Ctrl+Y and Ctrl+Z again, the save button, then a test play that
# comes back to the editor; the saved file is decoded and checked cell by
# cell, and data/conf.inf must name the file by its absolute path.
#   e2e_editor.sh <application folder> <glouto-data tool>
set -euo pipefail

app_source=$1
glouto_data=$2
for tool in Xvfb xdotool import xwininfo xdpyinfo xprop; do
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
rm -f "$work/app/data/conf.inf" "$work/app/data/inf001"
printf 'EN\r\n0\r\n4\r\n1' | "$glouto_data" encode --key 71 >"$work/app/data/inf002"

# One level: a wall border, pellets everywhere inside, the ghost house at
# row 8, column 13. Cell (r, c) is "code at r c" below.
level_rows() {
  local r c code
  for r in $(seq 0 16); do
    for c in $(seq 0 26); do
      code=00
      if (( r == 0 || r == 16 || c == 0 || c == 26 )); then code=04; fi
      if (( r == 8 && c == 13 )); then code=03; fi
      for wall in ${walls:-}; do
        [[ $wall == "$r,$c" ]] && code=04
      done
      printf %s "$code"
    done
    printf '\n'
  done
}
mkdir -p "$work/my levels"
{
  printf 'Niveaux persos - Glouto 2005 - niveaux personnels du joueur\n'
  for _ in $(seq 30); do printf -- '-\n'; done
  level_rows
} | "$glouto_data" encode --key 149 >"$work/my levels/a.niv"

source "$(dirname "$0")/xvfb.sh"
start_xvfb || { echo "FAIL: no X server could be started"; cat "$work/xvfb.log"; exit 1; }
export DISPLAY=$display

export XDG_RUNTIME_DIR=$work/runtime XDG_DATA_HOME=$work/xdg-data SDL_AUDIODRIVER=dummy QT_QPA_PLATFORM=xcb
mkdir -m 700 "$XDG_RUNTIME_DIR"
(cd "$work" && exec "$work/app/glouto" "my levels/a.niv") >"$work/game.log" 2>&1 &
game_pid=$!

fail() { echo "FAIL: $*"; cat "$work/game.log"; exit 1; }
step() { echo "-- $*"; }
visible() { [[ -n "$(xdotool search --onlyvisible --name "$1" 2>/dev/null || true)" ]]; }

step "the file on the command line opens in the editor, above the main window"
editor=$(find_window "Level editor")
[[ -n "$editor" ]] || fail "the editor never appeared"
main=$(xdotool search --name "^Glouto 2005$" 2>/dev/null | head -1 || true)
[[ -n "$main" ]] || fail "no main window"
sleep 1
transient=$(xprop -id "$editor" WM_TRANSIENT_FOR | grep -o '0x[0-9a-f]*' || true)
[[ -n "$transient" && $((transient)) -eq $((main)) ]] || fail "the editor is not transient for the main window ($transient vs $main)"

eval "$(xwininfo -id "$editor" | awk '/Absolute upper-left X/{print "ex="$4} /Absolute upper-left Y/{print "ey="$4}')"
# Screen position of the centre of cell (row, column), and of a button.
cell() { echo "$((ex + 24 + 26 * $2 + 13)) $((ey + 85 + 26 * $1 + 13))"; }
focus() { xdotool windowactivate --sync "$editor" 2>/dev/null || xdotool windowfocus --sync "$editor" 2>/dev/null || true; }
click_at() { xdotool mousemove "$1" "$2" sleep 0.1 click 1; }

step "two strokes with the default wall, mirrored both ways"
focus
# Stroke one: a single cell.
xdotool mousemove $(cell 3 3) sleep 0.1 mousedown 1 sleep 0.1 mouseup 1
sleep 0.3
# Stroke two: a drag over three cells.
xdotool mousemove $(cell 5 5) sleep 0.1 mousedown 1 sleep 0.1 \
  mousemove $(cell 5 6) sleep 0.1 mousemove $(cell 5 7) sleep 0.1 mouseup 1
sleep 0.3

step "Ctrl+Z, Ctrl+Y, Ctrl+Z: only the first stroke stays"
focus
xdotool key ctrl+z
sleep 0.3
xdotool key ctrl+y
sleep 0.3
xdotool key ctrl+z
sleep 0.3

step "save"
click_at $((ex + 454 + 44)) $((ey + 32 + 12))
sleep 1
box=$(xdotool search --onlyvisible --name "." 2>/dev/null | grep -v -e "^$editor$" -e "^$main$" | head -1 || true)
[[ -n "$box" ]] || fail "no message after saving"
xdotool windowactivate --sync "$box" 2>/dev/null || true
xdotool key Return
sleep 0.5

walls="3,3 3,23 13,3 13,23"
expected=$(level_rows)
saved=$("$glouto_data" decode --key 149 <"$work/my levels/a.niv" | tr -d '\r' | tail -n 17)
if [[ "$saved" != "$expected" ]]; then
  diff <(echo "$expected") <(echo "$saved") || true
  fail "the saved level is not the first stroke alone"
fi

step "test play: the game plays the grid, and the editor comes back"
focus
click_at $((ex + 608 + 60)) $((ey + 538 + 12))
sleep 1.5
visible "Level editor" && fail "the editor stayed open during the test play"
kill -0 "$game_pid" 2>/dev/null || fail "the game stopped"
xdotool windowactivate --sync "$main" 2>/dev/null || xdotool windowfocus --sync "$main" 2>/dev/null || true
xdotool key F10
sleep 1
box=$(xdotool search --onlyvisible --name "." 2>/dev/null | grep -v -e "^$main$" | head -1 || true)
[[ -n "$box" ]] || fail "F10 asked nothing during the test play"
xdotool windowactivate --sync "$box" 2>/dev/null || true
xdotool key Return
editor=$(find_window "Level editor")
[[ -n "$editor" ]] || fail "the editor did not come back after the test play"

step "closing the editor; data/conf.inf names the file by its absolute path"
xdotool windowactivate --sync "$editor" 2>/dev/null || true
xdotool key Escape
sleep 1
visible "Level editor" && fail "Escape did not close the editor"
conf=$("$glouto_data" decode --key 58 <"$work/app/data/conf.inf" | tr -d '\r' | head -1)
[[ "$conf" == "$work/my levels/a.niv" ]] || fail "conf.inf names '$conf'"
recent=$("$glouto_data" decode --key 203 <"$work/app/data/inf001" | tr -d '\r' | head -1)
[[ "$recent" == "$work/my levels/a.niv" ]] || fail "inf001 starts with '$recent'"
echo "PASS"
