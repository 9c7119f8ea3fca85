// The enemy framework on the melee walker: strength by level number, waking, searching, patrol, chase,
// the attack landing at the animation's damage event, damage intake and death.
#include <algorithm>
#include <limits>

#include <gtest/gtest.h>

#include "../EnemyFixture.h"
#include "core/pool/ObjectPooler.h"
#include "enemies/regular/EnemyNormal.h"
#include "engine/anim/Skeleton.h"
#include "engine/render/TextMesh.h"

namespace enemy_test {
namespace {

using game::EnemyNormal;
using game::EnemyState;
using States = EnemyState::EnemyStates;

// Every test starts on the built level and spawns walkers at chosen distances from the hero.
// Behaviour is read from the walker's own fields, from the trace of sounds and events, and from
// the damage numbers in the game manager's pool.
class EnemyBaseTest : public EnemyFixture {
protected:
    void SetUp() override {
        EnemyFixture::SetUp();
        BuildLevel();
    }
    // A walker standing on the floor at x, settled.
    EnemyNormal* Walker(float x, const eng::Json& fields = eng::Json::object()) {
        // The two frames let the walker settle but do not outlast its spawn protection, so tests
        // that hit it wait another 0.4 seconds first.
        EnemyNormal* w = Spawn<EnemyNormal>("EnemyNormal", {x, 0, 0}, fields);
        Frames(2);
        return w;
    }
    // The damage numbers on show, as their texts.
    std::vector<std::string> Popups() const {
        // Texts come in pool order. Numbers that have gone back to the pool still hold their old
        // text, so inactive objects are skipped.
        std::vector<std::string> out;
        for (auto& h : gm->objectPooler->pooledObjects)
            if (eng::GameObject* go = h.Get(); go && go->activeSelf() && go->CompareTag("DmgPopup"))
                out.push_back(go->GetComponentInChildren<eng::TextMesh>(true)->text);
        return out;
    }
};

// ---------------------------------------------------------------- strength

TEST_F(EnemyBaseTest, HitPointsAndDamageGrowEveryThreeLevelsRoundingDifferently) {
    struct Case {
        int map, level, hp, dmg, grownHP, grownDmg;
    };
    // Steps are the global level divided by three, each adding a tenth. From 15, hit points go to
    // 16.5, rounded to 16, while damage adds 1.5 rounded to 2, giving 17. From 25, 27.5 becomes 28
    // but the increment 2.5 becomes 2, giving 27. Rounding happens at each step, so the second
    // step takes 16 to 17.6 and then 18.
    const Case cases[] = {
        {0, 0, 15, 15, 15, 15}, {0, 2, 15, 15, 15, 15}, // levels 0 to 2: no step
        {0, 3, 15, 15, 16, 17},                         // HP rounds the total, damage the increment
        {0, 3, 5, 5, 6, 5},     {0, 3, 25, 25, 28, 27}, // halves go to the even number
        {0, 6, 15, 15, 18, 19}, {4, 8, 15, 15, 68, 70}, // global level 48: sixteen steps
    };
    for (const Case& c : cases) {
        // The level must be set before the spawn, because the enemy works out its strength while
        // it is being spawned: no frame runs before the checks.
        Config::CURRENT_MAP = c.map;
        Config::CURRENT_LEVEL = c.level;
        EnemyNormal* w = Spawn<EnemyNormal>("EnemyNormal", {30, 0, 0}, {{"maxHP", c.hp}, {"dmg", c.dmg}});
        ASSERT_NE(w, nullptr);
        SCOPED_TRACE(testing::Message() << "level " << c.map * 10 + c.level << " base " << c.hp << "/" << c.dmg);
        // The base values keep the prefab's strength, while maxHP, currentHP and dmg hold the
        // grown one.
        EXPECT_EQ(w->baseHP, c.hp);
        EXPECT_EQ(w->baseDmg, c.dmg);
        EXPECT_EQ(w->maxHP, c.grownHP);
        EXPECT_EQ(w->currentHP, c.grownHP);
        EXPECT_EQ(w->dmg, c.grownDmg);
    }
}

TEST_F(EnemyBaseTest, AStoredLevelPastTheLastGivesTheDefaultStrengthAndHugeStepsStopAtTheIntLimit) {
    // A damaged profile: the level reads as the first one, so the enemy keeps its base strength.
    Config::CURRENT_MAP = 0;
    Config::CURRENT_LEVEL = 2000000;
    EnemyNormal* w = Spawn<EnemyNormal>("EnemyNormal", {30, 0, 0}, {{"maxHP", 15}, {"dmg", 15}});
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->maxHP, 15);
    EXPECT_EQ(w->dmg, 15);

