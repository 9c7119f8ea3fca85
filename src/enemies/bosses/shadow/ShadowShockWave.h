#pragma once
// The shadow boss's shock wave: it runs level along the ground the way the boss faced, bursts on the first
// thing it touches (hurting the hero when that is the hero) and goes back to its pool, as it does when it
// leaves the view.
#include "enemies/bosses/BossBullet.h"
#include "engine/physics/Rigidbody2D.h"

namespace game {

class ShadowShockWave : public BossBullet {
    ENG_COMPONENT(ShadowShockWave)
public:
    static constexpr int kKnockback = 10;

    float direction = -1; // -1 runs left, +1 runs right; written by the boss
    float speed = 0;      // editor: units per second
    eng::Handle<eng::Rigidbody2D> rb;

    void OnEnable() override;
    void FixedUpdate() override;
    void OnTriggerEnter2D(eng::Collider& other) override { BurstOn(other, "ShadowShockWaveHit", kKnockback); }
    void OnBecameInvisible() override { gameObject().SetActive(false); }
};

} // namespace game
