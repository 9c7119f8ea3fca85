#!/usr/bin/env bash
# Builds the game (Release, build/balance) and writes docs/balance.md from autoplay runs.
#   scripts/balance.sh                       every level on Normal
#   scripts/balance.sh --bosses              the boss levels
#   scripts/balance.sh --difficulties normal,hard,hell --sample
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD=${BUILD:-build/balance}
bash scripts/deps.sh >/dev/null
cmake -S . -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$BUILD" --target shooter
exec python3 scripts/balance.py --shooter "$BUILD/shooter" "$@"
