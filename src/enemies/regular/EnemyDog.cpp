/*
 * Walks after the hero and shoots once close enough. FindTarget stores the hero and a point raised
 * above the hero; Update measures the range to that stored point and either tries to attack or
 * walks on. Attack takes a bullet from the pool and sends it off.
 */
#include "enemies/regular/EnemyDog.h"

#include "core/audio/AudioManager.h"
#include "core/pool/ObjectPooler.h"
#include "enemies/common/EnemyBullet.h"
#include "enemies/regular/RegularEnemy.h"

namespace game {

ENG_REGISTER_COMPONENT(EnemyDog, [](eng::Fields<EnemyDog>& f) {
    EnemyBase::ReflectEnemy(f);
    f("objectPooler", &EnemyDog::objectPooler);
    f("bulletSpawnPoint", &EnemyDog::bulletSpawnPoint);
    f("bulletSpeed", &EnemyDog::bulletSpeed);
});

void EnemyDog::Start() {
    EnemyBase::Start();
    // The range follows the width of the view; when no width is known, attackRange keeps its
    // earlier value.
    if (const float view = regular::ViewWidth(); view > 0) attackRange = regular::kShooterRangeInViews * view;
    FindTarget();
}

void EnemyDog::FindTarget() {
    eng::GameObject* hero = Hero();
    target = hero;
    if (hero) lastUpdatedTargetPos = hero->transform().position() + eng::Vector3{0, regular::kChaseHeight, 0};
}

void EnemyDog::Update() {
    if (Dead()) return;
    EnemyBase::Update();
    if (Stunned() || Attacking()) return;
    eng::Transform* t = Target();
    if (!t) return;
    const eng::Vector3 p = transform().position();
    // This cap is measured to the target itself, the attack range below to the raised point, so
    // the two distances differ.
    if (eng::Vector3::Distance(p, t->position()) > regular::kActivityCap) return;
    if (eng::Vector3::Distance(p, lastUpdatedTargetPos) < attackRange) {
        AttackInRange(true);
    } else {
        ResetAttackDelay();
        MoveToTarget();
    }
}

void EnemyDog::Attack() {
    eng::GameObject* spawn = bulletSpawnPoint.Get();
    // Without a spawn point no bullet is taken from the pool, so none is left unused.
    eng::GameObject* bullet = spawn ? regular::TakeProjectile(objectPooler.Get(), EnemyBullet::kPoolTag) : nullptr;
    if (!bullet) return;
    AudioManager::Instance().PlaySound2D("Pistol", regular::kShotVolume);
    // Level, the way it faces, whatever the hero's height.
    regular::FireStraight(*bullet, spawn->transform(), dmg, Forward(), bulletSpeed);
}

} // namespace game
