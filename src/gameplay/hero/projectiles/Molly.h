#pragma once
// The flamethrower's fire bomb: at its first contact it bursts into nine fire patches that fan out upward
// over 80 degrees and burn where they land.
#include "gameplay/hero/projectiles/Bullet.h"

namespace game {

class ObjectPooler;

class Molly : public Bullet {
    ENG_COMPONENT(Molly)
public:
    // The patches leave from -40 to +40 degrees off vertical, 10 apart, with this impulse.
    static constexpr int kFirstPatchAngle = -40;
    static constexpr int kLastPatchAngle = 40;
    static constexpr int kPatchAngleStep = 10;
    static constexpr float kPatchImpulse = 10;
    // The patches start this far above the burst.
    static constexpr float kPatchLift = 1;

    eng::Vector3 dir;
    eng::Handle<ObjectPooler> objectPooler; // editor: its "PlayerBullet" objects are the fire patches

    void OnTriggerEnter2D(eng::Collider& other) override;

private:
    void Burst();
};

} // namespace game
