#!/usr/bin/env bash
# Run by hand (not part of the tests): kills the real game with SIGKILL
# around each kind of write it makes and checks that every file is then
# either its old or its new whole version, never a torn one.
#   bench/kill_trials.sh <application folder> <glouto-data tool> [trials per write]
# Writes: the window size on quit (conf.inf), the options (inf002), the key
# bindings (clavier), the score table's reset (inf003), an editor save
# (a .niv file). For each, one run without a kill gives the new version;
# then each trial restores the old files, drives the game under Xvfb up to
# the key or click that writes, sends it, waits a random 0-19 ms and kills
# the game. Prints, per write, how many trials found the old version, the
# new one, a torn file, and temporary files left beside it (the game
# removes those at its next start).
set -euo pipefail

app_source=$1
glouto_data=$2
trials=${3:-100}
here=$(cd "$(dirname "$0")" && pwd)
for tool in Xvfb xdotool xwininfo xdpyinfo; do
  command -v "$tool" >/dev/null || { echo "missing $tool (scripts/deps.sh test installs it)"; exit 1; }
done

work=$(mktemp -d)
cleanup() {
  [[ -n "${game_pid:-}" ]] && kill -9 "$game_pid" 2>/dev/null || true
  [[ -n "${xvfb_pid:-}" ]] && kill "$xvfb_pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
source "$here/../tests/e2e/xvfb.sh"
start_xvfb || { echo "no X server could be started"; exit 1; }
export XDG_RUNTIME_DIR=$work/runtime XDG_DATA_HOME=$work/xdg SDL_AUDIODRIVER=dummy QT_QPA_PLATFORM=xcb
mkdir -m 700 "$XDG_RUNTIME_DIR"

app=$work/app
cp -r "$app_source" "$app"
data=$app/data
encode() { "$glouto_data" encode --key "$1" "${@:2}"; }

# The old versions.
printf '800\r\n600' | encode 58 >"$work/old.conf.inf"
printf 'EN\r\n0\r\n4\r\n1' | encode 71 >"$work/old.inf002"
{
  printf 'Meilleurs scores - Glouto 2005 - les dix meilleurs de chaque mode\r\nDUPONT;1200\r\n'
  for _ in $(seq 29); do printf -- '-\r\n'; done
} | encode 162 --pack >"$work/old.inf003"
{
  printf 'Niveaux persos - Glouto 2005 - niveaux personnels du joueur\n'
  for _ in $(seq 30); do printf -- '-\n'; done
  for r in $(seq 0 16); do
    for c in $(seq 0 26); do
      if ((r == 0 || r == 16 || c == 0 || c == 26)); then printf 04
      elif ((r == 8 && c == 13)); then printf 03
      else printf 00; fi
    done
    printf '\n'
  done
} | encode 149 >"$work/old.niv"

restore() {
  rm -f "$data"/conf.inf "$data"/inf00? "$data"/clavier "$data"/*.?????? "$work"/a.niv*
  cp "$work/old.conf.inf" "$data/conf.inf"
  cp "$work/old.inf002" "$data/inf002"
  cp "$work/old.inf003" "$data/inf003"
  cp "$work/old.niv" "$work/a.niv"
}

origin() { xwininfo -id "$1" | awk '/Absolute upper-left X/{x=$4} /Absolute upper-left Y/{y=$4} END{print x, y}'; }
focus() { xdotool windowfocus --sync "$1" 2>/dev/null || true; }
start() {
  (cd "$work" && exec "$app/glouto" "$@") >"$work/game.log" 2>&1 &
  game_pid=$!
}
open_game_menu() {
  local main
  main=$(find_window "^Glouto 2005$")
  read -r x y < <(origin "$main")
  xdotool mousemove $((x + 25)) $((y + 9)) click 1
  sleep 0.3
}

# Drives the game up to the write; prints the command that triggers it.
# Called with its output sent to a file (not in a subshell), so the game's
# process id stays known here.
prepare() {
  case $1 in
    quit)
      start
      focus "$(find_window "^Glouto 2005$")"
      echo "xdotool key ctrl+q" ;;
    options)
      start
      focus "$(find_window "^Glouto 2005$")"
      xdotool key F4
      focus "$(find_window "^Options")"
      xdotool key Down
      echo "xdotool key Return" ;;
    keys)
      start
      find_window "^Glouto 2005$" >/dev/null
      open_game_menu
      xdotool key Down Down Down Down Down Return
      focus "$(find_window "^Keys and joystick")"
      xdotool key a Tab Tab Tab Tab Tab Tab Tab Tab
      echo "xdotool key Return" ;;
    scores)
      start
      find_window "^Glouto 2005$" >/dev/null
      open_game_menu
      xdotool key Down Down Down Down Return
      local s
      s=$(find_window "^High scores")
      read -r x y < <(origin "$s")
      xdotool mousemove $((x + 309)) $((y + 326)) click 1
      focus "$(find_window "^Please confirm")"
      echo "xdotool key Return" ;;
    editor)
      start a.niv
      local e
      e=$(find_window "Level editor")
      read -r x y < <(origin "$e")
      xdotool mousemove $((x + 24 + 26 * 3 + 13)) $((y + 85 + 26 * 3 + 13)) click 1
      echo "xdotool mousemove $((x + 454 + 44)) $((y + 44)) click 1" ;;
  esac
}

file_of() {
  case $1 in
    quit) echo "$data/conf.inf" ;;
    options) echo "$data/inf002" ;;
    keys) echo "$data/clavier" ;;
    scores) echo "$data/inf003" ;;
    editor) echo "$work/a.niv" ;;
  esac
}

printf '%-8s %7s %5s %5s %5s %9s\n' write trials old new torn leftovers
for kind in quit options keys scores editor; do
  file=$(file_of "$kind")
  # The new version: the same steps, with time to finish.
  restore
  old_copy=$work/old.$kind
  if [[ -f "$file" ]]; then cp "$file" "$old_copy"; else rm -f "$old_copy"; fi
  prepare "$kind" >"$work/trigger"
  eval "$(cat "$work/trigger")"
  sleep 1.5
  kill -9 "$game_pid" 2>/dev/null || true
  wait "$game_pid" 2>/dev/null || true
  [[ -f "$file" ]] && ! cmp -s "$file" "$old_copy" ||
    { echo "$kind: the reference run did not write a new $file"; cat "$work/game.log"; exit 1; }
  cp "$file" "$work/new.$kind"

  old=0 new=0 torn=0 left=0
  for _ in $(seq "$trials"); do
    restore
    prepare "$kind" >"$work/trigger"
    eval "$(cat "$work/trigger")"
    sleep "0.0$(printf '%02d' $((RANDOM % 20)))"
    kill -9 "$game_pid" 2>/dev/null || true
    wait "$game_pid" 2>/dev/null || true
    game_pid=""
    if [[ ! -e "$file" && ! -e "$old_copy" ]] || cmp -s "$file" "$old_copy"; then
      old=$((old + 1))
    elif cmp -s "$file" "$work/new.$kind"; then
      new=$((new + 1))
    else
      torn=$((torn + 1))
      cp "$file" "$work/torn.$kind.$torn"
    fi
    left=$((left + $(find "$(dirname "$file")" -maxdepth 1 -name "$(basename "$file").??????" | wc -l)))
  done
  printf '%-8s %7d %5d %5d %5d %9d\n' "$kind" "$trials" "$old" "$new" "$torn" "$left"
done
