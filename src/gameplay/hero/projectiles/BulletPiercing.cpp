/*
 * Hurts whatever enemy or destroyable it touches and flies on, since that branch returns before
 * the ground check; ground plays the impact and deactivates the round, without damage.
 */
#include "gameplay/hero/projectiles/BulletPiercing.h"

#include "enemies/common/ITakeDamage.h"
#include "engine/physics/Collider.h"

namespace game {

ENG_REGISTER_COMPONENT(BulletPiercing, [](eng::Fields<BulletPiercing>& f) { Bullet::ReflectBullet(f); });

void BulletPiercing::OnTriggerEnter2D(eng::Collider& other) {
    if (IsEnemyOrDestroyable(other)) {
        if (ITakeDamage* receiver = ReceiverOf(other)) receiver->TakeDmg(dmg, 1, false);
        return;
    }
    if (other.gameObject().CompareTag("Ground")) {
        PlayImpactAt(other);
        Deactivate();
    }
}

} // namespace game
