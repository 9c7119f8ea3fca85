// The shape every boss fight shares: the phase by hit points, the skill turn by cooldown, the entrance
// that cannot be hit at any frame rate, the death with its events, the walk-out and routines that end
// with their boss.
#include <algorithm>

#include "BossFixture.h"
#include "enemies/bosses/BossHPBar.h"
#include "engine/render/Camera.h"

namespace enemy_test {
namespace {

// PhaseFor needs only three numbers, so it is tested without a level or a boss. Health equal to a
// threshold still belongs to the earlier phase: 500 is Phase1 and 499 is Phase2. Health below
// zero, as after an overkill, counts as the last phase.
TEST(BossPhases, ThresholdsAreStrictFractionsOfMaxHP) {
    struct Case {
        int hp;
        BossPhase phase;
    };
    // maxHP 1001 with 0.5 and 0.3: thresholds 500 and 300 (truncated).
    const Case cases[] = {{1001, BossPhase::Phase1}, {500, BossPhase::Phase1}, {499, BossPhase::Phase2},
                          {300, BossPhase::Phase2},  {299, BossPhase::Phase3}, {-5, BossPhase::Phase3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hp);
        EXPECT_EQ(BossBase::PhaseFor(c.hp, static_cast<int>(0.5f * 1001), static_cast<int>(0.3f * 1001)), c.phase);
    }
}

using BossFightTest = BossFixture;

TEST_F(BossFightTest, EachHitChoosesThePhaseAndItsSkill) {
    BuildLevel();
    BossBase* boss = SpawnBoss(
        "Boss_Golem",
        {{"maxHP", 1001}, {"FirstPhaseThresholdPercentage", 0.5}, {"SecondPhaseThresholdPercentage", 0.3}, {"dmg", 0}});
    ASSERT_NE(boss, nullptr);
    ASSERT_TRUE(AfterEntrance(*boss));
    // One hit and the state expected right after it. The rows build on each other, so changing one
    // damage value shifts the health in every later row.
    struct Hit {
        int damage;
        int hp;
        BossPhase phase;
        const game::Skill* skill;
    };
    // From 1001 the health goes to 500, 499, 300 and 299, which lands on each threshold and then
    // one point below it. The skills are addresses of the boss's own records, so the check is
    // about which record is chosen, not about equal values.
    const Hit hits[] = {{501, 500, BossPhase::Phase1, &boss->FirstSkillData},
                        {1, 499, BossPhase::Phase2, &boss->SecondSkillData},
                        {199, 300, BossPhase::Phase2, &boss->SecondSkillData},
                        {1, 299, BossPhase::Phase3, &boss->ThirdSkillData}};
    for (const Hit& h : hits) {
        SCOPED_TRACE(h.hp);
        // No frame runs between the hits, so the phase and the skill must both be chosen inside
        // TakeDmg.
        boss->TakeDmg(h.damage, 0, false);
        EXPECT_EQ(boss->currentHP, h.hp);
        EXPECT_EQ(boss->currentPhase, h.phase);
        EXPECT_EQ(boss->currentSkill, h.skill);
    }
    // One hit from above the first threshold to below the second goes straight to the third phase.
    BossBase* other = SpawnBoss("Boss_Golem", {{"maxHP", 1000}, {"dmg", 0}}, {7, 0, 0});
    ASSERT_TRUE(AfterEntrance(*other));
    // This leaves 200 of 1000. The phase has to come from the health itself, because moving on one
    // phase per hit would stop at Phase2.
    other->TakeDmg(800, 0, false);
    EXPECT_EQ(other->currentPhase, BossPhase::Phase3);
}

TEST_F(BossFightTest, TheSkillTakesATurnOnlyOnceItsCooldownHasPassed) {
    struct Case {
        const char* prefab;
        int hpShare;      // percent of maxHP to put the boss at
        float cooldown;   // of every skill record
        const char* only; // the one animation every turn plays, or nullptr
    };
    // At half health and below, the golem plays its normal attack even with a cooldown of 0, while
    // the medic and the gunner play "skill2". The last row has a cooldown longer than one turn, so
    // no single animation is expected.
    const Case cases[] = {{"Boss_Golem", 100, 0, "skill1"},    {"Boss_Golem", 100, 1e6f, "attack"},
                          {"Boss_Golem", 50, 0, "attack"},     {"Boss_Golem", 10, 0, "attack"},
                          {"Boss_BlueMedic", 50, 0, "skill2"}, {"Boss_Gunner", 50, 0, "skill2"},
                          {"Boss_Golem", 100, 4, nullptr}};
    BuildLevel();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.prefab) + " " + std::to_string(c.hpShare) + "% cooldown " +
                     std::to_string(c.cooldown));
        // All three skills share this record, so the cooldown under test applies whichever skill
        // the boss's phase selects.
        const eng::Json record = {{"dmg", 0}, {"cooldownTime", c.cooldown}, {"skillRange", 2.0}};
        BossBase* boss = SpawnBoss(
            c.prefab,
            {{"dmg", 0}, {"FirstSkillData", record}, {"SecondSkillData", record}, {"ThirdSkillData", record}});
        ASSERT_NE(boss, nullptr);
        ASSERT_TRUE(AfterEntrance(*boss));
        // SetHP gets there through a real hit of 1 point, which makes the boss choose its phase.
        // Writing the health alone would leave it in the old one. The 100% rows start from maxHP +
        // 1 and end at maxHP.
        SetHP(*boss, boss->maxHP * c.hpShare / 100);
        const std::vector<std::string> turns = Turns(12);
        // Without a minimum, a boss that never attacked would pass the loop below. Twelve seconds
        // leave room for about five turns.
        ASSERT_GE(turns.size(), 3u);
        if (c.only) {
            for (const std::string& t : turns) EXPECT_EQ(t, c.only);
        } else {
            // Turns every ~2.3 s and a 4 s cooldown: skills and normal hits mix.
            EXPECT_NE(std::count(turns.begin(), turns.end(), "skill1"), 0);
            EXPECT_NE(std::count(turns.begin(), turns.end(), "attack"), 0);
            // After a skill the next turn comes about 2.3 s later, inside the 4 s cooldown, so it
            // must be a normal hit. The turn after that, at about 4.6 s, may be a skill again.
            for (size_t i = 1; i < turns.size(); ++i) EXPECT_FALSE(turns[i] == "skill1" && turns[i - 1] == "skill1");
        }
        eng::Engine::Get().DestroyImmediate(&boss->gameObject());
    }
}

