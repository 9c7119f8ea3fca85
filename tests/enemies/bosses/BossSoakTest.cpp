// Ten minutes of game time of each of the shadow's and the cyborg's fights on the small test level, the
// hero kept on its feet and never firing, through each phase that throws something: every projectile the
// fight takes from its pool comes back, so the pool never grows and, once the boss rests, nothing is left
// out.
#include <functional>

#include "BossSoak.h"
#include "enemies/bosses/cyborg/BossCyborg.h"
#include "enemies/bosses/cyborg/CyborgHand.h"

namespace enemy_test {
namespace {

using BossSoakTest = BossSoakFixture;

TEST_F(BossSoakTest, TenMinutesOfEachFightKeepThePoolsBounded) {
    constexpr int kFight = 600;
    constexpr int kSecondPhaseAt = 300;
    constexpr double kSettle = 10;
    struct Row {
        const char* prefab;
        std::function<void(BossBase&)> secondPhase; // what opens the second half of the fight
    };
    const Row rows[] = {
        // The bursts of waves, then the meteors (the gate's volleys throughout).
        {"Boss_Shadow", [this](BossBase& b) { SetHP(b, b.FirstPhaseThreshold() - 1); }},
        // The bombs and the hands' turns, then (the hands beaten) the rocket rain.
        {"Boss_Cyborg",
         [this](BossBase& b) {
             auto& cyborg = dynamic_cast<game::BossCyborg&>(b);
             for (game::CyborgHand* hand : {cyborg.leftHand.Get(), cyborg.rightHand.Get()})
                 hand->TakeDmg(hand->currentHP + 1, 0, false);
             SetHP(b, b.FirstPhaseThreshold() - 1);
         }},
    };
    BuildLevel();
    for (const Row& row : rows) {
        SCOPED_TRACE(row.prefab);
        MoveHero({0, 0.05f, 0});
        BossBase* boss = SpawnBoss(row.prefab);
        ASSERT_NE(boss, nullptr);
        ASSERT_TRUE(AfterEntrance(*boss));
        Frames(2); // the pool is filled at its first run
        const SoakFigures f = SoakFight(*boss, kFight, [&](int s) {
            if (s == kSecondPhaseAt) row.secondPhase(*boss);
        });
        EXPECT_EQ(boss->currentPhase, BossPhase::Phase2);
        EXPECT_EQ(f.largestPool, f.poolCopies) << "the pool grew";
        EXPECT_GE(f.mostOut, 1) << "the fight used its pool";
        // The boss rests (the hero out of its reach, its gate shut): whatever is out comes back.
        boss->searchRadius = 0;
        if (eng::Transform* gate = boss->transform().Find("ShadowGate")) gate->gameObject().SetActive(false);
        Seconds(kSettle);
        EXPECT_EQ(ActiveIn(*boss->objectPooler.Get()), 0) << "projectiles left out of the pool";
        eng::Engine::Get().DestroyImmediate(&boss->gameObject());
    }
}

} // namespace
} // namespace enemy_test
