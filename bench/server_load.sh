#!/usr/bin/env bash
# Loopback load test of glouto-server with wrk, then a crash test.
#   bench/server_load.sh [build folder] [seconds] [connections]
# 1. Load: the server (SQLite file in a temporary folder, no per-address
#    limit) takes POST /synchro.php from wrk on 127.0.0.1 for the given time
#    (10 s, 32 connections by default): submissions a second, errors, and
#    whether every identifier answered names a stored sheet.
# 2. Crash: the same load, the server killed with SIGKILL halfway; restarted
#    on the same file, every identifier answered before the kill must be there.
# Everything stays on 127.0.0.1 and ends within the given time.
set -euo pipefail

build=${1:-build}
seconds=${2:-10}
connections=${3:-32}
server=$build/server/glouto-server
tool=$build/bench/server_load_tool
command -v wrk >/dev/null || { echo "wrk is missing (Debian package wrk)" >&2; exit 2; }

work=$(mktemp -d)
server_pid=
cleanup() {
  [[ -n "$server_pid" ]] && kill "$server_pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

# Starts the server on a free port; sets server_pid and url.
start_server() {
  : >"$work/server.out"
  "$server" --port 0 --bind 127.0.0.1 --database "$work/scores.db" --max-per-minute 0 \
    >"$work/server.out" 2>&1 &
  server_pid=$!
  for _ in $(seq 100); do
    url=$(sed -n 's|.*listening on \(http://[^ ]*\)/.*|\1|p' "$work/server.out")
    [[ -n "$url" ]] && return 0
    sleep 0.05
  done
  echo "the server did not start" >&2; cat "$work/server.out" >&2; exit 1
}

"$tool" body >"$work/body"
export GLOUTO_BODY=$work/body

echo "== load: $seconds s, $connections connections, 2 wrk threads, $(nproc) cores"
start_server
GLOUTO_ANSWERS=$work/load wrk -t2 -c"$connections" -d"${seconds}s" -s "$(dirname "$0")/server_load.lua" \
  "$url/synchro.php" | tee "$work/wrk.txt"
kill -TERM "$server_pid"; wait "$server_pid" || true; server_pid=
"$tool" check "$work/scores.db" "$work"/load.*

echo "== crash: SIGKILL after $((seconds / 2)) s of load"
rm -f "$work"/scores.db*
start_server
GLOUTO_ANSWERS=$work/crash wrk -t2 -c"$connections" -d"${seconds}s" -s "$(dirname "$0")/server_load.lua" \
  "$url/synchro.php" >"$work/wrk-crash.txt" 2>&1 &
wrk_pid=$!
sleep $((seconds / 2))
kill -KILL "$server_pid"; wait "$server_pid" 2>/dev/null || true; server_pid=
wait "$wrk_pid" || true
grep -E "requests in|Socket errors" "$work/wrk-crash.txt" || true
start_server
"$tool" check "$work/scores.db" "$work"/crash.*
