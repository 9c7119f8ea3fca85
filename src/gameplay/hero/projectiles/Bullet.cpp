/*
 * Flight and impact of the hero's pooled projectiles. Each activation resets the distance and the
 * hit flag, FixedUpdate adds up the path flown, and the first contact that counts plays the
 * effect, retires the projectile and shakes the camera. Damage goes only to enemies and
 * destroyable objects, so a plain wall just stops the shot.
 */
#include "gameplay/hero/projectiles/Bullet.h"

#include "enemies/common/ITakeDamage.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/ParticleSystem.h"
#include "gameplay/level/GameManager.h"

namespace game {

ENG_REGISTER_COMPONENT(Bullet, [](eng::Fields<Bullet>& f) { Bullet::ReflectBullet(f); });

bool CountsAsContact(const eng::Collider& other) { return !other.isTrigger() || IsEnemyOrDestroyable(other); }

bool IsEnemyOrDestroyable(const eng::Collider& other) {
    const eng::GameObject& go = other.gameObject();
    return go.CompareTag("Enemy") || go.CompareTag("Destroyable");
}

ITakeDamage* ReceiverOf(const eng::Collider& other) { return ITakeDamage::Find(&other.gameObject()); }

void Bullet::DetachEffect() {
    if (eng::ParticleSystem* fx = bulletExplode.Get()) fx->transform().SetParent(nullptr, true);
}

void Bullet::PlayImpactAt(const eng::Collider& other) {
    eng::ParticleSystem* fx = bulletExplode.Get();
    if (!fx) return;
    const eng::Vector3 p = transform().position();
    const eng::Vector2 at = eng::Physics2D::ClosestPoint({p.x, p.y}, other);
    fx->transform().SetPosition({at.x, at.y, 0});
    fx->gameObject().SetActive(true);
    fx->Play();
}

void Bullet::Deactivate() { gameObject().SetActive(false); }

void Bullet::ShakeCamera() const {
    if (!shakeProfile) return;
    if (GameManager* level = GameManager::Instance.Get()) level->PlayCameraShake(shakeProfile);
}

// Once detached, the effect is no longer switched off along with the projectile.
void Bullet::Start() { DetachEffect(); }

void Bullet::OnEnable() {
    // Taken afresh so that the jump from where the last flight ended is not counted as distance;
    // the shooter must therefore place the projectile before activating it.
    lastPos = transform().position();
    exploded = false;
    distanceTravelled = 0;
}

void Bullet::FixedUpdate() {
    const eng::Vector3 p = transform().position();
    // This is path length, not distance from the muzzle: with a range of 99, steps of 40 give 40,
    // 80 and 120, and the third ends the flight.
    distanceTravelled += eng::Vector3::Distance(lastPos, p);
    lastPos = p;
    if (distanceTravelled > range) Deactivate();
}

void Bullet::OnBecameInvisible() { Deactivate(); }

void Bullet::OnTriggerEnter2D(eng::Collider& other) {
    // The flag limits one activation to one hit, even when several colliders are touched together.
    if (exploded || !CountsAsContact(other)) return;
    exploded = true;
    PlayImpactAt(other);
    Deactivate();
    ShakeCamera();
    if (!IsEnemyOrDestroyable(other)) return;
    if (ITakeDamage* receiver = ReceiverOf(other)) receiver->TakeDmg(dmg, 1, false);
}

} // namespace game
