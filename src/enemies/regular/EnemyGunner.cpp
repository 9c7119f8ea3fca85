/*
 * Lobs a shell at the ground beneath the hero. Start sets the range and the target, the shared
 * standing-shooter step runs each frame, and Attack finds the landing point, takes a shell from
 * the pool and fills in its flight.
 */
#include "enemies/regular/EnemyGunner.h"

#include "core/audio/AudioManager.h"
#include "core/pool/ObjectPooler.h"
#include "enemies/common/GunnerBullet.h"
#include "enemies/regular/RegularEnemy.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/TrailRenderer.h"

namespace game {

ENG_REGISTER_COMPONENT(EnemyGunner, [](eng::Fields<EnemyGunner>& f) {
    EnemyBase::ReflectEnemy(f);
    f("groundMask", &EnemyGunner::groundMask);
    f("objectPooler", &EnemyGunner::objectPooler);
    f("bulletSpawnPoint", &EnemyGunner::bulletSpawnPoint);
});

void EnemyGunner::Start() {
    EnemyBase::Start();
    if (const float view = regular::ViewWidth(); view > 0) attackRange = regular::kShooterRangeInViews * view;
    FindTarget();
}

void EnemyGunner::FindTarget() {
    // Keeps a target once it has one; the hero is looked up again only after the handle has gone
    // empty.
    if (!target) target = Hero();
}

void EnemyGunner::Update() { regular::StandingShooterFrameStep(*this); }

void EnemyGunner::Attack() {
    eng::GameObject* hero = Hero();
    eng::GameObject* spawn = bulletSpawnPoint.Get();
    if (!hero || !spawn) return;
    // The shell lands on the ground under the hero; with no ground within reach there is nothing to
    // aim at, and the shot is skipped rather than sent to the world's origin.
    const eng::Vector3 h = hero->transform().position();
    const eng::RaycastHit2D ground = eng::Physics2D::Raycast({h.x, h.y}, {0, -1}, kGroundProbe, groundMask);
    if (!ground) return;
    eng::GameObject* shell = regular::TakeProjectile(objectPooler.Get(), EnemyBullet::kPoolTag);
    if (!shell) return;
    AudioManager::Instance().PlaySound2D("Rocket", regular::kShotVolume);
    auto* flight = shell->GetComponent<GunnerBullet>();
    if (flight) flight->dmg = dmg;
    shell->SetActive(true);
    shell->transform().SetPosition(spawn->transform().position());
    if (flight) {
        // Both ends of the arc must be in place before the shell's next Update, which computes its
        // step from them.
        flight->target = {ground.point.x, ground.point.y, 0};
        flight->startPos = spawn->transform().position();
    }
    // Activation clears the trail while the shell still lies where it last was; the jump to the
    // spawn point could then draw a streak, so the trail is cleared again.
    if (auto* trail = shell->GetComponentInChildren<eng::TrailRenderer>(true)) trail->Clear();
}

} // namespace game
