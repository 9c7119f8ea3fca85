// The shadow boss on the small test level: its entrance stands it on the ground (or leaves it where it is
// when there is none), each phase's skill fires on its animation's events, its waves and meteors hurt the
// hero and go back to the pool, and its gate throws meteors like its own.
#include "BossFixture.h"
#include "core/pool/ObjectPooler.h"
#include "enemies/bosses/shadow/BossShadow.h"
#include "enemies/bosses/shadow/ShadowBullet.h"
#include "enemies/bosses/shadow/ShadowGateBoss.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"

namespace enemy_test {
namespace {

using game::BossShadow;

// Counts the pooled objects that are out with this tag. The handle is tested before use, so an
// entry whose object is gone is passed over, and copies waiting in the pool are left out because
// they are inactive.
int ActiveTagged(const game::ObjectPooler& pool, const std::string& tag) {
    int n = 0;
    for (const auto& h : pool.pooledObjects)
        if (eng::GameObject* go = h.Get(); go && go->activeSelf() && go->CompareTag(tag)) ++n;
    return n;
}

// The tests spawn the boss through Shadow(), wait out its entrance and then read its pool. The
// gate throws meteors of its own, so it is switched off by default and the shots counted are the
// boss's alone.
class ShadowBossTest : public BossFixture {
protected:
    // The boss with its gate shut, unless asked for.
    BossShadow* Shadow(const eng::Json& fields, bool gateOpen = false) {
        auto* boss = SpawnBoss<BossShadow>("Boss_Shadow", fields);
        EXPECT_NE(boss, nullptr);
        if (boss && !gateOpen) boss->gate->gameObject().SetActive(false);
        return boss;
    }
    game::ObjectPooler& Pool(BossShadow& b) { return *b.objectPooler.Get(); }
    // Adds up three tags, so a shot of one kind left flying shows in the count even when a test is
    // about another kind.
    int ActiveShots(BossShadow& b) {
        return ActiveTagged(Pool(b), "EnemyBullet") + ActiveTagged(Pool(b), "ShadowShockWave") +
               ActiveTagged(Pool(b), "EnemyBullet2");
    }
};

TEST_F(ShadowBossTest, TheEntranceStandsOnTheGroundBelowTheViewsRightEdgeOrStaysWithoutGround) {
    BuildLevel();
    const float edgeX = eng::Camera::main()->ViewportToWorldPoint({0.95f, 0.9f, 0}).x;
    struct Case {
        const char* groundMask;
        eng::Vector3 expected;
    };
    // With the ground mask the boss lands 1.5 units left of the point at 95% of the view's width,
    // at floor height 0. The Trap mask finds no ground here, so the expected place is the spawn
    // point itself.
    const Case cases[] = {{"Ground", {edgeX - 1.5f, 0, 0}}, {"Trap", {6, 0.5f, 0}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.groundMask);
        auto* boss = SpawnBoss<BossShadow>("Boss_Shadow", {{"groundMask", c.groundMask}}, {6, 0.5f, 0});
        ASSERT_NE(boss, nullptr);
        // Two frames are enough for the boss to be placed, yet the entrance is still running,
        // which the vulnerability check below relies on.
        Frames(2);
        EXPECT_NEAR(boss->transform().position().x, c.expected.x, 1e-3f);
        EXPECT_NEAR(boss->transform().position().y, c.expected.y, 1e-3f);
        EXPECT_FALSE(boss->isVulnerable) << "no hits during the entrance";
        ASSERT_TRUE(AfterEntrance(*boss, 2));
        // Removed at once, so the next case's boss starts alone.
        eng::Engine::Get().DestroyImmediate(&boss->gameObject());
    }
}

TEST_F(ShadowBossTest, EachPhasesSkillFiresOnItsAnimationsEvents) {
    struct Case {
        bool secondPhase;
        const char* anim;
        std::vector<std::string> sounds; // of the turn, in order
        double length;                   // of the turn, seconds
    };
    const std::vector<std::string> burst = {"sound ShadowShockWave1", "sound ShadowShockWave2",
                                            "sound ShadowShockWave1", "sound ShadowShockWave2"};
    const std::vector<std::string> meteors(3, "sound ShadowMeteorSpawn");
    // The turn lengths are in seconds: 2.0 for the burst and 0.6 + 3.0 + 0.6 = 4.2 for the
    // meteors, both well inside the 8 seconds allowed for the turn to end.
    const Case cases[] = {{false, "skill1", burst, 2.0}, {true, "skill2", meteors, 0.6 + 3.0 + 0.6}};
    BuildLevel();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.anim);
        MoveHero({0, 0.05f, 0});
        // No cooldown and a range of 30 make both skills ready in both cases, so only the phase
        // decides which one is used.
        const eng::Json ready = {{"cooldownTime", 0}, {"skillRange", 30}};
        BossShadow* boss = Shadow({{"FirstSkillData", ready}, {"SecondSkillData", ready}});
        ASSERT_TRUE(AfterEntrance(*boss));
        // One hit point under the threshold is enough for the second phase. The first case keeps
        // the hit points the boss spawned with.
        if (c.secondPhase) SetHP(*boss, boss->FirstPhaseThreshold() - 1);
        EXPECT_EQ(boss->currentPhase, c.secondPhase ? BossPhase::Phase2 : BossPhase::Phase1);
        ASSERT_TRUE(RunUntil([&] { return boss->Attacking(); }, 4));
        ASSERT_EQ(boss->bossState->currentAtkAnim.name, c.anim);
        // Cleared only when the turn has begun, so sounds from the entrance do not get into the
        // compared list.
        ClearTrace();
        const double start = eng::Time::time();
        ASSERT_TRUE(RunUntil([&] { return !boss->Attacking(); }, 8));
        EXPECT_NEAR(eng::Time::time() - start, c.length, 3 * frameStep);
        std::vector<std::string> sounds;
        // Hit sounds are left out: they depend on where the shots land, while the list checks what
        // the animation's events set off.
        for (const auto& s : Traced("sound Shadow"))
            if (s != "sound ShadowShockWaveHit" && s != "sound ShadowMeteorHit") sounds.push_back(s);
        EXPECT_EQ(sounds, c.sounds);
        eng::Engine::Get().DestroyImmediate(&boss->gameObject());
    }
}

