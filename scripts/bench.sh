#!/usr/bin/env bash
# Builds Release (no sanitizers) in build/bench, runs every benchmark program of bench/, then prints the
# frame figures of play beside their targets. Not part of scripts/test.sh: timings depend on the machine.
#   scripts/bench.sh             everything
#   BENCH_NO_BUILD=1 scripts/bench.sh   reuse the last build
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
BUILD="${BENCH_BUILD_DIR:-$ROOT/build/bench}"
JOBS="${BENCH_JOBS:-3}"
OUT="$(mktemp -d)"
trap 'rm -rf "$OUT"; [[ -n "${XVFB_PID:-}" ]] && kill "$XVFB_PID" 2>/dev/null || true' EXIT

LAUNCHER=()
command -v ccache >/dev/null && LAUNCHER=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
if [[ -z "${BENCH_NO_BUILD:-}" ]]; then
  cmake -S "$ROOT" -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=Release -DGAME_SANITIZE=OFF "${LAUNCHER[@]}" >/dev/null
  targets=(shooter)
  for src in "$ROOT"/bench/*.cpp; do targets+=("$(basename "$src" .cpp)"); done
  cmake --build "$BUILD" -j "$JOBS" --target "${targets[@]}"
fi

export SDL_AUDIODRIVER="${SDL_AUDIODRIVER:-dummy}"
for src in "$ROOT"/bench/*.cpp; do
  name="$(basename "$src" .cpp)"
  echo "== $name"
  "$BUILD/bench/$name" --benchmark_out="$OUT/$name.json" --benchmark_out_format=json
done

# Start-up to the first drawn frame: a one-frame run in a window on a virtual display already up.
startup_ms=""
if command -v Xvfb >/dev/null; then
  display=":$((90 + RANDOM % 100))"
  Xvfb "$display" -screen 0 1280x720x24 >/dev/null 2>&1 &
  XVFB_PID=$!
  sleep 1
  best=""
  for _ in 1 2 3; do
    data="$(mktemp -d "$OUT/window-XXXXXX")"
    start=$(date +%s%N)
    DISPLAY="$display" "$BUILD/shooter" --frames 1 --offline --data-dir "$data" >/dev/null 2>&1 || true
    ms=$(( ($(date +%s%N) - start) / 1000000 ))
    if [[ -z "$best" || $ms -lt $best ]]; then best=$ms; fi
  done
  startup_ms="$best"
fi

python3 - "$OUT/bench_play.json" "$startup_ms" <<'EOF'
import json, sys
path, startup = sys.argv[1], sys.argv[2]
runs = {}
try:
    for b in json.load(open(path))["benchmarks"]:
        runs[b["name"]] = b
except (OSError, ValueError, KeyError) as e:
    print(f"no frame figures ({e})")
heavy = runs.get("BM_HeaviestLevel/iterations:1", {})
boss = runs.get("BM_HeaviestBossLevel/iterations:1", {})
def worst(key):
    values = [r[key] for r in (heavy, boss) if key in r]
    return max(values) if values else None
rows = [
    (f"steady frame, {heavy.get('label', 'heaviest level')}", heavy.get("steady_ms"), "ms", 0.1),
    ("worst frame of play (both levels)", worst("worst_ms"), "ms", 1.0),
    ("heap allocations per steady frame (median)", worst("allocs_median"), "", 0),
    ("heap allocations per frame of play (mean)", worst("allocs_mean"), "", 0),
    ("first frames of play (load to play)", worst("first_ms"), "ms", 20.0),
    ("start-up to the first drawn frame (window)", float(startup) if startup else None, "ms", 250.0),
]
print()
print(f"{'figure':<48} {'measured':>12} {'target':>10}  ")
for name, value, unit, target in rows:
    if value is None:
        print(f"{name:<48} {'n/a':>12}")
        continue
    shown = f"{value:.3f} {unit}" if unit else f"{value:.1f}"
    met = value <= target if target == 0 else value < target
    verdict = "ok" if met else "OVER"
    print(f"{name:<48} {shown:>12} {('<= ' if target == 0 else '< ') + f'{target:g} {unit}'.strip():>10}  {verdict}")
EOF
