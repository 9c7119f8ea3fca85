// The five shooting kinds, told by how they differ from the walker: where they aim, when they may attack,
// and how they die.
#include <gtest/gtest.h>

#include <cmath>

#include "../EnemyFixture.h"
#include "core/pool/ObjectPooler.h"
#include "enemies/common/EnemyBullet.h"
#include "enemies/common/GunnerBullet.h"
#include "enemies/regular/EnemyDog.h"
#include "enemies/regular/EnemyFly.h"
#include "enemies/regular/EnemyGunner.h"
#include "enemies/regular/EnemyPolice.h"
#include "enemies/regular/EnemyUFO.h"
#include "enemies/regular/RegularEnemy.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody2D.h"

namespace enemy_test {
namespace {

// Spawns one enemy at a time and waits for the first projectile from its own pool, then checks
// aim, speed, damage and sound on that projectile. Deaths go through Kill, which skips the spawn
// protection.
class RegularEnemiesTest : public EnemyFixture {
protected:
    void SetUp() override {
        EnemyFixture::SetUp();
        BuildLevel();
    }
    // The first projectile of an enemy's own pool that is in flight.
    static eng::GameObject* Flying(game::ObjectPooler* pool) {
        // An active object counts as in flight. Handles whose object is gone are passed over.
        for (auto& h : pool->pooledObjects)
            if (eng::GameObject* go = h.Get(); go && go->activeSelf()) return go;
        return nullptr;
    }
    // Runs the clock until a shot is in flight. Returns null when the limit passes first, so
    // callers must check before using the result.
    template <class T> eng::GameObject* FirstShot(T* enemy, double limit = 4) {
        eng::GameObject* shot = nullptr;
        // The assignment inside the condition keeps the shot found on the frame that ends the
        // wait.
        RunUntil([&] { return (shot = Flying(enemy->objectPooler.Get())) != nullptr; }, limit);
        return shot;
    }
    void Kill(EnemyBase* e) {
        e->isInvulnerable = false;
        e->TakeDmg(e->currentHP, 0, false);
    }
};

TEST_F(RegularEnemiesTest, TheDogFiresLevelTheWayItFaces) {
    auto* dog = Spawn<game::EnemyDog>("EnemyDog", {8, 0, 0});
    Frames(1);
    // The range is worked out from the view width, three quarters of it, so it is read after a
    // frame has run.
    EXPECT_NEAR(dog->attackRange, 0.75f * game::regular::ViewWidth(), 1e-3f);
    eng::GameObject* shot = FirstShot(dog);
    ASSERT_NE(shot, nullptr);
    const eng::Vector2 v = shot->GetComponent<eng::Rigidbody2D>()->velocity();
    // The dog stands to the right and faces left, hence the negative sign.
    EXPECT_NEAR(v.x, -dog->bulletSpeed, 1e-3f);
    EXPECT_NEAR(v.y, 0, 1e-4f) << "level, whatever the hero's height";
    EXPECT_EQ(shot->GetComponent<game::EnemyBullet>()->dmg, dog->dmg);
    EXPECT_EQ(Count("sound Pistol"), 1);
}

TEST_F(RegularEnemiesTest, TheDogDoesNothingBeyondThirtyUnits) {
    // A search radius of 40 takes in the hero from 31 units away, so the radius is not what holds
    // the dog back.
    auto* dog = Spawn<game::EnemyDog>("EnemyDog", {31, 0, 0}, {{"searchRadius", 40.0}});
    // The camera is brought to the dog, so being off screen cannot be the reason either.
    camera->transform().SetPosition({31, 1, -10});
    const float x = dog->transform().position().x;
    Seconds(2);
    EXPECT_NEAR(dog->transform().position().x, x, 0.01f);
    EXPECT_EQ(Flying(dog->objectPooler.Get()), nullptr);
}

TEST_F(RegularEnemiesTest, TheGunnerLobsAtTheGroundUnderTheHeroAndSkipsTheShotWithoutGround) {
    auto* gunner = Spawn<game::EnemyGunner>("EnemyGunner", {7, 0, 0});
    eng::GameObject* shell = FirstShot(gunner);
    ASSERT_NE(shell, nullptr);
    auto* flight = shell->GetComponent<game::GunnerBullet>();
    EXPECT_NEAR(flight->target.x, body->transform().position().x, 1e-3f);
    EXPECT_NEAR(flight->target.y, 0, 1e-3f) << "the floor's top under the hero";
    // The arc must begin at the muzzle, not at the gunner's feet.
    EXPECT_EQ(flight->startPos, gunner->bulletSpawnPoint->transform().position());
    EXPECT_EQ(Count("sound Rocket"), 1);

    // The hero high over empty air: no point to aim at, so no shell (not one at the world's origin).
    ASSERT_TRUE(RunUntil([&] { return !Flying(gunner->objectPooler.Get()); }, 3));
    // With physics off the hero stays at the height it is moved to instead of falling back to the
    // floor.
    body->GetComponent<eng::Rigidbody2D>()->SetSimulated(false);
    MoveHero({0, 12, 0});
    Seconds(4);
    EXPECT_EQ(Flying(gunner->objectPooler.Get()), nullptr);
    // Still the one sound from before: a skipped shot is silent too.
    EXPECT_EQ(Count("sound Rocket"), 1);
}

TEST_F(RegularEnemiesTest, ThePoliceAimsAtTheMiddleOfTheHerosBody) {
    auto* police = Spawn<game::EnemyPolice>("EnemyPolice", {7, 3, 0});
    // The box is 1 high around y 2.5, so its top is at 3, right under the feet of the police.
    Box("Ledge", {7, 2.5f, 0}, {2, 1});
    eng::GameObject* shot = FirstShot(police);
    ASSERT_NE(shot, nullptr);
    const eng::Vector2 centre = body->GetComponent<eng::Collider>()->bounds().Center();
    const eng::Vector3 from = police->bulletSpawnPoint->transform().position();
    // Both vectors are normalized, so the check is about direction and leaves the bullet's speed
    // out.
    const eng::Vector2 aim = eng::Vector2{centre.x - from.x, centre.y - from.y}.Normalized();
    const eng::Vector2 v = shot->GetComponent<eng::Rigidbody2D>()->velocity().Normalized();
    EXPECT_NEAR(v.x, aim.x, 1e-2f);
    EXPECT_NEAR(v.y, aim.y, 1e-2f);
    EXPECT_LT(v.y, 0) << "down at the hero from its ledge";
}

TEST_F(RegularEnemiesTest, AFlierAboveItsCeilingClosesInBeforeItAttacks) {
    const float ceiling = game::regular::ScreenTop() - game::regular::kFlierCeiling;
    // Starts 1.5 units too high, so it has to come down before it may attack.
    auto* fly = Spawn<game::EnemyFly>("EnemyFly", {3, ceiling + 1.5f, 0});
    Frames(2);
    EXPECT_NEAR(fly->attackRange, game::regular::ViewWidth() / 3, 1e-3f);
    bool attackedHigh = false;
    ASSERT_TRUE(RunUntil(
        [&] {
            // Looks at the height on the very frame the attack begins, since a later look could
            // miss an attack started too high.
            if (fly->Attacking() && fly->transform().position().y > ceiling + 1e-3f) attackedHigh = true;
            return fly->Attacking();
        },
        5));
    EXPECT_FALSE(attackedHigh);
    EXPECT_LE(fly->transform().position().y, ceiling + 1e-3f);
    EXPECT_NEAR(fly->lastUpdatedTargetPos.y, ceiling, 1e-3f) << "the chase point is held under the ceiling";
}

TEST_F(RegularEnemiesTest, AKilledFlierGoesAtTheEndOfTheFrameLeavingItsEffect) {
    auto* fly = Spawn<game::EnemyFly>("EnemyFly", {4, 3, 0});
    Frames(2);
    // Handles are taken before the kill because the flier and its fields cannot be read once it is
    // destroyed. They turn null when their object goes.
    eng::Handle<eng::GameObject> object(&fly->gameObject());
    eng::Handle<eng::ParticleSystem> fx(fly->deadFX.Get());
    Kill(fly);
    // The object survives the kill itself and is removed when the frame ends.
    EXPECT_TRUE(object.Get());
    Frames(1);
    EXPECT_FALSE(object.Get());
    // The effect outlives the flier, which it could not do as its child, and disappears by itself
    // within about two seconds.
    ASSERT_TRUE(fx.Get());
    EXPECT_TRUE(fx->isPlaying());
    Seconds(2.1);
    EXPECT_FALSE(fx.Get());
}

TEST_F(RegularEnemiesTest, TheUFODropsShotsStraightDownAndItsWreckFallsThroughEverything) {
    auto* ufo = Spawn<game::EnemyUFO>("EnemyUFO", {0.5f, 3, 0});
    eng::GameObject* shot = FirstShot(ufo);
    ASSERT_NE(shot, nullptr);
    const eng::Vector2 v = shot->GetComponent<eng::Rigidbody2D>()->velocity();
    EXPECT_NEAR(v.x, 0, 1e-4f);
    // The shot falls at a fixed speed with no sideways part, so nothing is aimed at the hero.
    EXPECT_NEAR(v.y, -game::EnemyUFO::kDropSpeed, 1e-3f);
    EXPECT_EQ(Count("sound Taser"), 1);

    eng::Handle<eng::GameObject> wreck(&ufo->gameObject());
    // Fetched before the kill, so the check below is made on the same body that carried the living
    // UFO.
    auto* rb = ufo->rigidbody2D.Get();
    Kill(ufo);
    // The wreck falls because its body turns dynamic with a gravity scale of 3, and passes the
    // floor because its collider is off.
    EXPECT_EQ(rb->bodyType(), eng::RigidbodyType2D::Dynamic);
    EXPECT_FLOAT_EQ(rb->gravityScale(), 3);
    EXPECT_FALSE(wreck->GetComponent<eng::Collider>()->enabled());
    Seconds(1);
    ASSERT_TRUE(wreck.Get());
    EXPECT_LT(wreck->transform().position().y, -2) << "through the floor";
    // About 2.1 s after the kill in all, by which time the wreck has been removed.
    Seconds(1.1);
    EXPECT_FALSE(wreck.Get());
}

} // namespace
} // namespace enemy_test
