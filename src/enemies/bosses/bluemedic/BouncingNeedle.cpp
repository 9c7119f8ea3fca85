/*
 * Runs the needle's flight from enabling to burst. OnEnable resets the spin and the contact count
 * that a reused needle brings along from its last flight. Each contact is then counted until one
 * causes the burst, which recalls the needle, hurts the hero if he was the one touched, and shakes
 * the camera.
 */
#include "enemies/bosses/bluemedic/BouncingNeedle.h"

#include "core/audio/AudioManager.h"
#include "core/util/Random.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody2D.h"
#include "gameplay/hero/PlayerStats.h"
#include "gameplay/level/GameManager.h"

namespace game {

ENG_REGISTER_COMPONENT(BouncingNeedle, [](eng::Fields<BouncingNeedle>& f) {
    BossBullet::ReflectBossBullet(f);
    f("duration", &BouncingNeedle::duration);
});

void BouncingNeedle::OnEnable() {
    if (auto* body = GetComponent<eng::Rigidbody2D>()) {
        // The old spin has to go first, because the impulse below adds to whatever spin the body
        // has.
        body->SetAngularVelocity(0);
        body->AddTorque(Random::Range(-kSpinImpulse, kSpinImpulse), eng::ForceMode2D::Impulse);
    }
    bouncedCount = 0;
}

void BouncingNeedle::OnCollisionEnter2D(eng::Collision& collision) {
    // One burst: a second contact in the same step finds the needle already recalled.
    if (!gameObject().activeInHierarchy()) return;
    bouncedCount += 1;
    eng::Collider* other = collision.collider;
    const bool onHero = other && other->CompareTag("Player");
    // Contacts 1 and 2 with anything but the hero end here, leaving the bounce to the physics.
    if (!onHero && bouncedCount != kBurstAtContact) return;
    PlayExplodeFx();
    gameObject().SetActive(false);
    AudioManager::Instance().PlaySound2D("BlueProjectileExplode", 1);
    if (onHero)
        if (auto* stats = other->GetComponentInParent<PlayerStats>())
            stats->GetHit(transform().position(), dmg, kKnockback, 0, false, PlayerStats::DEAD_CAUSE::Unidentified);
    GameManager* level = GameManager::Instance.Get();
    if (shakeProfile && level) level->PlayCameraShake(shakeProfile);
}

} // namespace game
