#pragma once
// Random draws of the running engine: one generator per engine, seeded with a fixed value in headless
// runs (so they repeat exactly) and from the device otherwise.
#include <cstdint>
#include <random>

namespace eng {

class Random {
public:
    // A uniform integer from minInclusive to maxExclusive - 1; minInclusive when the range is empty.
    static int Range(int minInclusive, int maxExclusive);
    // A uniform float from minInclusive to maxInclusive.
    static float Range(float minInclusive, float maxInclusive);
    // A uniform float in [0, 1].
    static float value() { return Range(0.0f, 1.0f); }
    // Restarts the running engine's sequence (tests).
    static void InitState(uint32_t seed);
    // The running engine's generator, for draws through the standard distributions; every random draw of
    // the engine and the game comes from it. Main thread only.
    static std::mt19937& Generator();
    // 64 random bits for an identifier: from the engine's sequence in headless runs, so they repeat, and
    // from the device's entropy otherwise, so two installations never share one.
    static uint64_t IdBits();
    static constexpr uint32_t kHeadlessSeed = 20261226u;
};

} // namespace eng
