#pragma once
// A fragment of the plasma bomb: an enemy projectile flying straight out of the burst, recalled once it
// is far from where it was released even while still in view.
#include "enemies/common/EnemyBullet.h"

namespace game {

class PlasmaProjectile : public EnemyBullet {
    ENG_COMPONENT(PlasmaProjectile)
public:
    static constexpr float kMaxDistance = 30;

    eng::Vector2 origin; // where it was released

    void Update() override;
};

} // namespace game
