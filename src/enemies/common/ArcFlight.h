#pragma once
// The lobbed flight shared by shells and jumping bosses: x runs toward the landing x so that a whole
// crossing takes 1/speed seconds whatever its span, and y follows the straight line from start to landing
// plus a parabola that peaks `arcHeight` above it at mid-span.
#include "engine/core/Math.h"

namespace game {

// One step of `dt` seconds from `current` on the arc from `start` to `landing`; z stays as it is.
eng::Vector3 ArcFlightStep(eng::Vector3 start, eng::Vector3 landing, eng::Vector3 current, float speed,
                           float arcHeight, float dt);

} // namespace game
