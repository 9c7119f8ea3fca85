#include "core/util/Random.h"

#include "engine/core/Random.h"

namespace game::Random {

int Range(int minInclusive, int maxExclusive) { return eng::Random::Range(minInclusive, maxExclusive); }

} // namespace game::Random
