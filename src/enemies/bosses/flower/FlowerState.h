#pragma once
// The flower boss's animations: its intro (looping until the flower wakes with `active`), the root line
// and homing-bullet turns, the three-part charge of its charged shot, and after the toxic smoke the
// withered pose it keeps to the end. At death it plays its dead animation and stays where it died.
#include "enemies/bosses/BossState.h"

namespace game {

class FlowerState : public BossState {
    ENG_COMPONENT(FlowerState)
public:
    // The intro loops this long before the flower wakes.
    static constexpr float kActiveAfter = 1;
    // How long the charge of the charged shot loops.
    static constexpr float kChargeSeconds = 3;

    eng::AnimationRef active;                            // editor: waking up after the intro
    eng::AnimationRef attack1;                           // editor: the root line
    eng::AnimationRef attack2;                           // editor: the homing bullet
    eng::AnimationRef skill1Start, skill1Charge, skill1End; // editor: the charge of the charged shot
    eng::AnimationRef unActiveLoop;                      // editor: the pose after the toxic smoke
    bool isPlayedSecondSkill = false;                    // the withered pose has taken over

    void PlayNewStableAnimation() override;
    // The charge on the body track: start, the charge looping for kChargeSeconds, end.
    eng::Routine PlayFirstSkillAnim();
    // The smoke's release on the body track, then the withered pose for good.
    eng::Routine PlaySecondSkillAnim();
    // The intro looping (when introLoop), then `active` once after kActiveAfter.
    eng::Routine Intro();

protected:
    // The attack pose ends at once.
    float AttackMixOut() const override { return 0; }
};

} // namespace game
