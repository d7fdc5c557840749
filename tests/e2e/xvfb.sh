# Sourced by the end-to-end scripts and bench/kill_trials.sh.
#
# start_xvfb starts an X server of the script's own on a display number
# Xvfb itself finds free (-displayfd), so two scripts never share one, even
# while another one's server is still shutting down; it waits until the
# server answers, then sets DISPLAY, display and xvfb_pid. Needs $work (a
# private folder).
start_xvfb() {
  local number_file=$work/xvfb.display n=""
  : >"$number_file"
  Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp -noreset \
    3>"$number_file" >"$work/xvfb.log" 2>&1 &
  xvfb_pid=$!
  for _ in $(seq 300); do
    n=$(head -1 "$number_file" 2>/dev/null || true)
    [[ -n "$n" ]] && break
    kill -0 "$xvfb_pid" 2>/dev/null || return 1
    sleep 0.1
  done
  [[ -n "$n" ]] || return 1
  for _ in $(seq 100); do
    if DISPLAY=":$n" xdpyinfo >/dev/null 2>&1; then
      display=":$n"
      export DISPLAY=$display
      return 0
    fi
    sleep 0.1
  done
  return 1
}

# The first visible window whose name matches PATTERN (waiting up to 30 s,
# for a busy machine), or nothing.
find_window() {
  local w=""
  for _ in $(seq 300); do  # up to 30 s on a busy machine
    w=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -1 || true)
    [[ -n "$w" ]] && break
    sleep 0.1
  done
  echo "$w"
}
