#pragma once
// The spider boss's animations: its resting loop while it rests, and no intro animation of its own (it
// stands idle through its one-frame entrance).
#include "enemies/bosses/BossState.h"

namespace game {

class SpiderBossState : public BossState {
    ENG_COMPONENT(SpiderBossState)
public:
    eng::AnimationRef resting; // editor

    void PlayNewStableAnimation() override;
};

} // namespace game
