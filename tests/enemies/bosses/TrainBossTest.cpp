// The train on the small test level: the charge from the near corner across the view ending in a volley
// (and ending, velocity reset, when a wall holds it up), the jump series of its third phase never driven
// together with a charge, and a long fight that keeps its pool bounded.
#include "BossSoak.h"
#include "enemies/bosses/train/BossTrain.h"
#include "enemies/bosses/train/TrainBullet.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"

namespace enemy_test {
namespace {

using game::BossTrain;
using TrainBossTest = BossFixture;
using TrainSoakTest = BossSoakFixture;

std::vector<game::TrainBullet*> ShellsOut(const game::ObjectPooler& pool) {
    std::vector<game::TrainBullet*> out;
    for (const auto& h : pool.pooledObjects)
        if (eng::GameObject* go = h.Get(); go && go->activeSelf())
            if (auto* shell = go->GetComponent<game::TrainBullet>()) out.push_back(shell);
    return out;
}

TEST_F(TrainBossTest, TheChargeRunsCornerToCornerThenThrowsItsVolley) {
    struct Case {
        const char* what;
        float wallX;      // centre of a wall in the charge's way, in the view's share of its width (0: none)
        bool nearReached; // it gets past the near corner
        bool crosses;     // it gets past the far corner
    };
    BuildLevel();
    const eng::Camera* cam = eng::Camera::main();
    // The near wall's left side stands on the near corner, as a room's wall at the edge of the view can.
    const float cornerShare = 0.9f, midWay = 0.4f;
    const float wallHalf = 0.5f / (cam->ViewportToWorldPoint({1, 0, 0}).x - cam->ViewportToWorldPoint({0, 0, 0}).x);
    const Case cases[] = {{"open", 0, true, true},
                          {"a wall short of the near corner", cornerShare + wallHalf, false, true},
                          {"held up on its way across", midWay, true, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        MoveHero({0, 0.05f, 0});
        stats->Heal(stats->MaxHP());
        eng::GameObject* wall =
            c.wallX > 0 ? Box("Wall", {cam->ViewportToWorldPoint({c.wallX, 0, 0}).x, 3, 0}, {1, 6}) : nullptr;
        const float wallAt = wall ? wall->transform().position().x : 0;
        auto* train = SpawnBoss<BossTrain>("Boss_Train");
        ASSERT_TRUE(AfterEntrance(*train));
        SetHP(*train, train->FirstPhaseThreshold());
        ASSERT_EQ(train->currentPhase, BossPhase::Phase2);
        ASSERT_TRUE(RunUntil([&] { return train->IsFirstSkill(); }, 6)) << "the charge begins";
        const float left = train->bottomLeftCorner.x, right = train->bottomRightCorner.x;
        float most = train->transform().position().x, least = most;
        ASSERT_TRUE(RunUntil(
            [&] {
                most = std::max(most, train->transform().position().x);
                least = std::min(least, train->transform().position().x);
                return !train->IsFirstSkill();
            },
            train->chargeLimit + 0.5));
        if (c.nearReached) EXPECT_GT(most, right) << "it ran to the near corner first";
        else EXPECT_LT(most, right) << "the wall short of the corner turned it";
        if (c.crosses) EXPECT_LT(least, left) << "it charged across";
        else EXPECT_GT(least, wallAt) << "the wall held it up";
        EXPECT_FLOAT_EQ(train->rigidbody2D->velocity().x, 0) << "it stops where the charge ends";
        const float h = body->transform().position().x;
        const std::vector<game::TrainBullet*> shells = ShellsOut(*train->objectPooler.Get());
        EXPECT_EQ(static_cast<int>(shells.size()), train->FirstMagazine);
        for (const game::TrainBullet* s : shells) {
            EXPECT_LE(std::abs(s->targetPos.x - h), train->FirstBulletRecoil + 1e-3f);
            EXPECT_EQ(s->dmg, train->FirstSkillData.dmg);
        }
        EXPECT_TRUE(train->Attacking());
        EXPECT_TRUE(RunUntil([&] { return !train->Attacking(); }, 1)) << "the delayed stop ends the turn";
        EXPECT_TRUE(RunUntil([&] { return ShellsOut(*train->objectPooler.Get()).empty(); }, 3));
        eng::Engine::Get().DestroyImmediate(&train->gameObject());
        if (wall) eng::Engine::Get().DestroyImmediate(wall);
    }
}

TEST_F(TrainBossTest, AJumpSeriesRunsItsTurnsAndNeverWithACharge) {
    BuildLevel();
    auto* train = SpawnBoss<BossTrain>("Boss_Train");
    ASSERT_TRUE(AfterEntrance(*train));
    SetHP(*train, train->SecondPhaseThreshold());
    ASSERT_EQ(train->currentPhase, BossPhase::Phase3);
    ASSERT_TRUE(RunUntil([&] { return train->jumping; }, 6)) << "the phase opens with the jumps";
    int jumps = 0;
    bool was = false, together = false;
    RunUntil(
        [&] {
            if (train->jumping && !was) ++jumps;
            was = train->jumping;
            together = together || (train->jumping && train->IsFirstSkill());
            return jumps == train->SecondLimitTurn && !train->jumping;
        },
        12);
    EXPECT_EQ(jumps, train->SecondLimitTurn);
    EXPECT_EQ(train->secondSkillTurnNum, 0);
    Seconds(8); // the charge's turn comes next
    EXPECT_FALSE(together) << "a jump and a charge never move the train at once";
}

TEST_F(TrainSoakTest, TenMinutesOfFightKeepItsPoolBounded) {
    BuildLevel();
    auto* train = SpawnBoss<BossTrain>("Boss_Train", {{"maxHP", 100000000},
                                                      {"FirstSkillData", {{"cooldownTime", 3}}},
                                                      {"SecondSkillData", {{"cooldownTime", 3}}}});
    ASSERT_TRUE(AfterEntrance(*train));
    const SoakFigures f = SoakFight(*train, 600, [&](int s) {
        if (s == 0) SetHP(*train, train->FirstPhaseThreshold());
        if (s == 300) SetHP(*train, train->SecondPhaseThreshold());
    });
    EXPECT_EQ(f.largestPool, f.poolCopies);
    EXPECT_GE(f.mostOut, 1);
    MoveHero({-55, 0.05f, 0});
    Seconds(15);
    EXPECT_EQ(ActiveIn(*train->objectPooler.Get()), 0) << "every shell and marker went back";
}

} // namespace
} // namespace enemy_test
