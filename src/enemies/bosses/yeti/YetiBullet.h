#pragma once
// The yeti's shell: lobbed along an arc from where it was thrown to the point it was aimed at, one arc
// step per physics step. It bursts on the first thing it touches, hurting the hero with a strong
// knockback; a shell that lands on nothing bursts where it lands, so every shell goes back to its pool.
// Leaving the view does not recall it: its arc may rise above the view and come back down.
#include "enemies/bosses/BossBullet.h"
#include "engine/physics/Rigidbody2D.h"

namespace game {

class YetiBullet : public BossBullet {
    ENG_COMPONENT(YetiBullet)
public:
    static constexpr int kShellKnockback = 10;

    eng::Vector3 target;   // written by the thrower: the point to hit
    float speed = 10;      // editor: flights per second
    float arcHeight = 1;   // editor: units above the straight line at mid-flight
    eng::Vector3 targetPos, startPos, nextPos; // startPos written by the thrower
    eng::Handle<eng::Rigidbody2D> rb;

    // Clears the trail left by its last flight.
    void ClearTrail();

    void Start() override;
    void OnEnable() override;
    void FixedUpdate() override;
    void OnTriggerEnter2D(eng::Collider& other) override;
    void OnBecameInvisible() override {}

private:
    void Landed();
};

} // namespace game
