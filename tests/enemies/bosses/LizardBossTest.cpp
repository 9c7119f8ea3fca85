// The lizard on the small test level: its jump-in along the arc, the skill of each phase at its
// animation's event, the landing effect on the ground below it, the slam's and the fire line's burn on
// the hero, its death counted as a boss kill, and a long fight that keeps its pool bounded.
#include "BossSoak.h"
#include "enemies/bosses/lizard/BossLizard.h"
#include "enemies/bosses/lizard/LizardFireLine.h"
#include "engine/render/Camera.h"

namespace enemy_test {
namespace {

using game::BossLizard;
using LizardBossTest = BossFixture;
using LizardSoakTest = BossSoakFixture;

const eng::Json kNoSkills = {{"FirstSkillData", {{"cooldownTime", 1e6}}},
                             {"SecondSkillData", {{"cooldownTime", 1e6}}},
                             {"ThirdSkillData", {{"cooldownTime", 1e6}}}};

// A lizard that stands where its entrance put it and never attacks on its own.
eng::Json Standing() {
    eng::Json j = kNoSkills;
    j["moveSpeed"] = 0;
    j["attackRange"] = 0;
    return j;
}

eng::GameObject* ActiveFireLine(const game::ObjectPooler& pool) {
    for (const auto& h : pool.pooledObjects)
        if (eng::GameObject* go = h.Get(); go && go->activeSelf() && go->CompareTag(BossLizard::kFireLineTag)) return go;
    return nullptr;
}

TEST_F(LizardBossTest, JumpsInAlongItsArcAndCannotBeHitMeanwhile) {
    BuildLevel();
    auto* lizard = SpawnBoss<BossLizard>("Boss_Lizard", Standing());
    ASSERT_NE(lizard, nullptr);
    Frames(1);
    const eng::Vector3 start = lizard->transform().position();
    const float edge = eng::Camera::main()->ViewportToWorldPoint({1, 0, 0}).x;
    EXPECT_NEAR(start.x, edge + 2, 1e-3f);
    const int hp = lizard->currentHP;
    lizard->TakeDmg(500, 0, false);
    EXPECT_EQ(lizard->currentHP, hp) << "hits do nothing in the entrance";

    float top = start.y;
    double flightStart = -1;
    ASSERT_TRUE(RunUntil(
        [&] {
            const eng::Vector3 p = lizard->transform().position();
            if (flightStart < 0 && p.x < start.x) flightStart = eng::Time::time();
            top = std::max(top, p.y);
            return lizard->isVulnerable;
        },
        3));
    EXPECT_FALSE(lizard->isIntro());
    EXPECT_NEAR(eng::Time::time() - flightStart, 0.5, 0.1) << "the crossing takes half a second at any span";
    EXPECT_NEAR(top - start.y, 4, 0.2f) << "the arc's top stands 4 above the line";
    EXPECT_LE(std::abs(lizard->transform().position().x - (edge - 5)), 0.5f);
    lizard->TakeDmg(500, 0, false);
    EXPECT_EQ(lizard->currentHP, hp - 500);
}

TEST_F(LizardBossTest, EachPhaseTurnsToItsSkillWhenReady) {
    struct Case {
        float hpShare;       // of maxHP
        const char* turn;    // the first attack turn's animation
        bool layFireLine;    // its event lays a fire line
        bool showsLanding;   // its event shows the landing effect
    };
    const Case cases[] = {{1.0f, "skill1", false, true}, {0.5f, "skill2", true, false}, {0.2f, "attack", false, false}};
    BuildLevel();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.turn);
        MoveHero({0, 0.05f, 0});
        auto* lizard = SpawnBoss<BossLizard>("Boss_Lizard", {{"FirstSkillData", {{"cooldownTime", 0}}},
                                                             {"SecondSkillData", {{"cooldownTime", 0}}},
                                                             {"ThirdSkillData", {{"cooldownTime", 0}}}});
        ASSERT_TRUE(AfterEntrance(*lizard));
        SetHP(*lizard, static_cast<int>(c.hpShare * static_cast<float>(lizard->maxHP)) - 1);
        ASSERT_TRUE(RunUntil([&] { return lizard->Attacking(); }, 8));
        EXPECT_EQ(lizard->bossState->currentAtkAnim.name, c.turn);
        const game::ObjectPooler& pool = *lizard->objectPooler.Get();
        bool laid = false, landed = false;
        RunUntil(
            [&] {
                laid = laid || ActiveFireLine(pool);
                landed = landed || lizard->landedFx->activeSelf();
                return !lizard->Attacking();
            },
            8);
        EXPECT_EQ(laid, c.layFireLine);
        EXPECT_EQ(landed, c.showsLanding);
        eng::Engine::Get().DestroyImmediate(&lizard->gameObject());
        stats->Heal(stats->MaxHP());
    }
}

