/*
 * Takes its range from the camera view, leaves the frame decision to the shared standing-shooter
 * step, and on Attack fires one pooled bullet from the spawn point. Attack looks the hero up again
 * instead of reading target, and gives up before taking a bullet when the hero, its collider or
 * the spawn point is missing.
 */
#include "enemies/regular/EnemyPolice.h"

#include "core/audio/AudioManager.h"
#include "core/pool/ObjectPooler.h"
#include "enemies/common/EnemyBullet.h"
#include "enemies/regular/RegularEnemy.h"
#include "engine/physics/Collider.h"

namespace game {

ENG_REGISTER_COMPONENT(EnemyPolice, [](eng::Fields<EnemyPolice>& f) {
    EnemyBase::ReflectEnemy(f);
    f("objectPooler", &EnemyPolice::objectPooler);
    f("bulletSpawnPoint", &EnemyPolice::bulletSpawnPoint);
    f("bulletSpeed", &EnemyPolice::bulletSpeed);
});

namespace {
constexpr float kMinAim = 1e-5f;
}

void EnemyPolice::Start() {
    // A view 20 units wide gives a range of 0.75 * 20 = 15; with no camera the width is 0 and
    // attackRange keeps the value it had.
    if (const float view = regular::ViewWidth(); view > 0) attackRange = regular::kShooterRangeInViews * view;
    FindTarget();
}

void EnemyPolice::FindTarget() {
    if (!target) target = Hero();
}

void EnemyPolice::Update() { regular::StandingShooterFrameStep(*this); }

void EnemyPolice::Attack() {
    eng::GameObject* hero = Hero();
    eng::GameObject* spawn = bulletSpawnPoint.Get();
    auto* body = hero ? hero->GetComponent<eng::Collider>() : nullptr;
    if (!body || !spawn) return;
    // Aimed at the middle of the hero's body; a shot with nowhere to go is skipped.
    const eng::Vector2 centre = body->bounds().Center();
    const eng::Vector3 d = eng::Vector3{centre.x, centre.y, 0} - spawn->transform().position();
    // Tested before the pool is asked, so a skipped shot uses up no bullet and a near-zero vector
    // is not normalized.
    if (d.Magnitude() < kMinAim) return;
    eng::GameObject* bullet = regular::TakeProjectile(objectPooler.Get(), EnemyBullet::kPoolTag);
    if (!bullet) return;
    AudioManager::Instance().PlaySound2D("Pistol", regular::kShotVolume);
    regular::FireStraight(*bullet, spawn->transform(), dmg, d.Normalized(), bulletSpeed);
}

} // namespace game