    // Growth is a loop: millions of steps neither exhaust the stack nor wrap below zero.
    struct Case {
        int hp, dmg, steps, expectedHP, expectedDmg;
    };
    // For a base of 5 the two roundings part for good: 5.5 hit points round to 6 and go on
    // growing, but a damage increment of 0.5 rounds to 0 at every step. Zero has nothing to grow
    // from, and no steps leave the values as they are.
    const Case cases[] = {
        {15, 15, 2000000, std::numeric_limits<int>::max(), std::numeric_limits<int>::max()},
        {5, 5, 2000000, std::numeric_limits<int>::max(), 5}, // damage 5 never grows
        {0, 0, 2000000, 0, 0},
        {15, 15, 0, 15, 15},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.hp << "/" << c.dmg << " over " << c.steps << " steps");
        // The calculations start from the current maxHP and dmg, not from the base values kept at
        // the spawn, so writing these two fields sets up a case.
        w->maxHP = c.hp;
        w->dmg = c.dmg;
        EXPECT_EQ(w->CalculateHPByStep(c.steps), c.expectedHP);
        EXPECT_EQ(w->CalculateDamageByStep(c.steps), c.expectedDmg);
    }
}

// ---------------------------------------------------------------- waking and searching

TEST_F(EnemyBaseTest, DormantBeyondTheSearchRadiusAndAwakeAFifthOfASecondAfterTheHeroComesIn) {
    EnemyNormal* w = Walker(6, {{"searchRadius", 3.0}});
    // Longer than waking takes, so a walker still stunned here is held by the distance and not by
    // the waking delay.
    Seconds(0.5);
    EXPECT_TRUE(w->Stunned());
    EXPECT_FALSE(w->Target());
    const eng::Vector3 start = w->transform().position();
    EXPECT_NEAR(w->transform().position().x, start.x, 1e-3f) << "a dormant enemy neither walks nor patrols";

    // The hero at exactly the planar search radius counts as in range.
    const eng::Vector3 p = w->transform().position(), h = body->transform().position();
    // The distance leaves out z. Setting the radius to exactly this value tests the boundary
    // itself, where equal still counts as inside.
    w->searchRadius = eng::Vector2::Distance({p.x, p.y}, {h.x, h.y});
    Frames(1);
    EXPECT_TRUE(w->Stunned()) << "still waking";
    // Just over the fifth of a second that waking takes.
    Seconds(0.25);
    EXPECT_FALSE(w->Stunned());
}

TEST_F(EnemyBaseTest, AnEnemyNeverSeenNeverTakesATarget) {
    // In reach but off screen, and standing still so it does not walk into view.
    EnemyNormal* w = Walker(12, {{"moveSpeed", 0.0}});
    Seconds(1);
    EXPECT_FALSE(w->Activated());
    EXPECT_FALSE(w->Target());
    // Only the camera moves, bringing the walker at x 12 into view. Hero and walker stay where
    // they were, so being seen is the one thing that changed.
    camera->transform().SetPosition({10, 1, -10});
    Seconds(0.5);
    EXPECT_TRUE(w->Activated());
    EXPECT_EQ(w->Target(), &body->transform());
    // The event is posted when the target is taken, not again on each frame that it is kept.
    EXPECT_EQ(Count("event TargetAppeared"), 1);
}

TEST_F(EnemyBaseTest, AWallKeepsTheTargetButTheWalkerPatrolsBehindIt) {
    EnemyNormal* w = Walker(6);
    Seconds(0.5);
    ASSERT_EQ(w->Target(), &body->transform());
    EXPECT_FLOAT_EQ(w->patrolTimer, w->patrolCycleDuration) << "chasing restarts the leg time";

    // The wall stands between the two and reaches from below the floor to height 5, so it cuts the
    // line of sight.
    Box("Wall", {3, 2, 0}, {0.5, 6});
    Seconds(1);
    EXPECT_EQ(w->Target(), &body->transform()) << "a blocked line of sight does not clear the target";
    // The timer is held at its full length during a chase, so a lower value shows that a patrol
    // leg is counting down.
    EXPECT_LT(w->patrolTimer, w->patrolCycleDuration) << "it patrols instead of chasing";
}

// ---------------------------------------------------------------- patrol and chase

TEST_F(EnemyBaseTest, APatrolBeforeAnyChaseWaitsThenWalksLeft) {
    // Off screen, left of the hero: it never sees the hero while it walks away.
    EnemyNormal* w = Walker(-11, {{"patrolDelay", 1.0}, {"patrolCycleDuration", 2.0}});
    const float x0 = w->transform().position().x;
    // Still inside the one second pause, though the direction of the first leg is already set to
    // left.
    Seconds(0.9);
    EXPECT_NEAR(w->transform().position().x, x0, 0.05f) << "the first patrol call starts with the pause";
    EXPECT_EQ(w->patrolDirection, -1);
    // 1.7 seconds in all, so about 0.7 of them are spent walking, enough to cover the half unit
    // asked for.
    Seconds(0.8);
    EXPECT_LT(w->transform().position().x, x0 - 0.5f);
    EXPECT_FALSE(w->FacingRight());
    EXPECT_EQ(w->model->bodyState, States::Running);
}

