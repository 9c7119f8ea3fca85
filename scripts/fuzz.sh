#!/usr/bin/env bash
# Builds the libFuzzer harnesses of fuzz/ with clang in their own build folder and runs each for SECONDS
# (default 10) over its seed corpus in fuzz/corpus/<name>/. New inputs the fuzzer keeps go to a scratch
# copy, so the committed seeds stay as they are; a crash leaves its input in the build folder's
# fuzz/findings/ and fails the run.
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
BUILD="${FUZZ_BUILD_DIR:-$ROOT/build/fuzz}"
SECONDS_EACH="${1:-10}"
JOBS="${FUZZ_BUILD_JOBS:-$(nproc)}"

cmake -S "$ROOT" -B "$BUILD" -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=None \
  "-DCMAKE_CXX_FLAGS=-O1 -g" -DGAME_SANITIZE=ON -DGAME_FUZZ=ON -DGAME_BUILD_TESTS=OFF -DGAME_BUILD_BENCH=OFF >/dev/null
cmake --build "$BUILD" -j "$JOBS" --target fuzzers

export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}"
FINDINGS="$BUILD/fuzz/findings"
mkdir -p "$FINDINGS"
failed=()
for corpus in "$ROOT"/fuzz/corpus/*/; do
  name="$(basename "$corpus")"
  scratch="$(mktemp -d)"
  cp -r "$corpus"/. "$scratch"/corpus
  echo "fuzz: $name for ${SECONDS_EACH}s"
  # The harnesses' stand-in data folders go under the scratch folder too.
  if ! TMPDIR="$scratch" "$BUILD/fuzz/fuzz_$name" -max_total_time="$SECONDS_EACH" -max_len=65536 -timeout=10 \
      -artifact_prefix="$FINDINGS/$name-" -print_final_stats=0 "$scratch/corpus" >"$BUILD/fuzz/$name.log" 2>&1; then
    tail -n 40 "$BUILD/fuzz/$name.log"
    failed+=("$name")
  fi
  rm -rf "$scratch"
done
if [[ ${#failed[@]} -gt 0 ]]; then
  echo "fuzz: findings in ${failed[*]} (inputs in $FINDINGS)" >&2
  exit 1
fi
echo "fuzz: no findings"
