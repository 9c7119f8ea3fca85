/*
 * Carries a shot from launch to recall: Update turns the projectile along the path it has covered
 * since lastPos, and a trigger contact plays the effect, passes dmg to the hero if he was hit, and
 * deactivates the object. Leaving the view deactivates it too, so missed shots also return to the
 * pool.
 */
#include "enemies/common/EnemyBullet.h"

#include <cmath>

#include "core/audio/AudioManager.h"
#include "engine/physics/Collider.h"
#include "engine/render/ParticleSystem.h"
#include "gameplay/hero/PlayerStats.h"
#include "gameplay/level/GameManager.h"

namespace game {

ENG_REGISTER_COMPONENT(EnemyBullet, [](eng::Fields<EnemyBullet>& f) { EnemyBullet::ReflectBullet(f); });

namespace {
// A squared length, equal to a step of 0.00001 units; anything shorter gives no reliable
// direction.
constexpr float kMinStepSquared = 1e-10f;
} // namespace

void EnemyBullet::SetRightAxis(eng::Transform& t, eng::Vector3 direction) {
    if (direction.x == 0 && direction.y == 0) return;
    // The angle is taken from +x, so a direction of (0,1) turns the projectile to 90 degrees.
    t.SetRotation(eng::Quaternion::Euler(0, 0, std::atan2(direction.y, direction.x) * eng::kRad2Deg));
}

void EnemyBullet::Start() {
    // The effect stays where it plays after the projectile has gone back to its pool.
    if (eng::ParticleSystem* fx = bulletExplode.Get()) fx->transform().SetParent(nullptr, true);
    lastPos = transform().position();
}

void EnemyBullet::Update() {
    const eng::Vector3 p = transform().position();
    const eng::Vector3 step = p - lastPos;
    if (rotateForward && eng::Vector3::Dot(step, step) >= kMinStepSquared) SetRightAxis(transform(), step);
    lastPos = p;
}

void EnemyBullet::OnBecameInvisible() { gameObject().SetActive(false); }

void EnemyBullet::OnTriggerEnter2D(eng::Collider& other) {
    // One contact per shot: a second one in the same step finds the projectile already recalled.
    if (!gameObject().activeInHierarchy()) return;
    const eng::Vector3 p = transform().position();
    if (eng::ParticleSystem* fx = bulletExplode.Get()) {
        const eng::Vector2 at = other.ClosestPoint({p.x, p.y});
        // Start detached the effect from the projectile, so it has to be moved to the contact
        // point before it plays.
        fx->transform().SetPosition({at.x, at.y, 0});
        fx->Play();
    }
    AudioManager::Instance().PlaySound2D("Explosion", 1);
    GameManager* level = GameManager::Instance.Get();
    if (shakeProfile && level) level->PlayCameraShake(shakeProfile);
    if (other.CompareTag("Player"))
        if (auto* stats = other.GetComponentInParent<PlayerStats>())
            stats->GetHit(p, dmg, kKnockback, 0, false, PlayerStats::DEAD_CAUSE::Unidentified);
    gameObject().SetActive(false);
}

// Plays the effect at the projectile's own position, without damage or recall.
void EnemyBullet::PlayExplodeFx() {
    eng::ParticleSystem* fx = bulletExplode.Get();
    if (!fx) return;
    fx->transform().SetPosition(transform().position());
    fx->Play();
}

} // namespace game
