/*
 * Each frame ends in one of three branches: patrol without a visible target, attack in range, or
 * chase, while a dead, stunned or attacking walker does none of them. Attack makes its own box
 * cast instead of using the target chosen in Update, so being within attackRange does not
 * guarantee a hit.
 */
#include "enemies/regular/EnemyNormal.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Physics2D.h"
#include "gameplay/hero/PlayerStats.h"

namespace game {

ENG_REGISTER_COMPONENT(EnemyNormal, [](eng::Fields<EnemyNormal>& f) {
    EnemyBase::ReflectEnemy(f);
    f("attackCastDistance", &EnemyNormal::attackCastDistance);
    f("attackCastOffset", &EnemyNormal::attackCastOffset);
    f("attackCastSize", &EnemyNormal::attackCastSize);
    f("attackMask", &EnemyNormal::attackMask);
});

void EnemyNormal::Update() {
    // 1.-3.
    if (Dead()) return;
    EnemyBase::Update();
    if (Stunned() || Attacking()) return;
    // No target, or a wall in the way: patrol.
    eng::Transform* t = Target();
    if (!t || !LineOfSight(t->position(), detectionMask)) {
        Patrol();
        return;
    }
    // No distance cap for the walker.
    if (eng::Vector3::Distance(transform().position(), t->position()) < attackRange) {
        AttackInRange(true);
    } else {
        // The delay is reset on every chasing frame, so waiting time gathered in range does not
        // survive a step out of range.
        ResetAttackDelay();
        MoveToTarget();
    }
}

void EnemyNormal::Attack() {
    const eng::Vector3 p = transform().position();
    const eng::Vector3 forward = Forward();
    const eng::RaycastHit2D hit = eng::Physics2D::BoxCast(eng::Vector2{p.x, p.y} + attackCastOffset, attackCastSize, 0,
                                                          {forward.x, forward.y}, attackCastDistance, attackMask);
    // A miss deals nothing, and neither does a collider with no PlayerStats on it or above it.
    if (!hit) return;
    if (auto* stats = hit.collider->GetComponentInParent<PlayerStats>())
        stats->GetHit(p, dmg, kKnockback, 0, false, PlayerStats::DEAD_CAUSE::Unidentified);
}

} // namespace game
