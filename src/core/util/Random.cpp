/*
 * Draws integers through the engine's generator and scales one such draw into a float.
 */
#include "core/util/Random.h"

#include "engine/core/Random.h"

namespace game::Random {

int Range(int minInclusive, int maxExclusive) { return eng::Random::Range(minInclusive, maxExclusive); }

float Range(float a, float b) {
    constexpr int kSteps = 1 << 20;
    // The draw excludes its upper bound, so the + 1 is what makes the last step, at b, reachable.
    return a + (b - a) * static_cast<float>(Range(0, kSteps + 1)) / static_cast<float>(kSteps);
}

} // namespace game::Random
