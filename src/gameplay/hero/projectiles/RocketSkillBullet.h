#pragma once
// A rocket of the rocket rain. It arrives with its collider off and switches it on once it has dropped
// clear of whatever it started in (a platform or ceiling), then bursts like any blast shell.
#include "gameplay/hero/projectiles/BulletAOE.h"

namespace game {

class RocketSkillBullet : public BulletAOE {
    ENG_COMPONENT(RocketSkillBullet)
public:
    // The downward ray starts this far above the rocket.
    static constexpr float kRayLift = 1;
    // A little room past the rocket's nose before it counts as clear of what it started in.
    static constexpr float kNoseMargin = 0.05f;

    eng::Handle<eng::Collider> selfCollider;

    void Start() override;
    void FixedUpdate() override;
};

} // namespace game
