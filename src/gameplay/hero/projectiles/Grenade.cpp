/*
 * Turns a contact into one blast: the handler plays the impact and deactivates the grenade, and
 * Explode, which is public, does the sound, the shake and the damage through HurtEnemiesInCircle.
 */
#include "gameplay/hero/projectiles/Grenade.h"

#include "core/audio/AudioManager.h"
#include "gameplay/level/GameManager.h"

namespace game {

ENG_REGISTER_COMPONENT(Grenade, [](eng::Fields<Grenade>& f) {
    Bullet::ReflectBullet(f);
    f("enemiesLayers", &Grenade::enemiesLayers);
    f("explodeRadius", &Grenade::explodeRadius);
});

void Grenade::Start() {
    DetachEffect();
    enemies.fill(nullptr);
}

void Grenade::OnTriggerEnter2D(eng::Collider& other) {
    if (!CountsAsContact(other)) return;
    PlayImpactAt(other);
    Deactivate();
    Explode();
}

void Grenade::Explode() {
    // The latch sits here rather than in the contact handler, so direct calls are held to one
    // blast too.
    if (exploded) return;
    exploded = true;
    AudioManager::Instance().PlaySound2D("Explosion");
    // The grenade always shakes the camera; a missing preset just does nothing.
    if (GameManager* level = GameManager::Instance.Get()) level->PlayCameraShake(shakeProfile);
    HurtEnemiesInCircle(transform().position(), explodeRadius, enemiesLayers, enemies, dmg, true);
}

} // namespace game
