// Enemy projectiles (the straight shot and the lobbed shell) and the small HP bar over an enemy.
#include <gtest/gtest.h>

#include <cmath>

#include "../EnemyFixture.h"
#include "enemies/common/EnemyBullet.h"
#include "enemies/common/EnemyHPBar.h"
#include "enemies/common/GunnerBullet.h"
#include "enemies/regular/EnemyNormal.h"
#include "engine/physics/Rigidbody2D.h"

namespace enemy_test {
namespace {

using game::EnemyBullet;
using game::GunnerBullet;

// Launches single projectiles in a built level without an enemy firing them, so flight, hit and
// recall can be checked alone.
class ProjectileTest : public EnemyFixture {
protected:
    void SetUp() override {
        EnemyFixture::SetUp();
        BuildLevel();
    }
    // A projectile from its prefab, active at `at`.
    eng::GameObject* Shot(const char* prefab, eng::Vector3 at, int dmg) {
        eng::GameObject* go = eng::SceneLoader::Instantiate(prefab, nullptr, at);
        // Shells go through here as well, so the shell prefab must also answer to EnemyBullet.
        go->GetComponent<EnemyBullet>()->dmg = dmg;
        Frames(1);
        // Clearing after the first frame leaves the trace with just what the projectile does in
        // flight.
        ClearTrace();
        return go;
    }
};

TEST_F(ProjectileTest, AStraightShotLeavingTheScreenGoesBackQuietly) {
    eng::GameObject* shot = Shot("EnemyBullet", {5, 4, 0}, 10);
    // At 20 units a second the shot could cover 40 units within the limit, so the edge of the view
    // is reached long before the wait runs out.
    shot->GetComponent<eng::Rigidbody2D>()->SetVelocity({20, 0});
    ASSERT_TRUE(RunUntil([&] { return !shot->activeSelf(); }, 2));
    EXPECT_GT(shot->transform().position().x, 8.0f) << "recalled once out of view";
    EXPECT_TRUE(Traced("sound").empty()) << "no explosion";
}

TEST_F(ProjectileTest, AShotThatTouchesTheHeroHitsItAndExplodes) {
    const int hp = stats->CurrentHP();
    eng::GameObject* shot = Shot("EnemyBullet", {4, 1, 0}, 17);
    shot->GetComponent<eng::Rigidbody2D>()->SetVelocity({-15, 0});
    ASSERT_TRUE(RunUntil([&] { return !shot->activeSelf(); }, 2));
    // The hero loses exactly the damage given to this shot, which shows that the projectile's own
    // value is used.
    EXPECT_EQ(stats->CurrentHP(), hp - 17);
    EXPECT_EQ(Count("sound Explosion"), 1);
}

TEST_F(ProjectileTest, AShellFliesItsArcInOneOverSpeedSecondsAndStaysAtItsEnd) {
    eng::GameObject* go = Shot("EnemyShell", {-6, 3, 0}, 10);
    auto* shell = go->GetComponent<GunnerBullet>();
    // Speed is in flights per second: 1 gives a flight of one second, or 60 frames, whatever the
    // distance.
    shell->speed = 1;
    shell->arcHeight = 1;
    shell->startPos = {-6, 3, 0};
    shell->target = {-2, 3, 0};
    // Shot has already run one frame with the prefab's own values, so the shell is put back at its
    // start.
    go->transform().SetPosition(shell->startPos);
    Frames(30); // half the flight: 2 of the 4 units
    EXPECT_NEAR(go->transform().position().x, -4, 1e-3f);
    EXPECT_NEAR(go->transform().position().y, 4, 1e-3f) << "arcHeight above the straight line at mid-flight";
    Frames(30);
    EXPECT_NEAR(go->transform().position().x, -2, 1e-3f);
    EXPECT_NEAR(go->transform().position().y, 3, 1e-3f);
    Frames(30);
    EXPECT_TRUE(go->activeSelf()) << "it lies there until something touches it";
    EXPECT_NEAR(go->transform().position().x, -2, 1e-3f);
}

// Start and target share the same x, so an arc computed by dividing by the horizontal distance
// would break down here.
TEST_F(ProjectileTest, AShellAimedStraightDownFliesStraightToItsTarget) {
    eng::GameObject* go = Shot("EnemyShell", {-6, 6, 0}, 10);
    auto* shell = go->GetComponent<GunnerBullet>();
    shell->speed = 2;
    shell->startPos = {-6, 6, 0};
    shell->target = {-6, 3, 0};
    go->transform().SetPosition(shell->startPos);
    // Speed 2 makes the flight half a second, 30 frames. After 15 of them the shell is halfway
    // from 6 to 3, at 4.5.
    Frames(15);
    const eng::Vector3 p = go->transform().position();
    // Stops the test early on a NaN or infinite position, before the comparisons below.
    ASSERT_TRUE(std::isfinite(p.x) && std::isfinite(p.y));
    EXPECT_NEAR(p.x, -6, 1e-4f);
    EXPECT_NEAR(p.y, 4.5f, 1e-3f);
    Frames(15);
    EXPECT_NEAR(go->transform().position().y, 3, 1e-3f);
}

TEST_F(ProjectileTest, TheHPBarShowsOnlyWhileTheEnemyIsHurtAndAlive) {
    // A move speed of 0 keeps the walker in place while its bar is watched.
    auto* w = Spawn<game::EnemyNormal>("EnemyNormal", {6, 0, 0}, {{"moveSpeed", 0.0}});
    auto* bar = w->GetComponentInChildren<game::EnemyHPBar>(true);
    eng::GameObject* shown = bar->HPBar.Get();
    Seconds(0.5);
    EXPECT_FALSE(shown->activeSelf()) << "hidden at full health";
    w->TakeDmg(w->currentHP / 2, 0, false);
    Frames(1);
    EXPECT_TRUE(shown->activeSelf());
    // The tolerance leaves room for the rounding when the HP is halved as a whole number.
    EXPECT_NEAR(bar->fillAmount(), 0.5f, 0.02f);
    w->TakeDmg(w->currentHP, 0, false);
    Frames(1);
    EXPECT_FALSE(shown->activeSelf()) << "gone at death";
    Frames(5);
    // The handle turns null when its enemy is destroyed, so the bar can outlive the component it
    // reads from.
    EXPECT_FALSE(bar->enemyBase.Get()) << "the bar reads its enemy as gone once its component is destroyed";
    EXPECT_FALSE(shown->activeSelf());
}

} // namespace
} // namespace enemy_test
