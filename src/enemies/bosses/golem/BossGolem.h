#pragma once
// The golem: melee hits, and in the first phase a wide slam whenever it is ready. It has no other skill.
#include "enemies/bosses/WalkInBoss.h"

namespace game {

class BossGolem : public WalkInBoss {
    ENG_COMPONENT(BossGolem)
public:
    int attackCount = 0; // turns so far

    bool HasSkill(BossPhase phase) const override { return phase == BossPhase::Phase1; }
    void NormalAttack() override;
    // The wide slam: a box hit with the first skill's box and damage, without sound.
    void FirstSkill() override;
};

} // namespace game
