#!/usr/bin/env bash
# Builds the game with sanitizers, runs every test, then runs the game for 120 frames in a real window
# under a virtual X display. Installs what is missing first. Exits non-zero on any failure.
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
BUILD="${BUILD_DIR:-$ROOT/build/test}"

"$ROOT/scripts/deps.sh" --window

cmake -S "$ROOT" -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DGAME_SANITIZE=ON -DGAME_WERROR=ON
cmake --build "$BUILD" -j "$(nproc)"
LINT_JOBS="$(nproc)" LINT_CACHE_DIR="$BUILD/lint" "$ROOT/scripts/lint.sh"

export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1}"
export SDL_AUDIODRIVER="${SDL_AUDIODRIVER:-dummy}"
ctest --test-dir "$BUILD" --output-on-failure -j "$(nproc)"

# The game in its window: leak checks stay on headless runs only (the GL driver leaks at exit).
DATA_DIR="$(mktemp -d)"
trap 'rm -rf "$DATA_DIR"' EXIT
ASAN_OPTIONS=detect_leaks=0 xvfb-run -a -s "-screen 0 1280x720x24" \
  "$BUILD/shooter" --frames 120 --data-dir "$DATA_DIR/window"
"$BUILD/shooter" --headless --frames 600 --data-dir "$DATA_DIR/headless"
# The modelled player wins the last level of every map on each difficulty (a lost one fails the run).
python3 "$ROOT/scripts/balance.py" --shooter "$BUILD/shooter" --sample --difficulties normal,hard,hell \
  --jobs "$(nproc)" --out "$BUILD/balance.md"
# A sample of the soak (the first level of each map, hero 0, Normal). The fuzzers need a clang build of
# their own, which does not fit the run's time: `scripts/fuzz.sh SECONDS` runs them (see the README).
SOAK_NO_BUILD=1 BUILD_DIR="$BUILD" "$ROOT/scripts/soak.sh" --sample --jobs "$(nproc)"
echo "All tests passed."
