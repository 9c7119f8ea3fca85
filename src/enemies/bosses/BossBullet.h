#pragma once
// The base of the bosses' projectiles: an enemy projectile that may carry a debuff for the hero.
#include "enemies/common/EffectType.h"
#include "enemies/common/EnemyBullet.h"

namespace game {

class BossBullet : public EnemyBullet {
    ENG_COMPONENT(BossBullet)
public:
    EffectType effectType = EffectType::None; // editor

    void OnTriggerEnter2D(eng::Collider& other) override { EnemyBullet::OnTriggerEnter2D(other); }
    // A burst on contact: the effect at the touched point, `sound` (none when null), the hit on the hero
    // when that is the hero, back to the pool.
    void BurstOn(eng::Collider& other, const char* sound, int knockback);
    // The rotation about z that turns the right axis along `forward`.
    static eng::Quaternion LookAt2D(eng::Vector2 forward);

    template <class T> static void ReflectBossBullet(eng::Fields<T>& f) {
        EnemyBullet::ReflectBullet(f);
        f("effectType", static_cast<EffectType T::*>(&BossBullet::effectType));
    }
};

} // namespace game
