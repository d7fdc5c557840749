#!/usr/bin/env bash
# Builds the fuzz targets with clang (in build-fuzz/) and runs each one in
# turn from its seed corpus, stopping at the first crash, hang, leak or
# broken property.
#   tests/fuzz/run_fuzz.sh [SECONDS | -runs=N] [TARGET...]
# SECONDS (default 60) bounds each target's run; -runs=N runs N inputs
# each. New inputs go to build-fuzz/corpus/<target>/, failing inputs to
# build-fuzz/artifacts/. Prints executions, seconds and rate per target.
set -euo pipefail
cd "$(dirname "$0")/../.."

bound="${1:-60}"
shift || true
if [[ "$bound" == -runs=* ]]; then
  limit=("$bound")
elif [[ "$bound" =~ ^[0-9]+$ ]]; then
  limit=("-max_total_time=$bound")
else
  echo "usage: $0 [SECONDS | -runs=N] [TARGET...]" >&2
  exit 2
fi

if ! command -v clang++ >/dev/null; then
  echo "clang++ not found: the fuzz targets need Debian's clang package" >&2
  exit 1
fi
cmake -S tests/fuzz -B build-fuzz -DCMAKE_CXX_COMPILER=clang++ >/dev/null
nice -n 5 cmake --build build-fuzz -j2

targets=("$@")
if ((${#targets[@]} == 0)); then
  targets=($(cd tests/fuzz && ls fuzz_*.cpp | sed 's/\.cpp$//'))
fi

# Qt is built without frame pointers, so the fast unwinder records a new
# garbage stack for nearly every allocation made inside Qt: ASan's stack
# store then grows without end (a GB in minutes) and slows each run down
# six-fold. Allocation stacks are left out; rerun a failing input with
# ASAN_OPTIONS= to get them.
export ASAN_OPTIONS="${ASAN_OPTIONS-malloc_context_size=0}"

mkdir -p build-fuzz/artifacts
status=0
for t in "${targets[@]}"; do
  mkdir -p "build-fuzz/corpus/$t"
  log="build-fuzz/$t.log"
  start=$(date +%s.%N)
  # -timeout: one input taking 10 s is a hang; leaks are checked by ASan.
  if ! nice -n 5 "build-fuzz/$t" "${limit[@]}" -timeout=10 -rss_limit_mb=2048 \
      -print_final_stats=1 -artifact_prefix="build-fuzz/artifacts/$t-" \
      "build-fuzz/corpus/$t" "tests/fuzz/corpus/$t" >"$log" 2>&1; then
    echo "FAIL $t: see $log and build-fuzz/artifacts/" >&2
    grep -E "ERROR|property failed|SUMMARY" "$log" | head -5 >&2 || true
    status=1
    continue
  fi
  end=$(date +%s.%N)
  runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log")
  awk -v t="$t" -v n="$runs" -v a="$start" -v b="$end" \
    'BEGIN { s = b - a; printf "%-18s %12d runs %8.1f s %10.0f runs/s\n", t, n, s, n / s }'
done
exit $status
