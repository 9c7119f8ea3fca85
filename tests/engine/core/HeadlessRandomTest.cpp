// Every random source of a headless engine draws from the engine's one seeded generator, so a fresh
// headless engine always draws the same numbers, whichever source asks.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/tween/TweenManager.h"

namespace {

TEST(HeadlessRandom, EverySourceRepeatsFromAFreshEngine) {
    struct Source {
        const char* name;
        std::function<uint64_t()> draw;
    };
    const Source sources[] = {
        {"ranges", [] { return static_cast<uint64_t>(eng::Random::Range(0, 1 << 30)); }},
        {"shake swings", [] { return static_cast<uint64_t>(eng::TweenManager::Get().random()()); }},
        {"identifiers", [] { return eng::Random::IdBits(); }},
    };
    auto draws = [](const Source& source) {
        eng::Engine engine({.headless = true});
        std::vector<uint64_t> seen;
        for (int i = 0; i < 8; ++i) seen.push_back(source.draw());
        return seen;
    };
    for (const Source& s : sources) {
        SCOPED_TRACE(s.name);
        const std::vector<uint64_t> first = draws(s);
        EXPECT_EQ(first, draws(s));
        EXPECT_NE(first.front(), first.back()) << "still random within a run";
    }
}

} // namespace
