#pragma once
// The train's animation controller: the charge plays as a start, a loop held for the charge's length
// (written by the boss before each charge) and an end, then the run.
#include "enemies/bosses/BossState.h"

namespace game {

class TrainBossState : public BossState {
    ENG_COMPONENT(TrainBossState)
public:
    eng::AnimationRef skill1Start, skill1Loop, skill1End; // editor
    float skill1Duration = 0;                             // the charge's length, from the boss

    eng::Routine PlayFirstSkillAnim();
};

} // namespace game