TEST_F(ShadowBossTest, WavesAndMeteorsHurtTheHeroAndGoBackToThePool) {
    BuildLevel();
    // A cooldown of a million seconds keeps the boss from choosing either skill, so a skill fires
    // only when the test calls it.
    const eng::Json never = {{"cooldownTime", 1e6}};
    BossShadow* boss = Shadow({{"FirstSkillData", never}, {"SecondSkillData", never}});
    ASSERT_TRUE(AfterEntrance(*boss));
    // Dormant from here, so only the shots fired below are out.
    boss->searchRadius = 0;
    // A turn already under way may still fire, and its shots may still be flying. Both must be
    // over, or the exact counts below would include them.
    ASSERT_TRUE(RunUntil([&] { return !boss->Attacking() && ActiveShots(*boss) == 0; }, 6));
    // The wave is fired by a direct call, outside a turn, so the boss is first made to face the
    // hero.
    boss->RotateToPlayer();
    struct Shot {
        const char* name;
        void (BossShadow::*fire)();
        int damage;
    };
    // The damages are read from the spawned boss, so the checks follow whatever values its prefab
    // and spawning gave it.
    const Shot shots[] = {{"wave", &BossShadow::NormalAttack, boss->dmg},
                          {"meteor", &BossShadow::SecondSkill, boss->SecondSkillData.dmg}};
    for (const Shot& s : shots) {
        SCOPED_TRACE(s.name);
        Seconds(1.2); // the hero's protection after an earlier hit
        const int before = HeroHP();
        (boss->*s.fire)();
        // Checked before a frame runs: one call puts out exactly one shot, straight away.
        EXPECT_EQ(ActiveShots(*boss), 1);
        ASSERT_TRUE(RunUntil([&] { return HeroHP() != before; }, 3));
        EXPECT_EQ(before - HeroHP(), s.damage);
        // The shot gets one more frame after the hit to go back to the pool.
        Frames(1);
        EXPECT_EQ(ActiveShots(*boss), 0);
    }
    // Nothing to aim at: no meteor, and none thrown at the world's origin.
    for (eng::Collider* c : body->GetComponents<eng::Collider>()) eng::Engine::Get().Destroy(c);
    // Destroy takes effect at the end of the frame, so the hero still has his colliders until this
    // frame has run.
    Frames(1);
    boss->SecondSkill();
    EXPECT_EQ(ActiveShots(*boss), 0);
}

TEST_F(ShadowBossTest, TheGatesMeteorsFlyAtTheHeroWithTheBossMeteorsSpeedAndDamage) {
    BuildLevel();
    const eng::Json never = {{"cooldownTime", 1e6}};
    BossShadow* boss = Shadow({{"FirstSkillData", never}, {"SecondSkillData", never}}, true);
    ASSERT_TRUE(AfterEntrance(*boss));
    game::ShadowGateBoss* gate = boss->gate.Get();
    ASSERT_NE(gate, nullptr);
    // Holds off the gate's own timed shooting, so the three meteors counted below come from the
    // one call to Shoot().
    gate->countdown = 1e6f;
    gate->Shoot();
    // No frame has passed since the shots, so this is still the place they were aimed at.
    const eng::Vector3 hero = body->transform().position();
    int launched = 0;
    for (const auto& h : Pool(*boss).pooledObjects) {
        eng::GameObject* go = h.Get();
        if (!go->activeSelf()) continue;
        ++launched;
        auto* meteor = go->GetComponent<game::ShadowBullet>();
        EXPECT_EQ(meteor->dmg, boss->SecondSkillData.dmg);
        const eng::Vector2 v = go->GetComponent<eng::Rigidbody2D>()->velocity();
        EXPECT_NEAR(v.Magnitude(), boss->secondSkillAccelerateFactor, 1e-3f);
        EXPECT_LT(v.y, 0.0f) << "down toward the hero";
        // The sideways direction must match the hero's side: for a meteor right of him both
        // comparisons are true, for one left of him both are false.
        EXPECT_EQ(v.x < 0, hero.x < go->transform().position().x);
    }
    EXPECT_EQ(launched, 3);
    EXPECT_TRUE(RunUntil([&] { return ActiveShots(*boss) == 0; }, 4)) << "each bursts and goes back";
}

} // namespace
} // namespace enemy_test
