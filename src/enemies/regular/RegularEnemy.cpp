/*
 * The flier functions share lastUpdatedTargetPos: FlierFindTarget writes the chase point there,
 * FlierFrameStep measures the attack range to it and FlierMoveToTarget flies to it. Both frame
 * steps let a dead enemy do nothing, run the base update, and stop for a stunned or attacking one
 * before distance decides what happens. A shot takes two calls, TakeProjectile to get the object
 * and FireStraight to set it up and launch it.
 */
#include "enemies/regular/RegularEnemy.h"

#include <limits>

#include "core/pool/ObjectPooler.h"
#include "enemies/common/EnemyBase.h"
#include "enemies/common/EnemyBullet.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"

namespace game::regular {

float ViewWidth() {
    const eng::Camera* cam = eng::Camera::main();
    // Half the height is doubled and widened by the aspect: size 5 and aspect 1.6 give 2 * 5 * 1.6
    // = 16.
    return cam ? 2 * cam->orthographicSize * cam->aspect() : 0.0f;
}

float ScreenTop() {
    const eng::Camera* cam = eng::Camera::main();
    // Infinity lifts the ceiling, since neither the clamp of the chase point nor the height test
    // for attacking then limits anything.
    if (!cam) return std::numeric_limits<float>::infinity();
    return cam->ScreenToWorldPoint({0, static_cast<float>(cam->pixelHeight()), 0}).y;
}

eng::GameObject* TakeProjectile(ObjectPooler* pool, const char* tag) {
    return pool ? pool->GetPooledObject(tag) : nullptr;
}

void FireStraight(eng::GameObject& projectile, const eng::Transform& spawn, int dmg, eng::Vector3 direction,
                  float speed) {
    if (auto* bullet = projectile.GetComponent<EnemyBullet>()) bullet->dmg = dmg;
    projectile.SetActive(true);
    projectile.transform().SetPosition(spawn.position());
    auto* body = projectile.GetComponent<eng::Rigidbody2D>();
    if (body) body->SetVelocity({0, 0});
    EnemyBullet::SetRightAxis(projectile.transform(), direction);
    if (body) body->SetVelocity(eng::Vector2{direction.x, direction.y} * speed);
}

void FlierFindTarget(EnemyBase& e, bool flat) {
    eng::GameObject* hero = EnemyBase::Hero();
    e.target = hero;
    if (!hero) return;
    const eng::Vector3 h = hero->transform().position();
    eng::Vector3 chase = h + eng::Vector3{0, kChaseHeight, 0};
    // With the hero at y = 3 and the screen top at 8, the wanted height 3 + 4 = 7 is cut to 8 - 2
    // = 6.
    chase.y = eng::Clamp(chase.y, h.y, ScreenTop() - kFlierCeiling);
    if (flat) chase.z = 0;
    e.lastUpdatedTargetPos = chase;
}

void StandingShooterFrameStep(EnemyBase& e) {
    if (e.Dead()) return;
    // The qualified name runs the base update itself; a virtual call would reach the enemy's
    // override, which calls this function again without end.
    e.EnemyBase::Update();
    if (e.Stunned() || e.Attacking()) return;
    eng::Transform* t = e.Target();
    if (!t) return;
    const float distance = eng::Vector3::Distance(e.transform().position(), t->position());
    // Beyond the cap the attack delay is left as it stands, not reset.
    if (distance > kActivityCap) return;
    if (distance < e.attackRange) e.AttackInRange(false);
    else e.ResetAttackDelay();
}

void FlierFrameStep(EnemyBase& e) {
    if (e.Dead()) return;
    e.EnemyBase::Update();
    if (e.Stunned() || e.Attacking()) return;
    eng::Transform* t = e.Target();
    if (!t) return;
    const eng::Vector3 p = e.transform().position();
    if (eng::Vector3::Distance(p, t->position()) > kActivityCap) return;
    // Only from low enough does it attack; above that it keeps closing in.
    const bool inRange =
        eng::Vector3::Distance(p, e.lastUpdatedTargetPos) < e.attackRange && p.y <= ScreenTop() - kFlierCeiling;
    // The range is measured to the chase point, while the activity cap above is measured to the
    // hero.
    if (inRange) {
        e.AttackInRange(true);
    } else {
        e.ResetAttackDelay();
        e.MoveToTarget();
    }
}

void FlierMoveToTarget(EnemyBase& e) {
    constexpr float kArrived = 1e-5f;
    e.SetBodyState(EnemyState::EnemyStates::Running);
    eng::Transform& t = e.transform();
    const eng::Vector3 to = e.lastUpdatedTargetPos - t.position();
    // A point straight above or below has x = 0 and counts as left.
    const int direction = to.x > 0 ? 1 : -1;
    e.Face(direction > 0);
    e.patrolDirection = direction;
    // At the chase point there is no direction left to normalize, so the flier stays put but is
    // still turned.
    if (to.Magnitude() >= kArrived)
        t.SetPosition(t.position() + to.Normalized() * (e.moveSpeed * eng::Time::deltaTime()));
    e.patrolTimer = e.patrolCycleDuration;
}

} // namespace game::regular
