#pragma once
// The lizard's animation controller: its attack pose blends out faster than other bosses', and the fire
// line plays as start, a charge loop, a middle, a cast loop and an end on the body track.
#include "enemies/bosses/BossState.h"

namespace game {

class LizardState : public BossState {
    ENG_COMPONENT(LizardState)
public:
    static constexpr float kAttackMixOut = 0.1f;

    eng::AnimationRef skill2Start, skill2Charge, skill2Mid, skill2Cast, skill2End; // editor

    // The fire line's animations, the two loops held for the given game-time seconds.
    eng::Routine PlaySecondSkillAnim(float chargingTime, float castTime);

protected:
    float AttackMixOut() const override { return kAttackMixOut; }
};

} // namespace game
