#pragma once
// A cyborg hand's animation controller: the slam and the sweep play on the attack track and blend out,
// with no aim and without holding back the body animation; at death the hand plays its dead animation and
// leaves the physics, so it stays where it was.
#include "enemies/bosses/BossState.h"

namespace game {

class CyborgHandState : public BossState {
    ENG_COMPONENT(CyborgHandState)
public:
    eng::AnimationRef attack1, attack2; // editor: the slam and the sweep

    void PlayNewStableAnimation() override;
    void PlayAttackAnim() override;
    eng::Routine SetDeadAnimation() override;
};

} // namespace game