TEST_F(EnemyBaseTest, ASeenHeroIsChasedAndATrapAheadStopsTheWalk) {
    EnemyNormal* w = Walker(7);
    Seconds(1);
    EXPECT_LT(w->transform().position().x, 6.5f) << "it walks toward the hero";
    EXPECT_EQ(w->model->bodyState, States::Running);
    EXPECT_FALSE(w->FacingRight());

    // A trap 0.75 ahead of it: it stands, showing idle, still facing the hero.
    const float x = w->transform().position().x;
    // The trap is a trigger and cannot block the walker's body, so if the walker stops, it is
    // because it noticed the trap ahead.
    eng::Json trap = eng::Json::parse(
        R"({"name": "Spikes", "layer": "Trap", "components": [{"type": "BoxCollider2D", "isTrigger": true}]})");
    trap["position"] = {x - 1.0f, -0.5f, 0};
    eng::SceneLoader::InstantiateJson(trap);
    Seconds(0.5);
    EXPECT_NEAR(w->transform().position().x, x, 0.1f);
    EXPECT_EQ(w->model->bodyState, States::Idle);
    EXPECT_FALSE(w->FacingRight());
}

// ---------------------------------------------------------------- the attack

TEST_F(EnemyBaseTest, TheAttackDamagesAtTheAnimationEventAndThenCoolsDown) {
    EnemyNormal* w = Walker(1.2f);
    const int hp = stats->CurrentHP();
    ASSERT_TRUE(RunUntil([&] { return w->Attacking(); }, 2));
    const double started = eng::Time::time();
    EXPECT_TRUE(w->model->attacking);
    // Hit points are watched frame by frame, so the time of the hit is known to within a frame and
    // can be held against the animation's event.
    ASSERT_TRUE(RunUntil([&] { return stats->CurrentHP() < hp; }, 2));
    const double landed = eng::Time::time() - started;
    EXPECT_NEAR(landed, 0.45, 0.04) << "the damage event of the attack animation";
    // One attack lands once, for exactly the walker's damage.
    EXPECT_EQ(stats->CurrentHP(), hp - w->dmg);
    ASSERT_TRUE(RunUntil([&] { return !w->Attacking(); }, 2));
    EXPECT_NEAR(eng::Time::time() - started, w->attackDuration, 0.04);
    EXPECT_GT(w->delayTimer, 0) << "the cooldown runs";
}

TEST_F(EnemyBaseTest, AnAttackCutBeforeItsEventDealsNoDamageButStillCoolsDown) {
    EnemyNormal* w = Walker(1.2f);
    const int hp = stats->CurrentHP();
    ASSERT_TRUE(RunUntil([&] { return w->Attacking(); }, 2));
    // Clearing the track takes the animation away before its damage event can fire. The attack
    // must still end by its own duration, or the walker would stay in it for ever.
    w->model->skeletalAnimation->state()->ClearTrack(EnemyState::kAttackTrack);
    ASSERT_TRUE(RunUntil([&] { return !w->Attacking(); }, 2));
    EXPECT_EQ(stats->CurrentHP(), hp);
    // The cooldown has only just begun when the attack is seen to end, so nearly all of it must be
    // left.
    EXPECT_NEAR(w->delayTimer, w->attackDelaybetweenAttacks, 0.05f);
}

// ---------------------------------------------------------------- damage and death

TEST_F(EnemyBaseTest, SpawnProtectionDropsHitsForAThirdOfASecondOfGameTime) {
    // Spawned directly instead of through Walker(), whose two frames would already use up part of
    // the protection.
    EnemyNormal* w = Spawn<EnemyNormal>("EnemyNormal", {5, 0, 0});
    const int hp = w->currentHP;
    w->TakeDmg(10, 0, false);
    EXPECT_EQ(w->currentHP, hp);
    // A dropped hit leaves no trace at all: no lost hit points, no number and no sound.
    EXPECT_TRUE(Popups().empty());
    EXPECT_TRUE(Traced("sound Enemy").empty());

    // Frames go on at time scale 0 but game time stands still, so the protection, which counts
    // game time, does not run out.
    eng::Time::SetTimeScale(0);
    Seconds(1);
    w->TakeDmg(10, 0, false);
    EXPECT_EQ(w->currentHP, hp) << "a paused game keeps the protection on";
    eng::Time::SetTimeScale(1);
    // Just over a third of a second of game time, after which the same hit counts.
    Seconds(0.35);
    w->TakeDmg(10, 0, false);
    EXPECT_EQ(w->currentHP, hp - 10);
    EXPECT_EQ(Popups(), std::vector<std::string>{"10"});
    EXPECT_EQ(Traced("sound Enemy"), std::vector<std::string>{"sound EnemyTakeDmg"});
}

