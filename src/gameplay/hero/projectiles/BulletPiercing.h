#pragma once
// A round that passes through enemies and destroyable objects, hurting each at every contact, and ends at
// ground, at its range or out of view.
#include "gameplay/hero/projectiles/Bullet.h"

namespace game {

class BulletPiercing : public Bullet {
    ENG_COMPONENT(BulletPiercing)
public:
    void OnTriggerEnter2D(eng::Collider& other) override;
};

} // namespace game
