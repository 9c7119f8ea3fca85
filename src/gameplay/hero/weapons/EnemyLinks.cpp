#include "gameplay/hero/weapons/EnemyLinks.h"

#include "enemies/common/EnemyBase.h"
#include "engine/core/GameObject.h"

namespace game {

// No boss is in the game yet, so nothing is shielded.
bool TargetShielded(const eng::GameObject& target) {
    (void)target;
    return false;
}

bool StunTarget(const eng::GameObject& target, float seconds) {
    EnemyBase* enemy = target.GetComponentInParent<EnemyBase>();
    if (!enemy) return false;
    enemy->SetStunned(seconds);
    return true;
}

} // namespace game
