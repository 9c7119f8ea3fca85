#pragma once
// The cyborg body's animation controller: its attack pose ends without blending; the entrance loops its
// intro and then plays the power-up once; at death the body plays its dead animation and stays where it
// fell (no removal, no walk-out).
#include "enemies/bosses/BossState.h"

namespace game {

class CyborgState : public BossState {
    ENG_COMPONENT(CyborgState)
public:
    // The power-up follows this long after the intro starts.
    static constexpr float kActiveDelay = 1;

    eng::AnimationRef active; // editor: the power-up

    void PlayNewStableAnimation() override;

protected:
    float AttackMixOut() const override { return 0; }

private:
    eng::Routine PlayIntro();
};

} // namespace game
