/*
 * Range, value and InitState go through Generator, so a change in the number or order of draws
 * shifts every later result of a headless run. IdBits joins that sequence in headless runs and
 * asks the device otherwise.
 */
#include "engine/core/Random.h"

#include "engine/core/Engine.h"

namespace eng {
namespace {

struct RandomService : Engine::Service {
    std::mt19937 generator{Engine::Get().headless() ? Random::kHeadlessSeed : std::random_device{}()};
};

} // namespace

std::mt19937& Random::Generator() {
    // Without a running engine, each thread draws from its own device-seeded generator.
    if (Engine* engine = Engine::TryGet()) return engine->GetService<RandomService>().generator;
    thread_local std::mt19937 local{std::random_device{}()};
    return local;
}

uint64_t Random::IdBits() {
    if (Engine* engine = Engine::TryGet(); engine && engine->headless()) {
        std::mt19937& generator = Generator();
        // Drawn in its own statement because the operands of | have no fixed order, and the halves
        // must not swap between builds.
        const uint64_t high = generator();
        return high << 32 | generator();
    }
    std::random_device device;
    return static_cast<uint64_t>(device()) << 32 | device();
}

int Random::Range(int minInclusive, int maxExclusive) {
    // Range(3, 4) returns 3 here without advancing the sequence.
    if (maxExclusive - 1 <= minInclusive) return minInclusive;
    std::uniform_int_distribution<int> pick(minInclusive, maxExclusive - 1);
    return pick(Generator());
}

float Random::Range(float minInclusive, float maxInclusive) {
    if (!(maxInclusive > minInclusive)) return minInclusive;
    std::uniform_real_distribution<float> pick(minInclusive, maxInclusive);
    return pick(Generator());
}

void Random::InitState(uint32_t seed) { Generator().seed(seed); }

} // namespace eng
