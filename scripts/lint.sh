#!/usr/bin/env bash
# Static checks of the game (src/), the platform layer (engine/) and main() (app/) with cppcheck. Exits
# non-zero on any finding that is not a known false positive listed below, so a new finding fails the run.
#
# Checks (cppcheck's groups), and why:
#   error        undefined behaviour, out-of-bounds access, use after free, leaks: always real faults
#   warning      suspicious code: uninitialised members, use of a moved-from value, a null check after
#                a dereference, a member that hides the base's
#   performance  copies a reference would save, slow string searches (the game runs on phones)
#   portability  code whose meaning changes between platforms (the game also targets Android)
# Left out: style (the .clang-format and review cover it) and unusedFunction (components are reached
# through their registration, which cppcheck cannot see).
#
# Takes under two minutes on 6 cores; results are cached in build/lint between runs.
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
CACHE="${LINT_CACHE_DIR:-$ROOT/build/lint}"
JOBS="${LINT_JOBS:-6}"

command -v cppcheck >/dev/null || { echo "lint: cppcheck is not installed (apt-get install cppcheck)" >&2; exit 2; }
mkdir -p "$CACHE"

# Known false positives of cppcheck 2.10, each with its reason.
SUPPRESS=(
  # Coroutines end with co_return or fall off their end; the compiler's -Wreturn-type checks the rest.
  missingReturn
  # Coroutine parameters are taken by value on purpose: a reference would dangle across the first wait.
  passedByValue:src/meta/rewards/GetRewardPopup.cpp
  passedByValue:src/ui/framework/UIManagerOverlays.cpp
  accessMoved:src/ui/framework/UIManagerOverlays.cpp
  # Bounds that start from the first point on both sides.
  duplicateAssignExpression
  # The waits' base is an aggregate, initialised by each wait's constructor.
  uninitDerivedMemberVar:engine/core/Routine.h
  # Returns the component the object now owns, not the moved-from local.
  returnDanglingLifetime:engine/core/GameObject.cpp
  # The iterator is used only on the branch that did not change the list.
  invalidContainer:engine/core/Engine.cpp
  # A lambda returning nullptr is read as an integer.
  CastIntegerToAddressAtReturn:engine/core/SceneLoader.cpp
  # The shifted value is 64 bits wide.
  shiftTooManyBits:engine/net/Sntp.cpp
  # Both branches are lvalues of the back-end type; no temporary is made.
  returnTempReference:engine/render/RenderService.h
  # The body's map is read only when the collider sits on the body's own object, which implies a body.
  nullPointerRedundantCheck:engine/physics/PhysicsWorld.cpp
  # A boss part's own value deliberately hides its base's.
  duplInheritedMember:src/enemies/bosses/*
)
args=()
for s in "${SUPPRESS[@]}"; do args+=("--suppress=$s"); done

cd "$ROOT"
cppcheck --quiet --std=c++20 --language=c++ -j "$JOBS" --max-configs=1 \
  --cppcheck-build-dir="$CACHE" -I src -I . \
  --enable=warning,performance,portability --inline-suppr \
  --suppress=missingIncludeSystem --suppress=missingInclude "${args[@]}" \
  --template='{file}:{line}: {severity} {id}: {message}' \
  --error-exitcode=1 src engine app
echo "lint: no findings"
