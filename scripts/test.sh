#!/usr/bin/env bash
# Builds the game and every test (in build/) and runs them all, headless;
# then, when clang is installed, runs each fuzz target for a short bounded
# time (FUZZ_SECONDS each, 10 by default; 0 skips them), failing on any
# crash, hang, leak or broken property; then runs the whole suite again built
# with AddressSanitizer and UndefinedBehaviorSanitizer, and the tests that
# start the animation threads built with ThreadSanitizer (scripts/sanitize.sh
# address thread), failing on any report. SANITIZERS=0 skips that step.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh test
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build -j"$(nproc)"
export QT_QPA_PLATFORM="${QT_QPA_PLATFORM:-offscreen}"
export XDG_RUNTIME_DIR="${XDG_RUNTIME_DIR:-$(mktemp -d)}"
chmod 700 "$XDG_RUNTIME_DIR"
ctest --test-dir build --output-on-failure -j2
if command -v clang++ >/dev/null && [[ "${FUZZ_SECONDS:-10}" != 0 ]]; then
  tests/fuzz/run_fuzz.sh "${FUZZ_SECONDS:-10}"
fi
if [[ "${SANITIZERS:-1}" != 0 ]]; then
  scripts/sanitize.sh address thread
fi
