#pragma once
// The blue medic's electric field: laid on the ground charging, it goes live after its charge time and
// hurts the hero once at most, then ends with its sound at the end of its duration. Leaving the view
// recalls it at once, without the sound.
#include "enemies/bosses/BossBullet.h"

namespace game {

class ElectricField : public BossBullet {
    ENG_COMPONENT(ElectricField)
public:
    // The field's live collider is nudged up as it goes live, so the physics looks at it afresh.
    static constexpr float kLiveNudge = 0.001f;
    static constexpr int kKnockback = 1;

    float duration = 0;                      // editor: seconds from enabling to the end
    float chargeDuration = 0;                // editor: seconds of charging before it can hurt
    eng::Handle<eng::GameObject> chargingFx; // editor: shown while charging
    eng::Handle<eng::GameObject> explodeFx;  // editor: shown while live
    float startTime = 0;
    bool isFired = false; // it has hit the hero

    void OnEnable() override;
    void Update() override;
    void OnTriggerEnter2D(eng::Collider& other) override;
};

} // namespace game
