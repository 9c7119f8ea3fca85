#pragma once
// A long fight on the small test level, driven by the fixture's clock: the hero is kept alive, the boss
// fights on, and the largest size of the boss's pool and the most of its objects out at once are kept.
#include <algorithm>
#include <cstdio>
#include <string>

#include "BossFixture.h"
#include "core/pool/ObjectPooler.h"

namespace enemy_test {

struct SoakFigures {
    size_t poolCopies = 0;  // objects the pool held after its first frame
    size_t largestPool = 0; // the most it ever held
    int mostOut = 0;        // the most of its objects active at once
};

inline int ActiveIn(const game::ObjectPooler& pool) {
    int n = 0;
    for (const auto& h : pool.pooledObjects)
        if (eng::GameObject* go = h.Get(); go && go->activeSelf()) ++n;
    return n;
}

class BossSoakFixture : public BossFixture {
protected:
    // Frames of a thirtieth of a second: ten minutes of fight stay quick to run.
    BossSoakFixture() : BossFixture(1.0 / 30.0) {}

    // Runs `seconds` of game time; `eachSecond(s)` may steer the fight (phases, the hero's place).
    template <class F> SoakFigures SoakFight(BossBase& boss, int seconds, F eachSecond) {
        game::ObjectPooler& pool = *boss.objectPooler.Get();
        SoakFigures out{pool.pooledObjects.size(), pool.pooledObjects.size(), 0};
        const int perSecond = static_cast<int>(1.0 / frameStep + 0.5);
        for (int s = 0; s < seconds && handle.Get(); ++s) {
            eachSecond(s);
            stats->Heal(stats->MaxHP());
            for (int i = 0; i < perSecond; ++i) {
                engine.RunFrame();
                out.largestPool = std::max(out.largestPool, pool.pooledObjects.size());
                out.mostOut = std::max(out.mostOut, ActiveIn(pool));
            }
        }
        std::printf("[ soak ] %s: %d s of fight, pool of %zu, largest %zu, at most %d out at once\n",
                    boss.gameObject().name().c_str(), seconds, out.poolCopies, out.largestPool, out.mostOut);
        return out;
    }
};

} // namespace enemy_test
