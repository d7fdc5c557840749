#!/usr/bin/env bash
# The game and its score server, end to end: glouto-server started as the
# README says (on 127.0.0.1, a free port, a temporary SQLite file), the game
# under Xvfb pointed at it through data/synGame. The player publishes the
# built-in table from the score dialog: the server stores it and the sheet
# page reaches the browser (replaced by GLOUTO_BROWSER_LOG). Then the help
# menu's version check: a newer version (Yes opens the download page), the
# same version (a message, nothing opened), and no server (another message).
#   e2e_server.sh <application folder> <glouto-data tool> <glouto-server>
set -euo pipefail

app_source=$1
glouto_data=$2
server=$3
for tool in Xvfb xdotool import xwininfo xdpyinfo curl; do
  command -v "$tool" >/dev/null || { echo "missing $tool (scripts/deps.sh test installs it)"; exit 1; }
done

work=$(mktemp -d)
server_pid=
cleanup() {
  [[ -n "${game_pid:-}" ]] && kill "$game_pid" 2>/dev/null || true
  [[ -n "$server_pid" ]] && kill "$server_pid" 2>/dev/null || true
  [[ -n "${xvfb_pid:-}" ]] && kill "$xvfb_pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
fail() { echo "FAIL: $*"; cat "$work/game.log" "$work/server.out" 2>/dev/null; exit 1; }
step() { echo "-- $*"; }

# The server on a free port; sets server_pid and host (127.0.0.1:port).
start_server() {
  : >"$work/server.out"
  "$server" --port 0 --bind 127.0.0.1 --database "$work/scores.db" "$@" >"$work/server.out" 2>&1 &
  server_pid=$!
  host=
  for _ in $(seq 100); do
    host=$(sed -n 's|.*listening on http://\([^/]*\)/.*|\1|p' "$work/server.out")
    [[ -n "$host" ]] && return 0
    sleep 0.05
  done
  fail "the server did not start"
}
stop_server() { kill -TERM "$server_pid"; wait "$server_pid" 2>/dev/null || true; server_pid=; }

cp -r "$app_source" "$work/app"
rm -f "$work/app/data/conf.inf"
printf 'EN\r\n0\r\n4\r\n1' | "$glouto_data" encode --key 71 >"$work/app/data/inf002"
# The built-in table: two entries in each mode, one with markup in its name.
{
  printf 'Meilleurs scores\r\n'
  for _ in 0 1 2; do
    printf 'Ann <b>&co\t5000\t05032006\r\nZo\xe9\t300\t06032006\r\n'
    for _ in $(seq 8); do printf -- '-\r\n'; done
  done
} | "$glouto_data" encode --key 162 --pack >"$work/app/data/inf003"

start_server --latest-version 9.0
# What the README tells a player to do.
printf '%s' "$host" | "$glouto_data" encode --key 45 >"$work/app/data/synGame"

source "$(dirname "$0")/xvfb.sh"
start_xvfb || { echo "FAIL: no X server could be started"; cat "$work/xvfb.log"; exit 1; }
export DISPLAY=$display

browser=$work/browser.log
: >"$browser"
export XDG_RUNTIME_DIR=$work/runtime XDG_DATA_HOME=$work/xdg-data SDL_AUDIODRIVER=dummy \
  QT_QPA_PLATFORM=xcb GLOUTO_BROWSER_LOG=$browser TMPDIR=$work
mkdir -m 700 "$XDG_RUNTIME_DIR"
(cd / && exec "$work/app/glouto") >"$work/game.log" 2>&1 &
game_pid=$!

# The first visible window whose name matches, other than the ones given.
find_window() {
  local name=$1 id
  shift
  for _ in $(seq 100); do
    for id in $(xdotool search --onlyvisible --name "$name" 2>/dev/null || true); do
      [[ " $* " == *" $id "* ]] || { echo "$id"; return 0; }
    done
    sleep 0.1
  done
  return 1
}
wait_lines() {  # wait until the browser log has $1 lines
  for _ in $(seq 100); do
    (($(wc -l <"$browser") >= $1)) && return 0
    sleep 0.1
  done
  return 1
}
press_return() { xdotool windowfocus --sync "$1"; xdotool key Return; xdotool keyup Return; }

win=$(find_window "^Glouto 2005$") || fail "the game window never appeared"
sleep 1

step "publish the table from the score dialog"
xdotool mousemove --window "$win" 20 9 click 1      # the Game menu
sleep 0.5
xdotool mousemove --window "$win" 60 143 click 1    # High scores
scores=$(find_window "^High scores$") || fail "the score dialog did not open"
sleep 0.5
xdotool mousemove --window "$scores" 110 360 click 1  # Publish on the web
wait_lines 1 || fail "no page went to the browser"
# The sheet's address on the server, or a local copy of the page.
opened=$(sed -n 1p "$browser")
page=$work/sheet.html
case "$opened" in
  "http://$host/saveScores.php?ns="*)
    curl -s --noproxy 127.0.0.1 -H 'Accept-Language: en' "$opened" >"$page" ;;
  file://*) cp "${opened#file://}" "$page" ;;
  *) fail "the browser got $opened, not the sheet page" ;;
esac
grep -q 'Ann &lt;b&gt;&amp;co' "$page" || fail "the sheet page lacks the escaped name"
grep -q '<script\|<b>' "$page" && fail "a name reached the page unescaped"
id=$(grep -o 'Score sheet [A-Za-z0-9]\{15\}' "$page" | cut -d' ' -f3)
[[ -n "$id" ]] || fail "the page names no sheet"
curl -s --noproxy 127.0.0.1 "http://$host/saveScores.php?ns=$id" | grep -q 'Zoé' \
  || fail "the server does not serve sheet $id"
echo "sheet $id stored and shown"
xdotool mousemove --window "$scores" 310 360 click 1  # Quit
sleep 0.5

# Opens the help menu's version item and returns the window that answers.
check_version() {
  xdotool mousemove --window "$win" 113 9 click 1   # the ? menu
  sleep 0.5
  xdotool mousemove --window "$win" 200 51 click 1  # Check for a new version
  find_window "^Glouto 2005" "$win"
}

step "a newer version: Yes opens the download page"
box=$(check_version) || fail "no answer to the version check"
[[ $(xdotool getwindowname "$box") == "Glouto 2005 9.0"* ]] \
  || fail "the question is titled '$(xdotool getwindowname "$box")'"
press_return "$box"
wait_lines 2 || fail "Yes opened no page"
[[ $(sed -n 2p "$browser") == "http://$host/" ]] || fail "Yes opened $(sed -n 2p "$browser")"

step "the same version: a message, nothing opened"
stop_server
start_server --latest-version 1.1
printf '%s' "$host" | "$glouto_data" encode --key 45 >"$work/app/data/synGame"
box=$(check_version) || fail "no answer to the version check"
[[ $(xdotool getwindowname "$box") == "Glouto 2005" ]] || fail "not a message box"
up_to_date_width=$(xwininfo -id "$box" | awk '/Width/{print $2}')
press_return "$box"
sleep 0.5

step "no server: another message, nothing opened"
stop_server
box=$(check_version) || fail "no answer to the version check"
no_server_width=$(xwininfo -id "$box" | awk '/Width/{print $2}')
press_return "$box"
sleep 0.5
[[ "$up_to_date_width" != "$no_server_width" ]] || fail "the two messages look the same"
(($(wc -l <"$browser") == 2)) || fail "a page was opened: $(cat "$browser")"
kill -0 "$game_pid" || fail "the game ended"
echo "PASS"
