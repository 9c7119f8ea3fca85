// The grenade thrower (damage from the upgrade levels, the trial hero's own levels, the cooldown, the
// throw and the blast) and the aim of the hero model's skeleton.
#include <cmath>

#include "WeaponFixture.h"
#include "engine/core/Time.h"
#include "engine/anim/SkeletonAnimation.h"
#include "gameplay/hero/projectiles/Grenade.h"
#include "gameplay/hero/weapons/PlayerGrenade.h"
#include "gameplay/hero/weapons/TargetController.h"

namespace weapons_test {
namespace {

// BuildThrower gives each test a hero with a thrower and the pooled parts it needs: the grenade
// starts as a child of the body, and the thrower finds it through the "#grenade" reference to the
// child's id.
class GrenadeTest : public WeaponFixture {
public:
    // A hero body with the game's grenade, built after the level (or before it, with `levelFirst` false).
    void BuildThrower(bool levelFirst = true, eng::Vector3 at = {0, 0, 0}) {
        // Level first is the plain order. The other order leaves the level's set-up and the body's
        // start to the same frame, which the trial hero test needs.
        if (levelFirst) BuildLevel();
        eng::Json body = {
            {"name", "Hero"},
            {"tag", "Player"},
            {"layer", "Player"},
            {"position", {at.x, at.y, 0}},
            {"components",
             eng::Json::array(
                 {{{"type", "Rigidbody2D"}, {"bodyType", "Kinematic"}},
                  {{"type", "PlayerStats"}, {"maxHP", 500}},
                  {{"type", "PlayerGrenade"}, {"grenade", "#grenade"}, {"grenadeCooldown", 5}, {"throwForce", 14}}})},
            {"children", eng::Json::array({{{"prefab", "Grenade"}, {"id", "grenade"}}})}};
        hero = eng::SceneLoader::InstantiateJson(body);
        ASSERT_NE(hero, nullptr);
        if (!levelFirst) {
            // The level set-up and then the body's start, in one frame, as a level scene runs them.
            level = eng::SceneLoader::InstantiateJson(
                eng::Json::parse(R"({"name": "Level", "components": [{"type": "GameManager"}]})"));
            ASSERT_NE(level, nullptr);
        }
        stats = hero->GetComponent<PlayerStats>();
        thrower = hero->GetComponent<game::PlayerGrenade>();
        // The pointer is taken before the first frame because the start detaches the grenade from
        // the body; a later search among the hero's children would not find it.
        grenade = thrower->grenade.Get();
        Frames(1);
        // Read after the frame, since the level may have been created only just above. The events
        // of the start are then dropped, so the tests count from zero.
        gm = GameManager::Instance.Get();
        ClearEvents();
    }
    eng::Vector2 GrenadeVelocity() const { return grenade->GetComponent<eng::Rigidbody2D>()->velocity(); }

