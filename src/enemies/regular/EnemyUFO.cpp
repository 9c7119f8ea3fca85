/*
 * Targeting, chasing and the frame decision go to the shared flier functions, while the shot and
 * the death are its own. Attack drops one pooled bullet straight down, and SetDead turns the flier
 * into a falling wreck.
 */
#include "enemies/regular/EnemyUFO.h"

#include "core/audio/AudioManager.h"
#include "core/pool/ObjectPooler.h"
#include "enemies/common/EnemyBullet.h"
#include "enemies/regular/RegularEnemy.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/ParticleSystem.h"

namespace game {

ENG_REGISTER_COMPONENT(EnemyUFO, [](eng::Fields<EnemyUFO>& f) {
    EnemyBase::ReflectEnemy(f);
    f("objectPooler", &EnemyUFO::objectPooler);
    f("bulletSpawnPoint", &EnemyUFO::bulletSpawnPoint);
    f("deadFX", &EnemyUFO::deadFX);
});

void EnemyUFO::FindTarget() { regular::FlierFindTarget(*this, true); }

void EnemyUFO::MoveToTarget() { regular::FlierMoveToTarget(*this); }

void EnemyUFO::Update() { regular::FlierFrameStep(*this); }

void EnemyUFO::Attack() {
    eng::GameObject* spawn = bulletSpawnPoint.Get();
    // Without a spawn point the pool is not asked, so no bullet is taken that could not be placed.
    // The sound waits for a bullet too.
    eng::GameObject* bullet = spawn ? regular::TakeProjectile(objectPooler.Get(), EnemyBullet::kPoolTag) : nullptr;
    if (!bullet) return;
    AudioManager::Instance().PlaySound2D("Taser", regular::kShotVolume);
    regular::FireStraight(*bullet, spawn->transform(), dmg, {0, -1, 0}, kDropSpeed);
}

void EnemyUFO::SetDead() {
    EnemyBase::SetDead();
    if (eng::Rigidbody2D* body = rigidbody2D.Get()) {
        // Gravity pulls only a dynamic body, so the type is changed along with the gravity scale.
        body->SetBodyType(eng::RigidbodyType2D::Dynamic);
        body->SetGravityScale(kWreckGravityScale);
    }
    // With the collider off, the ground no longer stops the wreck.
    if (auto* collider = GetComponent<eng::Collider>()) collider->SetEnabled(false);
    if (eng::ParticleSystem* fx = deadFX.Get()) fx->Play();
}

} // namespace game
