// The yeti on the small test level: the throw and blow taking turns, the spread's row, the thrown shell
// aimed at the ground (none without ground), shells that miss going back to the pool, the run and sweep
// ending when a wall holds it up (and turning at a wall short of the edge), and a long fight that keeps
// its pool bounded.
#include <algorithm>

#include "BossSoak.h"
#include "enemies/bosses/yeti/BossYeti.h"
#include "enemies/bosses/yeti/YetiBullet.h"
#include "engine/render/Camera.h"

namespace enemy_test {
namespace {

using game::BossYeti;
using game::YetiBullet;
using YetiBossTest = BossFixture;
using YetiSoakTest = BossSoakFixture;

const eng::Json kNoSkills = {{"FirstSkillData", {{"cooldownTime", 1e6}}},
                             {"SecondSkillData", {{"cooldownTime", 1e6}}},
                             {"ThirdSkillData", {{"cooldownTime", 1e6}}}};

std::vector<YetiBullet*> ShellsOut(const game::ObjectPooler& pool) {
    std::vector<YetiBullet*> out;
    for (const auto& h : pool.pooledObjects)
        if (eng::GameObject* go = h.Get(); go && go->activeSelf())
            if (auto* shell = go->GetComponent<YetiBullet>()) out.push_back(shell);
    return out;
}

TEST_F(YetiBossTest, ThrowAndBlowTakeTurnsWhileNoSkillIsReady) {
    BuildLevel();
    auto* yeti = SpawnBoss<BossYeti>("Boss_Yeti", kNoSkills);
    ASSERT_TRUE(AfterEntrance(*yeti));
    const std::vector<std::string> turns = Turns(14);
    ASSERT_GE(turns.size(), 4u);
    EXPECT_EQ(std::vector<std::string>(turns.begin(), turns.begin() + 4),
              (std::vector<std::string>{"attack", "special", "attack", "special"}));
    EXPECT_LT(HeroHP(), stats->MaxHP()) << "the shells and blows land";
}

TEST_F(YetiBossTest, ShellsAreAimedAtTheGroundCarryTheirDamageAndAllGoBack) {
    BuildLevel();
    auto* yeti = SpawnBoss<BossYeti>("Boss_Yeti", kNoSkills);
    ASSERT_TRUE(AfterEntrance(*yeti));
    Seconds(0.5);
    // No turns of its own meanwhile: its wind-up never runs out.
    yeti->attackDelay = 1e6f;
    yeti->delayTimer = 1e6f;
    game::ObjectPooler& pool = *yeti->objectPooler.Get();

    // The spread with the hero left of the yeti: a row 3 apart at height -3, centred on the hero.
    const float h = body->transform().position().x;
    yeti->FirstSkill();
    std::vector<float> xs;
    for (YetiBullet* s : ShellsOut(pool)) {
        xs.push_back(s->target.x - h);
        EXPECT_FLOAT_EQ(s->target.y, -3.0f);
        EXPECT_EQ(s->dmg, yeti->FirstSkillData.dmg);
    }
    std::sort(xs.begin(), xs.end());
    ASSERT_EQ(xs.size(), 5u);
    for (size_t i = 0; i < xs.size(); ++i) EXPECT_NEAR(xs[i], -6.0f + 3.0f * static_cast<float>(i), 1e-3f);
    EXPECT_TRUE(RunUntil([&] { return ShellsOut(pool).empty(); }, 3)) << "every spread shell burst";

    // The throw aims at the ground under the hero's place and carries the designer's shell damage.
    struct Throw {
        eng::Vector3 aim;
        bool thrown;
    };
    for (const Throw t : {Throw{{0, 1, 0}, true}, Throw{{100, 1, 0}, false}}) {
        SCOPED_TRACE(t.aim.x);
        yeti->lockedTarget = t.aim;
        yeti->NormalAttack();
        const std::vector<YetiBullet*> out = ShellsOut(pool);
        ASSERT_EQ(out.size(), t.thrown ? 1u : 0u) << "no ground below: no throw";
        if (!t.thrown) continue;
        EXPECT_EQ(out[0]->dmg, yeti->shellDmg);
        EXPECT_NEAR(out[0]->target.y, 0, 1e-3f);
        EXPECT_TRUE(RunUntil([&] { return ShellsOut(pool).empty(); }, 3));
    }

    // A shell that lands on nothing bursts where it lands.
    eng::GameObject* go = pool.GetPooledObject(BossYeti::kShellTag);
    ASSERT_NE(go, nullptr);
    auto* shell = go->GetComponent<YetiBullet>();
    go->transform().SetPosition({4, 6, 0});
    shell->startPos = go->transform().position();
    shell->target = {8, 7, 0};
    go->SetActive(true);
    EXPECT_TRUE(RunUntil([&] { return !go->activeSelf(); }, 1.0 / shell->speed + 0.1));
    EXPECT_NEAR(go->transform().position().x, 8, 1e-3f);
}

TEST_F(YetiBossTest, ARunHeldUpByAWallEnds) {
    BuildLevel();
    Box("Wall", {3, 3, 0}, {1, 6});
    auto* yeti = SpawnBoss<BossYeti>("Boss_Yeti", {{"SecondSkillData", {{"cooldownTime", 0}, {"skillRange", 30}}},
                                                   {"ThirdSkillData", {{"cooldownTime", 1e6}}}});
    ASSERT_TRUE(AfterEntrance(*yeti));
    SetHP(*yeti, yeti->FirstPhaseThreshold() - 1);
    ASSERT_EQ(yeti->currentPhase, BossPhase::Phase2);
    ASSERT_TRUE(RunUntil([&] { return yeti->Attacking(); }, 4));
    ASSERT_EQ(yeti->bossState->currentAtkAnim.name, "run");
    EXPECT_TRUE(RunUntil([&] { return !yeti->Attacking(); }, 15)) << "the sweep gives up at the wall";
    EXPECT_GT(yeti->transform().position().x, 3) << "it never passed the wall";
}

TEST_F(YetiBossTest, AWallShortOfTheNearEdgeTurnsTheRunThere) {
    BuildLevel();
    // A room's wall at the edge of the view, short of where the run into that side would stop.
    const float right = eng::Camera::main()->ViewportToWorldPoint({1, 0, 0}).x;
    Box("Wall", {right - 1, 3, 0}, {1, 6});
    auto* yeti = SpawnBoss<BossYeti>("Boss_Yeti", {{"SecondSkillData", {{"cooldownTime", 0}, {"skillRange", 30}}},
                                                   {"ThirdSkillData", {{"cooldownTime", 1e6}}}});
    ASSERT_TRUE(AfterEntrance(*yeti));
    SetHP(*yeti, yeti->FirstPhaseThreshold() - 1);
    ASSERT_TRUE(RunUntil([&] { return yeti->Attacking(); }, 4));
    ASSERT_EQ(yeti->bossState->currentAtkAnim.name, "run");
    // From the furthest it got toward the wall to a unit back on its sweep: the pause, and no pushing on.
    float most = yeti->transform().position().x;
    double reached = eng::Time::time();
    ASSERT_TRUE(RunUntil(
        [&] {
            const float x = yeti->transform().position().x;
            if (x > most + 0.01f) {
                most = x;
                reached = eng::Time::time();
            }
            return x < most - 1;
        },
        8));
    EXPECT_LT(eng::Time::time() - reached, BossYeti::kPauseAtCorner + 0.8) << "it turned at the wall";
}

TEST_F(YetiSoakTest, TenMinutesOfFightKeepItsPoolBounded) {
    BuildLevel();
    auto* yeti = SpawnBoss<BossYeti>("Boss_Yeti", {{"maxHP", 100000000},
                                                   {"FirstSkillData", {{"cooldownTime", 3}}},
                                                   {"SecondSkillData", {{"cooldownTime", 3}}}});
    ASSERT_TRUE(AfterEntrance(*yeti));
    // Each minute in the next phase, so the spread, the sweep and the plain turns all run.
    const int shares[] = {100, 50, 20};
    const SoakFigures f = SoakFight(*yeti, 600, [&](int s) {
        if (s % 60 == 0) SetHP(*yeti, yeti->maxHP / 100 * shares[(s / 60) % 3] - 1);
    });
    EXPECT_EQ(f.largestPool, f.poolCopies);
    EXPECT_GE(f.mostOut, 1);
    MoveHero({-55, 0.05f, 0});
    Seconds(12);
    EXPECT_EQ(ActiveIn(*yeti->objectPooler.Get()), 0) << "every shell went back";
}

} // namespace
} // namespace enemy_test
