/*
 * Carries a boss projectile's contact from the burst effect and sound through the hit on the hero
 * to the shot's deactivation, and works out the rotation that points a shot along a direction.
 */
#include "enemies/bosses/BossBullet.h"

#include <cmath>

#include "core/audio/AudioManager.h"
#include "engine/physics/Collider.h"
#include "gameplay/hero/PlayerStats.h"

namespace game {

ENG_REGISTER_COMPONENT(BossBullet, [](eng::Fields<BossBullet>& f) { BossBullet::ReflectBossBullet(f); });

void BossBullet::BurstOn(eng::Collider& other, const char* sound, int knockback) {
    // One contact per shot: a second one in the same step finds it already back in the pool.
    if (!gameObject().activeInHierarchy()) return;
    const eng::Vector3 p = transform().position();
    if (eng::ParticleSystem* fx = bulletExplode.Get()) {
        const eng::Vector2 at = other.ClosestPoint({p.x, p.y});
        fx->transform().SetPosition({at.x, at.y, 0});
        fx->Play();
    }
    if (sound) AudioManager::Instance().PlaySound2D(sound, 1);
    if (other.CompareTag("Player"))
        if (auto* stats = other.GetComponentInParent<PlayerStats>())
            stats->GetHit(p, dmg, knockback, 0, false, PlayerStats::DEAD_CAUSE::Unidentified);
    // Deactivation comes last and is what the check at the top tests, so a later contact returns
    // early.
    gameObject().SetActive(false);
}

eng::Quaternion BossBullet::LookAt2D(eng::Vector2 forward) {
    // atan2 gives radians and Euler takes degrees: a forward of (0, 1) becomes 90.
    return eng::Quaternion::Euler(0, 0, std::atan2(forward.y, forward.x) * eng::kRad2Deg);
}

} // namespace game
