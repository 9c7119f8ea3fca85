/*
 * Looks from a target up through its parents for the boss or enemy component, so a child aim point
 * works; without a boss it counts as unshielded.
 */
#include "gameplay/hero/weapons/EnemyLinks.h"

#include "enemies/bosses/BossBase.h"
#include "enemies/common/EnemyBase.h"
#include "engine/core/GameObject.h"

namespace game {

bool TargetShielded(const eng::GameObject& target) {
    const BossBase* boss = target.GetComponentInParent<BossBase>();
    return boss && !boss->isVulnerable;
}

bool StunTarget(const eng::GameObject& target, float seconds) {
    EnemyBase* enemy = target.GetComponentInParent<EnemyBase>();
    if (!enemy) return false;
    enemy->SetStunned(seconds);
    return true;
}

} // namespace game
