/*
 * Fires the common shot, and for the skill sets up a special round by hand from the same pool,
 * which Start has to find first.
 */
#include "gameplay/hero/weapons/CharacterSniper.h"

#include "core/audio/AudioManager.h"
#include "core/pool/ObjectPooler.h"
#include "engine/physics/Rigidbody2D.h"
#include "gameplay/hero/projectiles/Bullet.h"
#include "gameplay/hero/weapons/ShotMath.h"

namespace game {

ENG_REGISTER_COMPONENT(CharacterSniper, [](eng::Fields<CharacterSniper>& f) {
    Character::ReflectCharacter(f);
    f("bulletSpeed", &CharacterSniper::bulletSpeed);
});

void CharacterSniper::Start() {
    Character::Start();
    objectPooler = GetComponent<ObjectPooler>();
}

void CharacterSniper::Attack() { CommonShot(objectPooler.Get(), "Sniper", Dmg(), bulletSpeed, dir); }

void CharacterSniper::Skill() {
    ObjectPooler* pool = objectPooler.Get();
    eng::GameObject* round = pool ? pool->GetPooledObject("PlayerSpecialBullet") : nullptr;
    // With no round to fire, the skill ends before its sound.
    if (!round) return;
    AudioManager::Instance().PlaySound2D("SniperSkill");
    if (Bullet* b = round->GetComponent<Bullet>()) {
        b->dmg = static_cast<int>(skillFactor);
        // The double cast drops the fraction, so a shootRange of 7.9 gives a range of 7.
        b->range = static_cast<float>(static_cast<int>(shootRange));
    }
    round->transform().SetPosition(SpawnPosition());
    round->SetActive(true);
    auto* body = round->GetComponent<eng::Rigidbody2D>();
    // A pooled round may still carry the velocity of its last flight.
    if (body) body->SetVelocity(eng::Vector2::Zero());
    // No spread, and the round keeps the orientation it had.
    dir = BaseDirection();
    // The direction has unit length in the plane, so a bulletSpeed of 40 gives 60 units per second
    // at any aim angle.
    if (body) body->SetVelocity(shot::PlanarDirection(dir) * (bulletSpeed * kSpecialSpeedFactor));
}

} // namespace game
