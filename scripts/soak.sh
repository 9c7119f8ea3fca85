#!/usr/bin/env bash
# Plays every level x every hero x every difficulty headless under the autoplay driver with the sanitizer
# build, several runs at once, and fails on a crash, a sanitizer report, a stall or a damaged profile.
#   scripts/soak.sh [soak.py options]     for example --sample, --levels 0-9, --jobs 6
#   scripts/soak.sh --memory              100,000 frames from the heaviest level, resident size at start and end
#   scripts/soak.sh --kills [N]           the game killed N times (default 50) at random moments of play
# Builds the sanitizer build first (BUILD_DIR, default build/test) unless SOAK_NO_BUILD is set.
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
BUILD="${BUILD_DIR:-$ROOT/build/test}"

if [[ -z "${SOAK_NO_BUILD:-}" ]]; then
  cmake -S "$ROOT" -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DGAME_SANITIZE=ON -DGAME_WERROR=ON >/dev/null
  cmake --build "$BUILD" -j "$(nproc)" --target shooter test_app
fi
if [[ "${1:-}" == "--kills" ]]; then
  export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1}" SDL_AUDIODRIVER="${SDL_AUDIODRIVER:-dummy}"
  SHOOTER_KILL_RUNS="${2:-50}" exec "$BUILD/tests/test_app" --gtest_filter='KillDuringPlayTest.*'
fi
exec python3 "$ROOT/scripts/soak.py" --shooter "$BUILD/shooter" "$@"
