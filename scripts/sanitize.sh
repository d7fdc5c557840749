#!/usr/bin/env bash
# The tests built with sanitizers; any report fails the run. The test
# command runs both passes (SANITIZERS=0 skips them); by hand:
#   scripts/sanitize.sh [address | thread]
# address: the game and every test with AddressSanitizer and
#   UndefinedBehaviorSanitizer (in build-asan/), and the whole suite run,
#   end-to-end tests included.
# thread: the tests that run the game loop, and so start the two animation
#   threads, with ThreadSanitizer (in build-tsan/: only those tests and what
#   they need), and those tests run.
# Both leave the benchmarks out and compile at -O1 with line tables only,
# which is enough for the reports' stacks and much quicker to build.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh test

passes=("$@")
if ((${#passes[@]} == 0)); then
  passes=(address thread)
fi

export QT_QPA_PLATFORM="${QT_QPA_PLATFORM:-offscreen}"
export XDG_RUNTIME_DIR="${XDG_RUNTIME_DIR:-$(mktemp -d)}"
chmod 700 "$XDG_RUNTIME_DIR"

# configure <build folder> <sanitizer flags>
configure() {
  cmake -S . -B "$1" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O1 -g1 -DNDEBUG" \
    -DCMAKE_CXX_FLAGS="$2 -fno-omit-frame-pointer" \
    -DCMAKE_EXE_LINKER_FLAGS="$2" -DCMAKE_SHARED_LINKER_FLAGS="$2" \
    -DGLOUTO_BENCHMARKS=OFF
}

address() {
  configure build-asan "-fsanitize=address,undefined -fno-sanitize-recover=undefined"
  cmake --build build-asan -j"$(nproc)"
  # Leaks are reported too, except those of libraries the game does not own
  # (fonts, the X and sound libraries keep caches for the life of the process).
  LSAN_OPTIONS="suppressions=$PWD/scripts/lsan.supp:print_suppressions=0" \
  ASAN_OPTIONS="detect_leaks=1:abort_on_error=1" \
  UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1" \
    ctest --test-dir build-asan --output-on-failure -j2
}

# The tests whose windows play, so the game loop starts and stops the mouth
# and ghost threads (MainWindow::follow_phase()): each of them reaches
# AnimationThread::run() (checked with a breakpoint under gdb).
thread_tests=(
  test_main_window test_game_window test_pause test_screen test_settings
  test_game_sounds test_level_editor test_level_chooser test_options_dialog test_help_and_links
)

thread() {
  configure build-tsan "-fsanitize=thread"
  # The picture and sound generators run during the build, checked too.
  export TSAN_OPTIONS="suppressions=$PWD/scripts/tsan.supp:halt_on_error=1:second_deadlock_stack=1"
  cmake --build build-tsan -j"$(nproc)" --target "${thread_tests[@]}" glouto_languages
  local pattern
  pattern="^($(IFS='|'; echo "${thread_tests[*]}"))\$"
  # A report stops the test at once (exit code 66) with both stacks printed.
  ctest --test-dir build-tsan --output-on-failure -j2 --no-tests=error -R "$pattern"
}

for pass in "${passes[@]}"; do
  case "$pass" in
    address | thread) "$pass" ;;
    *) echo "usage: $0 [address | thread]" >&2; exit 2 ;;
  esac
done
