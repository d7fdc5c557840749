#!/usr/bin/env bash
# Runs the server tests against PostgreSQL: a throwaway cluster made with
# initdb in a temporary folder, started on 127.0.0.1 and a free port as an
# unprivileged user, removed afterwards. Exits 77 (skipped) with the reason
# when no cluster can be started here.
#   postgres_test.sh <test_server executable>
set -uo pipefail

test_exe=$1
skip() { echo "SKIPPED: PostgreSQL tests: $*"; exit 77; }

bin=$(ls -d /usr/lib/postgresql/*/bin 2>/dev/null | sort -V | tail -1)
[[ -x "$bin/initdb" && -x "$bin/pg_ctl" ]] || skip "no PostgreSQL server (Debian package postgresql)"

# PostgreSQL refuses to run as root: run it as its own system user then.
as_user=()
if [[ $(id -u) -eq 0 ]]; then
  id postgres >/dev/null 2>&1 || skip "running as root and there is no postgres user"
  as_user=(runuser -u postgres --)
fi

work=$(mktemp -d)
chmod 755 "$work"
data=$work/cluster
started=
cleanup() {
  [[ -n "$started" ]] && "${as_user[@]}" "$bin/pg_ctl" -D "$data" -m immediate -w stop >/dev/null 2>&1
  rm -rf "$work"
}
trap cleanup EXIT
mkdir "$data"
[[ ${#as_user[@]} -gt 0 ]] && chown postgres "$data"

"${as_user[@]}" "$bin/initdb" -D "$data" -U glouto --auth=trust -E UTF8 --locale=C \
  >"$work/initdb.log" 2>&1 || { cat "$work/initdb.log"; skip "initdb failed"; }

# A free port: the first of a random run that nobody answers on.
port=
for _ in $(seq 50); do
  p=$((20000 + RANDOM % 40000))
  if ! (exec 3<>"/dev/tcp/127.0.0.1/$p") 2>/dev/null; then
    port=$p
    break
  fi
done
[[ -n "$port" ]] || skip "no free port found"

"${as_user[@]}" "$bin/pg_ctl" -D "$data" -l "$data/server.log" -w -t 30 \
  -o "-c listen_addresses=127.0.0.1 -p $port -k $data -c fsync=off" start >/dev/null 2>&1 \
  || { cat "$data/server.log" 2>/dev/null; skip "the cluster did not start"; }
started=1

GLOUTO_TEST_POSTGRES="postgresql://glouto@127.0.0.1:$port/postgres" "$test_exe"