// ---------------------------------------------------------------- the entrance at any frame rate

struct EntranceCase {
    int fps;
    float moveSpeed;
};

class BossEntranceTest : public BossFixture, public ::testing::WithParamInterface<EntranceCase> {
protected:
    // The test framework sets the parameter before it builds the fixture, so the frame step can be
    // taken from it here. The 1.0 keeps the division from being done in integers, which would give
    // a step of 0.
    BossEntranceTest() : BossFixture(1.0 / GetParam().fps) {}
};

TEST_P(BossEntranceTest, NoHitLandsUntilTheWalkEndsAndItAlwaysEnds) {
    BuildLevel();
    BossBase* boss = SpawnBoss("Boss_Golem", {{"moveSpeed", GetParam().moveSpeed}, {"dmg", 0}});
    ASSERT_NE(boss, nullptr);
    const float edge = eng::Camera::main()->ViewportToWorldPoint({1, 0, 0}).x;
    // At speed 2.2 this is about 3.4 s and at 40 about 0.38 s. The run below gets one second more,
    // so an entrance that hangs fails soon instead of stalling the test.
    const double walk = 7.0 / GetParam().moveSpeed + 0.2;
    int hits = 0;
    // The condition also does the attacking: each time it is checked and the entrance is still on,
    // it hits the boss once, so the hits cover the entrance at every frame rate.
    const bool ended = RunUntil(
        [&] {
            // This must come before the hit. Otherwise the first hit after the entrance would
            // count, and the full health expected below would be wrong.
            if (!boss->isIntro() && boss->isVulnerable) return true;
            boss->TakeDmg(50, 0, false);
            ++hits;
            EXPECT_FALSE(boss->isVulnerable);
            return false;
        },
        walk + 1);
    ASSERT_TRUE(ended) << "the entrance must end";
    // If the boss could be hit from the start, no blow would have been tried and the full health
    // would prove nothing.
    EXPECT_GT(hits, 0);
    EXPECT_EQ(boss->currentHP, boss->maxHP) << "hits during the entrance are dropped";
    // At speed 40 and 30 frames a second one step is about 1.33 units, far more than the 0.2
    // allowed. The walk must therefore stop at its target instead of overshooting by a step.
    EXPECT_NEAR(boss->transform().position().x, edge - 5, 0.2f + 1e-3f) << "it stops at its walk target";
    Seconds(0.5); // spawn protection long over
    boss->TakeDmg(50, 0, false);
    EXPECT_EQ(boss->currentHP, boss->maxHP - 50);
}

INSTANTIATE_TEST_SUITE_P(FrameRates, BossEntranceTest,
                         ::testing::Values(EntranceCase{30, 2.2f}, EntranceCase{60, 2.2f}, EntranceCase{144, 2.2f},
                                           EntranceCase{30, 40.0f}, EntranceCase{60, 40.0f}, EntranceCase{144, 40.0f}),
                         [](const ::testing::TestParamInfo<EntranceCase>& c) {
                             // Test names may hold only letters, digits and underscores, so the
                             // speed is cut to a whole number, as in "30fps_speed2". Two speeds
                             // with the same whole part at one frame rate would give the same name
                             // twice, which is not allowed.
                             return std::to_string(c.param.fps) + "fps_speed" +
                                 std::to_string(static_cast<int>(c.param.moveSpeed));
                         });

