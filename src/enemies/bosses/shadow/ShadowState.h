#pragma once
// The shadow boss's animation controller: the entrance plays by the skeleton's own loop setting, the
// attack pose blends out quickly, the damage event is matched by its name, and the meteor skill plays in
// three parts (start, a loop held for a while, end).
#include "enemies/bosses/BossState.h"

namespace game {

class ShadowState : public BossState {
    ENG_COMPONENT(ShadowState)
public:
    static constexpr float kAttackMixOut = 0.1f;

    eng::AnimationRef skill2Start, skill2Loop, skill2End; // editor

    void HandleEvent(eng::TrackEntry& track, const eng::AnimationEvent& e) override;
    void PlayNewStableAnimation() override;
    // The meteor skill on the body track: start once, the loop for `loopTime` seconds, end once.
    eng::Routine PlaySecondSkillAnim(float loopTime);

protected:
    float AttackMixOut() const override { return kAttackMixOut; }
};

} // namespace game
