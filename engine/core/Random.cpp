#include "engine/core/Random.h"

#include "engine/core/Engine.h"

namespace eng {
namespace {

struct RandomService : Engine::Service {
    std::mt19937 generator{Engine::Get().headless() ? Random::kHeadlessSeed : std::random_device{}()};
};

std::mt19937& Generator() {
    if (Engine* engine = Engine::TryGet()) return engine->GetService<RandomService>().generator;
    thread_local std::mt19937 local{std::random_device{}()};
    return local;
}

} // namespace

int Random::Range(int minInclusive, int maxExclusive) {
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
