#pragma once
// The bee boss's animation controller: its attack poses end without blending.
#include "enemies/bosses/BossState.h"

namespace game {

class BeeState : public BossState {
    ENG_COMPONENT(BeeState)
protected:
    float AttackMixOut() const override { return 0; }
};

} // namespace game
