#!/usr/bin/env bash
# Builds the game (in build/) and starts it. Only what playing needs is
# built: the game with its pictures, sounds, texts and help; the tests and
# benchmarks are left for scripts/test.sh.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh build
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build -j"$(nproc)" --target glouto
exec build/app/glouto "$@"