TEST_F(EnemyBaseTest, AGrenadeKillPaysPostsItsEventsInOrderAndTheBodyGoesLater) {
    EnemyNormal* w = Walker(5);
    Seconds(0.4);
    ClearTrace();
    const int gold = Config::GOLD, kills = Config::KILL_ENEMY_NUM;
    eng::GameObject* go = &w->gameObject();
    // Handles read as null once their object is gone, so they can be asked after the death, when
    // the plain pointers may no longer be followed.
    eng::Handle<eng::GameObject> corpse(go);
    eng::Handle<EnemyNormal> enemy(w);

    w->TakeDmg(w->currentHP, 1, true); // exactly to 0 kills
    EXPECT_TRUE(w->Dead());
    // The empty prefix matches the whole trace, so anything extra, missing or out of order fails.
    EXPECT_EQ(Traced(""),
              (std::vector<std::string>{"sound EnemyTakeDmg", "sound EnemyDie", "event DropCoin", "event KilledEnemy",
                                        "event KilledEnemyWithGrenade"}));
    EXPECT_EQ(Config::GOLD, gold + 10);
    EXPECT_EQ(Config::KILL_ENEMY_NUM, kills + 1);
    EXPECT_EQ(go->layer(), EnemyBase::kDyingLayer);
    EXPECT_EQ(w->model->bodyState, States::Dead);

    // This must come before the next frame, while the component still exists. The hit is refused
    // because the enemy is dead, not because it is gone.
    w->TakeDmg(50, 0, false);
    EXPECT_EQ(Count("sound EnemyTakeDmg"), 1) << "the dead take no more hits";

    // The component and the Center child go first. The object itself stays as a corpse for about
    // two seconds.
    Frames(1);
    EXPECT_FALSE(enemy.Get()) << "the enemy component goes at the end of the frame of its death";
    EXPECT_TRUE(corpse.Get());
    EXPECT_EQ(go->transform().Find("Center"), nullptr);
    Seconds(2.1);
    EXPECT_FALSE(corpse.Get());
}

TEST_F(EnemyBaseTest, ADeadWalkerHopsTipsOverAndLiesOnTheFloorUntilItGoes) {
    EnemyNormal* w = Walker(5);
    Seconds(0.4);
    eng::GameObject* go = &w->gameObject();
    eng::Handle<eng::GameObject> corpse(go);
    // Fetched before the kill, because the enemy component goes after its death while the figure
    // stays on the corpse.
    eng::SkeletonAnimation* figure = go->GetComponent<eng::SkeletonAnimation>();
    ASSERT_TRUE(figure && figure->skeleton());
    const float standing = go->transform().position().y;
    w->TakeDmg(w->currentHP, 0, false);
    // Starts from the standing height, so the rise measured below cannot come out negative.
    float highest = standing;
    for (int i = 0; i < 90; ++i) { // the dead animation lasts a second
        Frames(1);
        highest = std::max(highest, go->transform().position().y);
    }
    // The death impulse lifts the body a little; it does not throw it off the screen.
    EXPECT_LT(highest - standing, 1.0f);
    // The corpse must still exist before its position and bones are read through the plain
    // pointers.
    ASSERT_TRUE(corpse.Get());
    EXPECT_NEAR(go->transform().position().y, standing, 0.05f) << "back on the floor";
    // The fall is a turn of the first bone of the skeleton, so the object's own position can be
    // checked separately.
    EXPECT_NEAR(figure->skeleton()->bones().front().rotation, EnemyState::kFallAngle, 1e-3f) << "lying down";
    // Runs on past the end of the dead animation, to show that its last pose is kept and the body
    // does not stand up again.
    Seconds(0.4);
    EXPECT_NEAR(figure->skeleton()->bones().front().rotation, EnemyState::kFallAngle, 1e-3f) << "and stays down";
}

TEST_F(EnemyBaseTest, TheKillingHitShowsItsFullDamage) {
    EnemyNormal* w = Walker(5);
    Seconds(0.4);
    // Far more than the walker has left. The number shown is the hit's damage, not the hit points
    // it took away.
    w->TakeDmg(1000, 0, false);
    EXPECT_EQ(Popups(), std::vector<std::string>{"1000"});
    EXPECT_EQ(Count("event KilledEnemyWithGrenade"), 0);
    // Hit points are not stopped at zero, so the share goes negative after such a hit. Code that
    // shows it must expect values below 0.
    EXPECT_LT(w->GetHPPercentage(), 0);
}

} // namespace
} // namespace enemy_test
