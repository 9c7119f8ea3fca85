#pragma once
// The blue medic's needle: a solid body that bounces off two surfaces and bursts at the third contact,
// or at once on the hero, whom it then hurts. Leaving the view recalls it.
#include "enemies/bosses/BossBullet.h"

namespace game {

class BouncingNeedle : public BossBullet {
    ENG_COMPONENT(BouncingNeedle)
public:
    static constexpr int kBurstAtContact = 3;
    static constexpr int kKnockback = 1;
    static constexpr float kSpinImpulse = 1;

    float duration = 0; // editor, unused by the flight
    float bouncedCount = 0;

    void OnEnable() override;
    void OnTriggerEnter2D(eng::Collider& other) override { (void)other; }
    void OnCollisionEnter2D(eng::Collision& collision) override;
};

} // namespace game
