#pragma once
// The melee walker: patrols while it has no target or cannot see it, chases it at any distance once it
// has one, and at the attack's damage event hits what a box cast ahead of it finds.
#include "enemies/common/EnemyBase.h"

namespace game {

class EnemyNormal : public EnemyBase {
    ENG_COMPONENT(EnemyNormal)
public:
    // What the walker's hit hands to the hero.
    static constexpr int kKnockback = 2;

    float attackCastDistance = 0;
    eng::Vector2 attackCastOffset; // in world axes, not mirrored by the facing
    eng::Vector2 attackCastSize;
    eng::LayerMask attackMask;

    void Update() override;
    void Attack() override;
};

} // namespace game