TEST_F(LizardBossTest, TheLandingEffectShowsOnTheGroundBelowNeverOnTheLizard) {
    BuildLevel();
    auto* lizard = SpawnBoss<BossLizard>("Boss_Lizard", Standing());
    ASSERT_TRUE(AfterEntrance(*lizard));
    Seconds(1); // down on the floor
    eng::Vector2 ground;
    ASSERT_TRUE(lizard->GroundBelow(ground));
    EXPECT_NEAR(ground.y, 0, 0.05f) << "the floor's top, not the lizard standing on it";
    lizard->StartCoroutine(lizard->LandedFx());
    eng::GameObject* fx = lizard->landedFx.Get();
    EXPECT_TRUE(fx->activeSelf());
    EXPECT_NEAR(fx->transform().position().y, 0, 0.05f);
    EXPECT_GE(Count("sound OrangeLand"), 1);
    Seconds(1.1);
    EXPECT_FALSE(fx->activeSelf());

    // Over no ground the effect shows where it was last.
    const eng::Vector3 last = fx->transform().position();
    lizard->transform().SetPosition({100, 0, 0});
    EXPECT_FALSE(lizard->GroundBelow(ground));
    lizard->StartCoroutine(lizard->LandedFx());
    EXPECT_TRUE(fx->activeSelf());
    EXPECT_NEAR(eng::Vector3::Distance(fx->transform().position(), last), 0, 1e-4f);
}

TEST_F(LizardBossTest, TheSlamAndTheFireLineHurtAndBurnTheHeroOnce) {
    BuildLevel();
    auto* lizard = SpawnBoss<BossLizard>("Boss_Lizard", Standing());
    ASSERT_TRUE(AfterEntrance(*lizard));
    Seconds(1);
    lizard->RotateToPlayer();
    const game::ObjectPooler& pool = *lizard->objectPooler.Get();

    // The slam: the hero beside the lizard takes the hit, then the burn's ticks.
    MoveHero(lizard->transform().position() + eng::Vector3{-1.5f, 0.05f, 0});
    Seconds(1.2);
    int before = HeroHP();
    lizard->FirstSkill();
    EXPECT_EQ(before - HeroHP(), lizard->FirstSkillData.dmg);
    int afterHit = HeroHP();
    Seconds(2.5);
    EXPECT_LT(HeroHP(), afterHit) << "the burn ticks on";
    stats->Heal(stats->MaxHP());
    Seconds(2);

    // The fire line lies under the hero: one hit per activation, a burn after it, back to its pool after
    // its cast time.
    const eng::Vector3 spawn = lizard->bulletSpawnPoint->transform().position();
    MoveHero({spawn.x, 0.05f, 0});
    Seconds(1.2);
    for (int activation = 0; activation < 2; ++activation) {
        SCOPED_TRACE(activation);
        stats->Heal(stats->MaxHP());
        // The last burn runs out first: a burn laid on a running one keeps the running one's clock.
        Seconds(lizard->secondSkillBurnDuration + 0.2);
        before = HeroHP();
        lizard->SecondSkill();
        ASSERT_NE(ActiveFireLine(pool), nullptr);
        ASSERT_TRUE(RunUntil([&] { return HeroHP() != before; }, 0.5)) << "the line hurts the hero in it";
        EXPECT_EQ(before - HeroHP(), lizard->SecondSkillData.dmg);
        auto* line = ActiveFireLine(pool)->GetComponent<game::LizardFireLine>();
        EXPECT_TRUE(line->isHitted);
        EXPECT_EQ(line->burnDmg, 2) << "2.5 rounds to even";
        afterHit = HeroHP();
        EXPECT_TRUE(RunUntil([&] { return !ActiveFireLine(pool); }, lizard->seconSkillCastTime + 0.2));
        EXPECT_LT(HeroHP(), afterHit) << "the burn ticks on";
    }
}

TEST_F(LizardBossTest, ItsDeathCountsAsABossKill) {
    BuildLevel();
    ListenForBossKill();
    auto* lizard = SpawnBoss<BossLizard>("Boss_Lizard", Standing());
    ASSERT_TRUE(AfterEntrance(*lizard));
    ClearTrace();
    lizard->TakeDmg(lizard->maxHP + 1, 0, false);
    EXPECT_EQ(Traced("event"), (std::vector<std::string>{"event KillBoss", "event KilledEnemy"}));
    EXPECT_EQ(Count("sound OrangeOutro"), 1);
}

TEST_F(LizardSoakTest, TenMinutesOfFightKeepItsPoolBounded) {
    BuildLevel();
    auto* lizard = SpawnBoss<BossLizard>("Boss_Lizard", {{"maxHP", 100000000},
                                                         {"FirstSkillData", {{"cooldownTime", 2}}},
                                                         {"SecondSkillData", {{"cooldownTime", 2}}}});
    ASSERT_TRUE(AfterEntrance(*lizard));
    // Five minutes in the slam's phase, five in the fire line's.
    const SoakFigures f = SoakFight(*lizard, 600, [&](int s) {
        if (s == 300) SetHP(*lizard, lizard->FirstPhaseThreshold() - 1);
    });
    EXPECT_EQ(lizard->currentPhase, BossPhase::Phase2);
    EXPECT_EQ(f.largestPool, f.poolCopies);
    EXPECT_GE(f.mostOut, 1) << "fire lines were laid";
    // The hero out of its reach: the last turn ends and its line burns out.
    MoveHero({-55, 0.05f, 0});
    Seconds(lizard->seconSkillCastTime * 2 + lizard->seconSkillChargingTime + 3);
    EXPECT_EQ(ActiveIn(*lizard->objectPooler.Get()), 0) << "every fire line went back";
}

} // namespace
} // namespace enemy_test