    game::PlayerGrenade* thrower = nullptr;
    eng::GameObject* grenade = nullptr;
};

using AimTest = WeaponFixture;

// The expected figures fit 100 plus 30 for each hp, dmg and skill level: 2 + 3 + 1 = 6 levels give
// 280, and 30 levels give 1000.
TEST_F(GrenadeTest, DamageGrowsWithTheUpgradeLevels) {
    struct Case {
        int stage, hp, dmg, skill;
        int expected;
    };
    // Levels past 9 need the first evolution: the record holds each level to its stage's cap.
    for (Case c : {Case{0, 0, 0, 0, 100}, Case{0, 2, 3, 1, 280}, Case{1, 10, 10, 10, 1000}}) {
        const int levels[] = {c.stage, c.hp, c.dmg, c.skill};
        Config::SetCharacterUpgrade(3, levels);
        EXPECT_EQ(game::PlayerGrenade::GrenadeDamageOf(3), c.expected);
    }
    // Hero 3 still has the levels of the last case, so the thrower built now must carry 1000.
    Config::EQUIPPED_CHARACTER = 3;
    BuildThrower();
    EXPECT_EQ(thrower->grenadeDmg, 1000);
    EXPECT_FALSE(grenade->activeSelf());
    EXPECT_EQ(grenade->transform().parent(), nullptr) << "detached at start: it flies in the world";
}

TEST_F(GrenadeTest, ATrialHeroThrowsWithItsOwnUpgradeLevels) {
    const int trialLevels[] = {0, 2, 3, 1};
    Config::SetCharacterUpgrade(5, trialLevels);
    // Hero 1 would throw for 100, so the expected 280 shows which hero's levels were used.
    Config::EQUIPPED_CHARACTER = 1; // no upgrades
    Config::TRY_CHARACTER = 5;
    // The body exists before the level, and TRY_CHARACTER is back at -1 when the thrower starts. A
    // damage worked out from that value at this point would be the equipped hero's.
    BuildThrower(false);
    EXPECT_EQ(Config::TRY_CHARACTER, -1) << "the level's set-up ended the trial before the thrower started";
    EXPECT_EQ(thrower->grenadeDmg, 280);
}

TEST_F(GrenadeTest, HoldingLThrowsAsSoonAsEachCooldownHasRunOut) {
    BuildThrower();
    std::vector<double> throws;
    Key(eng::Key::L, true);
    // Eleven seconds with a cooldown of 5 s have room for throws at about 0, 5 and 10 s.
    for (int frame = 0; frame < 11 * 60; ++frame) {
        const int before = Count(EventID::OnButtonGrenade);
        engine.RunFrame();
        if (Count(EventID::OnButtonGrenade) > before) throws.push_back(eng::Time::time());
    }
    Key(eng::Key::L, false);
    ASSERT_EQ(throws.size(), 3u);
    // The cooldown can end between two frames, so the gap may be off by about a frame.
    for (size_t i = 1; i < throws.size(); ++i) EXPECT_NEAR(throws[i] - throws[i - 1], 5.0, 1.5 / 60);
    const auto fractions = Events(EventID::GrenadeCooldown);
    ASSERT_FALSE(fractions.empty());
    EXPECT_NEAR(fractions[0].payload.As<float>(), (5 - 1 / 60.0f) / 5, 1e-4)
        << "the countdown starts on the frame of the throw";
    // The fraction and the seconds are posted in pairs, so their counts must match.
    EXPECT_EQ(Count(EventID::GrenadeCooldownTimer), static_cast<int>(fractions.size()));
    // The button is refused while the cooldown runs.
    thrower->OnButtonGrenade();
    EXPECT_EQ(Count(EventID::OnButtonGrenade), 3);
}

TEST_F(GrenadeTest, TheThrowLeavesAboveTheHeroTowardItsFacingAtAboutTwentySixDegrees) {
    BuildThrower(true, {4, 2, 0});
    stats->SetIsFacingRight(false);
    // No frame runs between the throw and the checks, so the position and the velocity are read
    // before gravity or movement has changed them.
    thrower->OnButtonGrenade();
    ASSERT_TRUE(grenade->activeSelf());
    EXPECT_EQ(Count(EventID::OnButtonGrenade), 1);
    EXPECT_NEAR(grenade->transform().position().x, 4, 1e-4);
    EXPECT_NEAR(grenade->transform().position().y, 2.6, 1e-4);
    const eng::Vector2 v = GrenadeVelocity();
    // The direction is (-2, 1) scaled to length 1, that is -2/√5 = -0.894 and 1/√5 = 0.447, an
    // angle of about 26.6 degrees. Facing right only the sign of x would differ.
    EXPECT_NEAR(v.x / 14, -0.894, 1e-3) << "impulse over a mass of 1";
    EXPECT_NEAR(v.y / 14, 0.447, 1e-3);
    EXPECT_EQ(grenade->GetComponent<game::Bullet>()->dmg, thrower->grenadeDmg);
}

TEST_F(GrenadeTest, TheBlastHurtsEveryEnemyInItsRadiusAsAGrenadeHit) {
    BuildThrower();
    // A floor with its top at height 0, reaching from -20 to 20 and so under all the targets.
    Wall({0, -0.5f, 0}, {40, 1});
    eng::GameObject* close = Target({9, 0, 0}, "Enemy", false);
    eng::GameObject* alsoClose = Target({10.5f, 0, 0}, "Enemy", false);
    // The crate is on the enemies' layer and stands one unit from a struck enemy, so its tag is
    // what sets it apart.
    eng::GameObject* crate = Target({8, 0, 0}, "Destroyable", false, {1, 2}, "Enemy");
    eng::GameObject* far = Target({16, 0, 0}, "Enemy", false);
    thrower->OnButtonGrenade();
    Seconds(2);
    EXPECT_FALSE(grenade->activeSelf());
    for (eng::GameObject* e : {close, alsoClose}) {
        // Exactly one hit each: the blast must not strike the same enemy again on later frames.
        ASSERT_EQ(Dummy(e)->hits.size(), 1u);
        EXPECT_EQ(Dummy(e)->hits[0].dmg, thrower->grenadeDmg);
        EXPECT_EQ(Dummy(e)->hits[0].knockback, 1);
        EXPECT_TRUE(Dummy(e)->hits[0].grenade) << "a grenade kill counts as one";
    }
    EXPECT_TRUE(Dummy(crate)->hits.empty());
    EXPECT_TRUE(Dummy(far)->hits.empty());
}

TEST_F(GrenadeTest, NoThrowWhileTheHeroIsDeadOrTheLevelIsWon) {
    BuildThrower();
    for (int lock = 0; lock < 2; ++lock) {
        SCOPED_TRACE(lock == 0 ? "dead" : "won");
        // Both flags are written on each pass, so the second one tests the won level with a living
        // hero.
        stats->dead = lock == 0;
        gm->levelClear = lock == 1;
        Key(eng::Key::L, true);
        // The key and the direct call are both tried. No grenade has been thrown in this test, so
        // a cooldown cannot be what refuses them.
        thrower->OnButtonGrenade();
        Frames(3);
        Key(eng::Key::L, false);
        // The release gets a frame of its own, so the second pass begins with a fresh press.
        Frames(1);
        EXPECT_EQ(Count(EventID::OnButtonGrenade), 0);
        EXPECT_FALSE(grenade->activeSelf());
    }
}

TEST_F(AimTest, TheAimBoneFollowsTheTargetAndFallsBackToTheDefaultAimPoint) {
    BuildLevel();
    // A model with a hero skeleton, the gun and the aim beside it.
    const eng::Json gunJson = {{"type", "CharacterSniper"}};
    // The model has no offset of its own, so with the hero at x = 2 a world x turns into model
    // space by subtracting 2. DefaultTarget is given in model space already and is expected
    // unchanged at (3, 1.45).
    eng::Json body = {
        {"name", "Hero"},
        {"position", {2, 0, 0}},
        {"components", eng::Json::array({{{"type", "PlayerStats"}, {"maxHP", 100}}})},
        {"children",
         eng::Json::array(
             {{{"name", "Model"},
               {"id", "model"},
               {"components",
                eng::Json::array(
                    {{{"type", "SkeletonAnimation"}, {"skeletonData", "Ricky_SkeletonData"}},
                     gunJson,
                     {{"type", "TargetController"}, {"skeletalAnimation", "#model"}, {"boneName", "aim-target"}}})},
               {"children",
                eng::Json::array({{{"name", "DefaultTarget"}, {"position", {3, 1.45, 0}}},
                                  {{"name", "BulletSpawnPoint"}, {"position", {0.75, 1.45, 0}}}})}}})}};
    hero = eng::SceneLoader::InstantiateJson(body);
    ASSERT_NE(hero, nullptr);
    Frames(1);
    auto* aim = hero->GetComponentInChildren<game::TargetController>(true);
    ASSERT_NE(aim, nullptr);
    ASSERT_NE(aim->bone(), nullptr) << "the hero skeletons carry the aim bone";
    Frames(1);
    EXPECT_NEAR(aim->bone()->x, 3, 1e-4) << "no target: the default aim point";
    EXPECT_NEAR(aim->bone()->y, 1.45, 1e-4);

    eng::GameObject* t = Target({9, 1, 0});
    Frames(2);
    // The aim point is one unit above the target, at (9, 2); less the hero's x of 2 that gives (7,
    // 2).
    EXPECT_NEAR(aim->bone()->x, 7, 1e-4) << "the target's aim point in the model's space";
    EXPECT_NEAR(aim->bone()->y, 2, 1e-4);
    // Facing left the model is turned about y: the point is taken in its turned space.
    hero->GetComponent<PlayerStats>()->SetIsFacingRight(false);
    t->transform().SetPosition({-3, 1, 0});
    Frames(2);
    // From the hero at 2 to the target at -3 is -5, and the half turn makes it +5. A plain
    // subtraction without the turn would put the aim behind the hero.
    EXPECT_NEAR(aim->bone()->x, 5, 1e-4);
    aim->OnDebuffMovement(true);
    t->transform().SetPosition({-8, 1, 0});
    Frames(2);
    // Without the debuff the bone would have moved to 10, for a target 10 units to the left.
    EXPECT_NEAR(aim->bone()->x, 5, 1e-4) << "a debuff holds the aim";
    aim->OnDebuffMovement(false);
    engine.DestroyImmediate(t);
    Frames(2);
    // The hero still faces left, yet the value is 3 as before: the default point is a child of the
    // model and turns with it.
    EXPECT_NEAR(aim->bone()->x, 3, 1e-4) << "back on the default aim point once the target is gone";
}

} // namespace
} // namespace weapons_test
