#!/usr/bin/env bash
# Plays an installed (or unpacked) game as a player would, from its
# read-only files: an unprivileged user (nobody when this runs as root)
# changes the language in the options dialog; the option must be kept in
# that user's ~/.local/share/glouto and be in force at the next start, and
# the game must register nothing in the home.
#   play_installed.sh <the game's executable> <glouto-data tool>
set -euo pipefail

game=$1
glouto_data=$2
for tool in Xvfb xdotool xdpyinfo setpriv; do
  command -v "$tool" >/dev/null || { echo "missing $tool"; exit 1; }
done

work=$(mktemp -d)
cleanup() {
  [[ -n "${game_pid:-}" ]] && kill "$game_pid" 2>/dev/null || true
  [[ -n "${xvfb_pid:-}" ]] && kill "$xvfb_pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
fail() { echo "FAIL: $*"; [[ -f "$work/game.log" ]] && cat "$work/game.log"; exit 1; }
step() { echo "-- $*"; }

# The player: nobody when this runs as root (root may write anywhere),
# this user otherwise.
chmod 755 "$work"
home=$work/home
mkdir -p "$home" "$work/runtime"
chmod 700 "$work/runtime"
as_player=()
if [[ $(id -u) -eq 0 ]]; then
  chown nobody "$home" "$work/runtime"
  as_player=(setpriv --reuid=65534 --regid=65534 --clear-groups)
fi

source "$(dirname "$0")/xvfb.sh"
start_xvfb || fail "no X server could be started"
export DISPLAY=$display

play() {
  (cd "$home" && exec "${as_player[@]}" env -i DISPLAY="$DISPLAY" HOME="$home" LANG=C \
    XDG_RUNTIME_DIR="$work/runtime" SDL_AUDIODRIVER=dummy QT_QPA_PLATFORM=xcb PATH=/usr/bin:/bin \
    "$game" "$@") >"$work/game.log" 2>&1 &
  game_pid=$!
}
quit() {
  xdotool windowfocus --sync "$1" 2>/dev/null || true
  xdotool key ctrl+q
  for _ in $(seq 50); do kill -0 "$game_pid" 2>/dev/null || break; sleep 0.1; done
  kill -0 "$game_pid" 2>/dev/null && fail "the game did not quit"
  game_pid=""
}
own=$home/.local/share/glouto

step "first start: English, the options dialog changes the language"
play
main=$(find_window "^Glouto 2005$")
[[ -n "$main" ]] || fail "the game window never appeared"
sleep 1
xdotool windowfocus --sync "$main" 2>/dev/null || true
xdotool key F4
options=$(find_window "^Options")
[[ -n "$options" ]] || fail "F4 opened no options dialog in English"
xdotool windowfocus --sync "$options" 2>/dev/null || true
xdotool key Down   # english -> deutsch
sleep 0.3
xdotool key Return # save
sleep 1
language=$("$glouto_data" decode --key 71 <"$own/inf002" | tr -d '\r' | head -1)
[[ "$language" == "DE" ]] || fail "inf002 in $own holds '$language'"
quit "$main"
[[ -f "$own/conf.inf" ]] || fail "the window size was not kept in $own"
[[ -d "$own/personals levels" ]] || fail "no folder for personal levels"
# No desktop entry or file type of its own in the home: the package has them.
extra=$(cd "$home/.local/share" && find . -mindepth 1 -maxdepth 1 -not -name glouto | head -5)
[[ -z "$extra" ]] || fail "the installed game registered itself in the home: $extra"

step "second start: the option is in force (the editor speaks German)"
play "no such file.niv"
editor=$(find_window "Level-Editor")
[[ -n "$editor" ]] || fail "no German level editor on the second start"
kill "$game_pid" 2>/dev/null || true
wait "$game_pid" 2>/dev/null || true
game_pid=""
echo "PASS"
