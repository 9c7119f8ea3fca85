#pragma once
// The train's fire shell: it rises over the midpoint of its flight in a circular arc (about a centre 5
// below that midpoint) and reaches its target after its flight time. It bursts on the first thing it
// touches, hurting the hero with a strong knockback; one that reaches its target untouched bursts there,
// and one that leaves the view goes back to its pool.
#include "enemies/bosses/BossBullet.h"

namespace game {

class TrainBullet : public BossBullet {
    ENG_COMPONENT(TrainBullet)
public:
    static constexpr float kCentreBelow = 5;
    static constexpr int kShellKnockback = 10;

    float bulletSpeed = 1; // the flight time in seconds, from the boss
    eng::Vector3 targetPos, startPos;
    float elapsedTime = 0;
    eng::Vector3 centerPoint, startRelCenter, endRelCenter;

    void FixedUpdate() override;
    void OnTriggerEnter2D(eng::Collider& other) override;

private:
    void Landed();
};

} // namespace game
