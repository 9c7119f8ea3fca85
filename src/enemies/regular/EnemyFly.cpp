/*
 * Hovers near the hero and fires aimed shots. Targeting, movement and the frame step are handed to
 * the shared flier routines; this class adds the attack range, the shot and the enemy's end.
 */
#include "enemies/regular/EnemyFly.h"

#include "core/audio/AudioManager.h"
#include "core/pool/ObjectPooler.h"
#include "enemies/common/EnemyBullet.h"
#include "enemies/regular/RegularEnemy.h"
#include "engine/render/ParticleSystem.h"

namespace game {

ENG_REGISTER_COMPONENT(EnemyFly, [](eng::Fields<EnemyFly>& f) {
    EnemyBase::ReflectEnemy(f);
    f("objectPooler", &EnemyFly::objectPooler);
    f("bulletSpawnPoint", &EnemyFly::bulletSpawnPoint);
    f("deadFX", &EnemyFly::deadFX);
    f("bulletSpeed", &EnemyFly::bulletSpeed);
});

namespace {
constexpr float kMinAim = 1e-5f;
constexpr float kEffectSeconds = 2;
} // namespace

void EnemyFly::Start() {
    EnemyBase::Start();
    if (const float view = regular::ViewWidth(); view > 0) attackRange = regular::kFlierRangeInViews * view;
}

void EnemyFly::FindTarget() { regular::FlierFindTarget(*this, false); }

void EnemyFly::MoveToTarget() { regular::FlierMoveToTarget(*this); }

void EnemyFly::Update() { regular::FlierFrameStep(*this); }

void EnemyFly::Attack() {
    eng::GameObject* hero = Hero();
    eng::GameObject* spawn = bulletSpawnPoint.Get();
    if (!hero || !spawn) return;
    const eng::Vector3 d = hero->transform().position() - spawn->transform().position();
    // Too short a distance gives no direction to normalize. The check comes before the pool is
    // asked, so no bullet is taken and left unused.
    if (d.Magnitude() < kMinAim) return;
    eng::GameObject* bullet = regular::TakeProjectile(objectPooler.Get(), EnemyBullet::kPoolTag);
    if (!bullet) return;
    AudioManager::Instance().PlaySound2D("Pistol", regular::kShotVolume);
    // A hero 3 right of and 4 below the spawn point gives the direction (0.6, -0.8).
    regular::FireStraight(*bullet, spawn->transform(), dmg, d.Normalized(), bulletSpeed);
}

void EnemyFly::SetDead() {
    EnemyBase::SetDead();
    eng::Engine& engine = eng::Engine::Get();
    if (eng::ParticleSystem* fx = deadFX.Get()) {
        // The effect must leave the enemy before the enemy is destroyed below, or it would go with
        // it; it then lives on for kEffectSeconds.
        fx->transform().SetParent(nullptr, true);
        fx->Play();
        engine.Destroy(&fx->gameObject(), kEffectSeconds);
    }
    engine.Destroy(&gameObject());
}

} // namespace game
