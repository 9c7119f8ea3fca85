// The hero's projectiles on small fixtures: a single hit, the range, the area blast, the piercing round,
// the fire bomb and its patches, the rain rocket that starts inside a ceiling, and what they pass over.
#include <cmath>

#include "WeaponFixture.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/render/ParticleSystem.h"
#include "gameplay/hero/projectiles/Bullet.h"
#include "gameplay/hero/projectiles/MollyFire.h"
#include "gameplay/hero/projectiles/RocketSkillBullet.h"

namespace weapons_test {
namespace {

// Radians per degree: multiplying turns degrees into radians, and dividing, as the fan test does,
// turns radians into degrees.
constexpr float kDeg = 3.14159265f / 180.0f;

class ProjectilesTest : public WeaponFixture {
public:
    void SetUp() override {
        WeaponFixture::SetUp();
        BuildLevel();
    }
    // A projectile prefab placed at `at`, given `dmg`, active and sent off at `velocity`.
    game::Bullet* Launch(const std::string& prefab, eng::Vector3 at, eng::Vector2 velocity, int dmg, float range = 99) {
        eng::GameObject* go = eng::SceneLoader::Instantiate(prefab, nullptr, at);
        // Callers get null when the prefab cannot be built. A prefab that is built must carry both
        // a `Bullet` and a `Rigidbody2D`, as both are used unchecked below.
        if (!go) return nullptr;
        auto* b = go->GetComponent<game::Bullet>();
        // Damage and range are set before activation, so they are in place from the projectile's
        // first active moment. The velocity follows once the object is active.
        b->dmg = dmg;
        b->range = range;
        go->SetActive(true);
        go->GetComponent<eng::Rigidbody2D>()->SetVelocity(velocity);
        return b;
    }
    // A spent projectile is switched off, not destroyed, so tests can still read its position,
    // distance and impact effect through the same pointer.
    static bool Alive(game::Bullet* b) { return b->gameObject().activeSelf(); }
};

TEST_F(ProjectilesTest, ARoundGoesPastItsRangeOnlyByOneStep) {
    game::Bullet* b = Launch("Bullet_Rifle", {0, 5, 0}, {30, 0}, 10, 12);
    ASSERT_NE(b, nullptr);
    int frames = 0;
    // The cap of 120 frames, two seconds, makes a round that never ends fail the test instead of
    // hanging it.
    while (Alive(b) && frames < 120) {
        engine.RunFrame();
        ++frames;
    }
    EXPECT_FALSE(Alive(b));
    EXPECT_GT(b->distanceTravelled, 12);
    // At 30 units per second a physics step of 0.02 s covers 0.6 units, so the limit is 12.6 plus
    // a little for rounding.
    EXPECT_LE(b->distanceTravelled, 12 + 30 * 0.02f + 1e-3f) << "gone on the first physics step past its range";
    // Twelve units at 30 per second take 0.4 s, and the step past the range brings it to about
    // 0.42 s. The tolerance allows 24 to 27 frames.
    EXPECT_NEAR(frames / 60.0, 0.42, 0.03);
}

TEST_F(ProjectilesTest, ARoundStopsAtTheFirstThingItTouchesAndHurtsOnlyEnemiesAndDestroyables) {
    struct Case {
        const char* name;
        std::string tag;
        bool receiver;
        int hits;
    };
    const Case cases[] = {
        {"an untagged wall: gone, no damage", "Untagged", true, 0},
        {"an enemy", "Enemy", true, 1},
        {"a crate", "Destroyable", true, 1},
        {"a crate that cannot take damage is passed over quietly", "Destroyable", false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The box stands on y = 4 and is two high, so a round at y = 5 meets the middle of its
        // near face at x = 5.5.
        eng::GameObject* thing = Target({6, 4, 0}, c.tag, false, {1, 2}, "Default", c.receiver);
        game::Bullet* b = Launch("Bullet_Rifle", {0, 5, 0}, {30, 0}, 17);
        // Half a second would carry the round 15 units, well past the target yet far short of its
        // range of 99, so only the contact can have ended it.
        Seconds(0.5);
        EXPECT_FALSE(Alive(b));
        eng::ParticleSystem* fx = b->bulletExplode.Get();
        ASSERT_NE(fx, nullptr);
        EXPECT_NEAR(fx->transform().position().x, 5.5f, 0.7f) << "the impact plays where it hit";
        EXPECT_EQ(fx->transform().position().z, 0);
        // Without a receiver there is no `WeaponDummyTarget` to read, so that case checks only the
        // round and its effect.
        if (c.receiver) {
            ASSERT_EQ(static_cast<int>(Dummy(thing)->hits.size()), c.hits);
            if (c.hits) {
                EXPECT_EQ(Dummy(thing)->hits[0].dmg, 17);
                EXPECT_EQ(Dummy(thing)->hits[0].knockback, 1);
            }
        }
        // The next case puts its target in the same place, so this one has to go first.
        engine.DestroyImmediate(thing);
    }
}

TEST_F(ProjectilesTest, OfTwoContactsInOneStepOnlyTheFirstCounts) {
    // Both boxes fill the same space, so the round touches them in the same step. The test sums
    // the hits because either one may be reported first.
    eng::GameObject* enemy = Target({6, 4, 0}, "Enemy", false);
    eng::GameObject* crate = Target({6, 4, 0}, "Destroyable", false, {1, 2}, "Default");
    Launch("Bullet_Rifle", {0, 5, 0}, {30, 0}, 17);
    Seconds(0.5);
    EXPECT_EQ(Dummy(enemy)->hits.size() + Dummy(crate)->hits.size(), 1u);
}

TEST_F(ProjectilesTest, TriggerVolumesThatAreNotTargetsLetRoundsThrough) {
    // The volume covers x from 2.5 to 3.5 and y from 0 to 10, right across the flight path. It has
    // a receiver, so a wrongly dealt hit would be recorded.
    eng::GameObject* volume = Target({3, 0, 0}, "Untagged", false, {1, 10}, "Default", true, true);
    eng::GameObject* enemy = Target({7, 4, 0}, "Enemy", false);
    struct Case {
        const char* prefab;
        bool hurts; // the fire bomb only bursts
    };
    for (Case c : {Case{"Bullet_Rifle", true}, Case{"Rocket", true}, Case{"Molly", false}}) {
        const char* prefab = c.prefab;
        SCOPED_TRACE(prefab);
        // The same enemy serves all three projectiles, so the hits of the previous one must not
        // count.
        Dummy(enemy)->hits.clear();
        game::Bullet* b = Launch(prefab, {0, 5, 0}, {30, 0}, 9);
        // Without gravity each projectile keeps to y = 5 and reaches the enemy's face at x = 6.5,
        // even one that would otherwise fall in an arc.
        b->GetComponent<eng::Rigidbody2D>()->SetGravityScale(0);
        Seconds(0.5);
        EXPECT_FALSE(Alive(b));
        EXPECT_TRUE(Dummy(volume)->hits.empty());
        EXPECT_GT(b->transform().position().x, 6) << "it flew on to the enemy";
        EXPECT_EQ(Dummy(enemy)->hits.size(), c.hurts ? 1u : 0u);
    }
}

TEST_F(ProjectilesTest, PiercingRoundHurtsEveryEnemyOnceAndEndsAtGround) {
    std::vector<eng::GameObject*> enemies{Target({4, 4, 0}, "Enemy", false), Target({6, 4, 0}, "Enemy", false),
                                          Target({8, 4, 0}, "Destroyable", false, {1, 2}, "Default")};
    // The wall fills x from 11.5 to 12.5 and y from 2 to 8, between the three targets and the one
    // that must stay unhurt.
    Wall({12, 5, 0}, {1, 6});
    eng::GameObject* beyond = Target({15, 4, 0}, "Enemy", false);
    game::Bullet* b = Launch("Bullet_Piercing", {0, 5, 0}, {30, 0}, 150);
    // Unstopped, the round would fly 24 units in this time and pass the target at x = 15, so no
    // hit there means the wall ended it.
    Seconds(0.8);
    for (eng::GameObject* e : enemies) {
        ASSERT_EQ(Dummy(e)->hits.size(), 1u);
        EXPECT_EQ(Dummy(e)->hits[0].dmg, 150);
    }
    EXPECT_FALSE(Alive(b));
    EXPECT_LT(b->transform().position().x, 12.6f) << "it ends at the wall";
    EXPECT_TRUE(Dummy(beyond)->hits.empty());
}

TEST_F(ProjectilesTest, AreaShellHurtsTheEnemiesAroundItButNotTheCrateItHit) {
    // The crate is on the "Enemy" layer but tagged "Destroyable", so its layer alone must not make
    // the blast hurt it.
    eng::GameObject* crate = Target({5, 4, 0}, "Destroyable", false, {1, 2}, "Enemy");
    eng::GameObject* behind = Target({6, 4, 0}, "Enemy", false);
    // This small box spans y from 6.2 to 6.7, clear of the shell's path at y = 5, so only the
    // blast can reach it. The shell bursts near x = 4.5, while the far enemy begins at 8.5.
    eng::GameObject* above = Target({4.6f, 6.2f, 0}, "Enemy", false, {0.5f, 0.5f});
    eng::GameObject* far = Target({9, 4, 0}, "Enemy", false);
    game::Bullet* b = Launch("Rocket", {0, 5, 0}, {20, 0}, 45);
    Seconds(0.5);
    EXPECT_FALSE(Alive(b));
    EXPECT_TRUE(Dummy(crate)->hits.empty()) << "a blast hurts no destroyable, not even the one it touched";
    ASSERT_EQ(Dummy(behind)->hits.size(), 1u);
    EXPECT_EQ(Dummy(behind)->hits[0].dmg, 45);
    EXPECT_FALSE(Dummy(behind)->hits[0].grenade);
    EXPECT_EQ(Dummy(above)->hits.size(), 1u);
    EXPECT_TRUE(Dummy(far)->hits.empty());
}

TEST_F(ProjectilesTest, FirePatchBurnsWhatStandsInItEveryTenthOfASecondUntilItBurnsOut) {
    Wall({0, -0.5f, 0}, {20, 1});
    eng::GameObject* standing = Target({0, 0, 0}, "Enemy", false);
    eng::GameObject* doomed = Target({0.2f, 0, 0}, "Enemy", false);
    Dummy(doomed)->destroyOnHit = true; // burnt once and gone: later burns must pass it over
    // The object is destroyed during the test, so a handle is kept to ask later whether it still
    // exists. The raw pointer must not be used after that.
    eng::Handle<eng::GameObject> doomedHandle(doomed);
    Target({-0.2f, 0, 0}, "Destroyable", false, {1, 2}, "Default", false); // a crate that cannot burn
    game::Bullet* patch = Launch("MollyFire", {0, 0.05f, 0}, {0, 0}, 20);
    ASSERT_NE(patch, nullptr);
    const double lit = eng::Time::time();
    Seconds(5.2);
    EXPECT_FALSE(Alive(patch)) << "burnt out";
    EXPECT_EQ(doomedHandle.Get(), nullptr);
    const auto& hits = Dummy(standing)->hits;
    // Burns come 0.1 to 0.12 s apart, which gives about 41 to 50 in five seconds. The lower bound
    // of 35 leaves some slack.
    ASSERT_GE(hits.size(), 35u);
    EXPECT_LE(hits.size(), 50u);
    for (size_t i = 0; i < hits.size(); ++i) {
        EXPECT_EQ(hits[i].dmg, 20);
        EXPECT_EQ(hits[i].knockback, 0);
        if (i == 0) continue;
        EXPECT_GT(hits[i].time - hits[i - 1].time, 0.1 - 1e-4) << "never closer than a tenth of a second";
        EXPECT_LT(hits[i].time - hits[i - 1].time, 0.1 + 0.02 + 1e-4) << "on the first physics step after it";
    }
    // No burn may come later than five seconds after lighting, although the test runs for 5.2.
    EXPECT_LE(hits.back().time - lit, 5.0 + 1e-3);
}

TEST_F(ProjectilesTest, FireBombBurstsIntoNinePatchesFannedOverEightyDegrees) {
    Wall({0, -0.5f, 0}, {30, 1});
    game::Bullet* bomb = Launch("Molly", {0, 3, 0}, {0, 0}, 120);
    ASSERT_NE(bomb, nullptr);
    std::vector<float> angles;
    // The loop stops at the first frame that shows patches, so their directions are read close to
    // release, before gravity bends them much. It gives up after two seconds.
    for (int frame = 0; frame < 120 && angles.empty(); ++frame) {
        engine.RunFrame();
        auto patches = Flying("PlayerBullet");
        for (eng::GameObject* p : patches) {
            const eng::Vector2 v = p->GetComponent<eng::Rigidbody2D>()->velocity();
            angles.push_back(std::atan2(v.x, v.y) / kDeg); // from vertical, positive to the right
            EXPECT_EQ(p->GetComponent<game::Bullet>()->dmg, 120);
        }
    }
    EXPECT_FALSE(Alive(bomb));
    ASSERT_EQ(angles.size(), 9u);
    // Patches are found in no promised order, so the angles are sorted before they are matched:
    // -40, -30 and so on up to 40, nine values ten degrees apart.
    std::sort(angles.begin(), angles.end());
    for (int i = 0; i < 9; ++i) EXPECT_NEAR(angles[static_cast<size_t>(i)], -40 + 10 * i, 0.5);
}

TEST_F(ProjectilesTest, RainRocketStartingInACeilingPassesThroughAndBurstsBelow) {
    Wall({0, 6, 0}, {10, 2}, "Ground"); // a ceiling from y = 5 to 7
    Wall({0, -0.5f, 0}, {20, 1});       // the floor
    eng::GameObject* enemy = Target({0.5f, 0, 0}, "Enemy", false);
    eng::GameObject* go = eng::SceneLoader::Instantiate("RocketRain", nullptr, eng::Vector3{0, 6, 0});
    ASSERT_NE(go, nullptr);
    // The collider is turned off before activation, so the rocket touches nothing at its start.
    // `Launch` leaves the collider alone, so the steps are written out here.
    go->GetComponent<eng::Collider>()->SetEnabled(false);
    auto* rocket = go->GetComponent<game::RocketSkillBullet>();
    rocket->dmg = 60;
    go->SetActive(true);
    go->GetComponent<eng::Rigidbody2D>()->SetVelocity({0, -30});
    Frames(2);
    EXPECT_FALSE(go->GetComponent<eng::Collider>()->enabled()) << "harmless while inside the ceiling";
    // At 30 units per second the rocket needs about 0.2 s to reach the floor from y = 6, so half a
    // second covers the whole fall.
    Seconds(0.5);
    EXPECT_FALSE(go->activeSelf());
    ASSERT_EQ(Dummy(enemy)->hits.size(), 1u);
    EXPECT_EQ(Dummy(enemy)->hits[0].dmg, 60);
    // The ceiling's underside is at y = 5, so an impact below 4.5 cannot have been on the ceiling.
    EXPECT_LT(rocket->bulletExplode.Get()->transform().position().y, 4.5f);
}

} // namespace
} // namespace weapons_test