// ---------------------------------------------------------------- death

TEST_F(BossFightTest, DeathPostsTheBossKillThenTheKillThenPlaysItsSoundAndPaysNoGold) {
    BuildLevel();
    ListenForBossKill();
    eng::GameObject* bar = eng::SceneLoader::Instantiate("BossHPBar", nullptr, eng::Vector3{0, 0, 0});
    ASSERT_NE(bar, nullptr);
    BossBase* boss = SpawnBoss("Boss_Golem", {{"dmg", 0}, {"bossDeadSFX", "Lose"}});
    ASSERT_TRUE(AfterEntrance(*boss));
    auto* hpBar = bar->GetComponent<game::BossHPBar>();
    ASSERT_NE(hpBar, nullptr);
    EXPECT_TRUE(bar->activeSelf()) << "the bar is shown once the boss is seen";
    const int gold = Config::GOLD;
    // Cleared just before the fatal hit, so the sounds of the spawn and the entrance are not in
    // the list compared below.
    ClearTrace();
    boss->TakeDmg(boss->maxHP, 0, false);
    // The whole list is compared, so an extra entry fails as much as a wrong order. No frame runs
    // after the hit, so all five entries must be made within that one TakeDmg call.
    const std::vector<std::string> expected = {"sound EnemyTakeDmg", "sound EnemyDie", "event KillBoss",
                                               "event KilledEnemy", "sound Lose"};
    EXPECT_EQ(Traced(""), expected);
    // Removing the component and hiding the bar may wait for the next frames, and gold paid late
    // would show up by then too.
    Frames(2);
    EXPECT_EQ(Config::GOLD, gold);
    EXPECT_FALSE(handle) << "the boss component goes at death";
    EXPECT_FALSE(hpBar->HPBar.Get()->activeSelf()) << "the bar hides though the body still plays its end";
}

struct WalkOutCase {
    const char* name;
    float y; // where the boss dies
};

TEST_F(BossFightTest, TheBodyIsRemovedWhereverItDied) {
    const WalkOutCase cases[] = {{"on the ground", 0}, {"below the view", -20}, {"above the view", 20}};
    BuildLevel();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        for (const char* prefab : {"Boss_Golem", "Boss_BlueMedic"}) { // with a walk-out and without
            SCOPED_TRACE(prefab);
            BossBase* boss = SpawnBoss(prefab, {{"dmg", 0}});
            ASSERT_TRUE(AfterEntrance(*boss));
            // The boss component goes at death while the body stays for its ending, so the body
            // needs a handle of its own.
            eng::Handle<eng::GameObject> corpse(&boss->gameObject());
            // With physics on, the boss could fall or be pushed away from the height it is moved
            // to before it dies there.
            if (auto* rb = boss->rigidbody2D.Get()) rb->SetSimulated(false);
            boss->transform().SetPosition({boss->transform().position().x, c.y, 0});
            boss->TakeDmg(boss->maxHP, 0, false);
            // A walk-out that waits for the body to cross the view could go on forever at y = -20
            // or 20, so the time limit is the real check here.
            EXPECT_TRUE(RunUntil([&] { return !corpse; }, 6)) << "the body leaves and is removed";
        }
    }
}

TEST_F(BossFightTest, ABossDestroyedWhileItsRoutinesWaitEndsThemQuietly) {
    struct Case {
        const char* when;
        double after; // seconds after the spawn
        bool kill;    // killed first, so the dead animation's routine is waiting
    };
    // Each time falls in a different wait of the boss's routines. The times depend on the length
    // of the entrance and of the attacks, so changing those can move a row into another stage
    // without failing the test.
    const Case cases[] = {{"in the entrance's first wait", 0.1, false},
                          {"walking in", 1.5, false},
                          {"in an attack", 6, false},
                          {"in its dead animation", 5, true}};
    BuildLevel();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.when);
        BossBase* boss = SpawnBoss("Boss_Gunner", {{"dmg", 0}}, {3, 0, 0});
        eng::Handle<eng::GameObject> object(&boss->gameObject());
        Seconds(c.after);
        if (c.kill && handle) handle->TakeDmg(handle->maxHP, 0, false);
        // The killed boss gets one frame to begin its dead animation, and the body must still be
        // there afterwards for the removal to interrupt anything.
        Frames(1);
        ASSERT_TRUE(object);
        eng::Destroy(object.Get());
        // Long enough for waits that were pending at the removal to come due. A routine that
        // outlived its boss would then resume and touch an object that is gone.
        Seconds(3);
        EXPECT_FALSE(object);
    }
    // The missing first letter lets the search match both "Error" and "error". It runs once after
    // all the rows, so a failure here does not say which one logged it.
    EXPECT_EQ(Logged("rror"), 0);
}

} // namespace
} // namespace enemy_test
