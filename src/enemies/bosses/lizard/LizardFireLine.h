#pragma once
// The lizard's fire line: a burning strip laid on the ground in front of it. It stays put for its
// duration, bursts into flame at everything it touches, and hurts and burns the hero once per activation;
// then, or when it leaves the view, it goes back to its pool.
#include "enemies/bosses/BossBullet.h"

namespace game {

class CharacterDebuffController;

class LizardFireLine : public BossBullet {
    ENG_COMPONENT(LizardFireLine)
public:
    static constexpr float kBurnInterval = 0.5f;

    // Written by the boss before each use.
    float Duration = 0;
    int burnDmg = 0;
    float burnDuration = 0;

    eng::Handle<CharacterDebuffController> debuffController; // the hero's, remembered at the hit
    float startTime = 0;
    bool isHitted = false;

    void OnEnable() override;
    void Update() override;
    void OnTriggerEnter2D(eng::Collider& other) override;
};

} // namespace game
