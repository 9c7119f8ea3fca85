#pragma once
// The base of every regular enemy, boss and boss part: hit points and damage grown with the level
// number, dormancy while the hero is far, a paced target search with a line-of-sight test, patrol,
// chase with the trap test, the attack routine (wind-up, the animation whose event lands the damage,
// cooldown), damage intake, death with its gold, coin, kill and weapon drop.
//
// The enemy's object carries the enemy component, its EnemyState with the skeleton (the renderer whose
// visibility wakes the search), a 2D rigid body and a child "Center" the hero aims at. Enemies face
// left at rotation 0 and right at 180 degrees about the up axis, so their forward is -right.
// Each enemy kind has its own frame step, which runs this base step first.
#include "core/events/EventDispatcher.h"
#include "enemies/common/EnemyState.h"
#include "enemies/common/ITakeDamage.h"
#include "engine/core/Engine.h"
#include "engine/core/Reflection.h"
#include "engine/core/Routine.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Rigidbody2D.h"

namespace game {

class EnemyBase : public eng::Component, public ITakeDamage {
public:
    // Spawn protection after each enable, in game-time seconds.
    static constexpr float kSpawnProtection = 0.333f;
    // How long the hero must have been in range before a dormant enemy wakes.
    static constexpr float kWakeDelay = 0.2f;
    // Levels per growth step of hit points and damage, and the growth of each step.
    static constexpr int kLevelsPerStep = 3;
    static constexpr float kGrowthPerStep = 0.1f;
    // The dying enemy's physics layer: it falls through nothing but the ground.
    static constexpr int kDyingLayer = 12;
    static constexpr float kDeathImpulse = 320;
    static constexpr int kGoldPerKill = 10;
    static constexpr float kCorpseSeconds = 2;
    // Sight and trap rays.
    static constexpr float kEyeHeight = 1;
    static constexpr float kTrapProbeAhead = 0.75f;
    static constexpr float kTrapProbeUp = 0.1f;
    static constexpr float kTrapProbeDepth = 10;

    int maxHP = 0;
    int currentHP = 0; // may go below 0 on the killing hit
    int baseHP = 0;
    int dmg = 0;
    int baseDmg = 0;
    float moveSpeed = 0;
    bool activated = false; // seen once: the search may run
    float searchRadius = 0;
    eng::LayerMask playerMask;
    eng::LayerMask detectionMask; // what blocks the line of sight
    float attackRange = 0;
    float attackDelay = 0;               // wind-up
    float attackDelaybetweenAttacks = 0; // cooldown
    float delayTimer = 0;
    float updateInterval = 0; // game-time seconds between searches
    float lastUpdateTime = 0;
    eng::Handle<eng::GameObject> target;
    eng::Vector3 lastUpdatedTargetPos; // the chase point
    bool dead = false;
    eng::Handle<eng::GameObject> weaponSprite; // thrown off at death
    float patrolCycleDuration = 0;
    float patrolDelay = 0;
    float patrolDelayTimer = 0;
    float patrolTimer = 0;
    int patrolDirection = 1; // +1 walks right
    eng::Handle<EnemyState> model;
    float attackDuration = 0;
    bool isInvulnerable = false; // true: the enemy cannot be hit (spawn protection)
    eng::Handle<eng::Rigidbody2D> rigidbody2D;
    bool attacking = false;
    float stunnedTimer = 0;
    bool stunned = false; // dormant or stunned
    eng::LayerMask lm_TrapCheck;

    // ---- properties
    bool Activated() const { return activated; }
    void SetActivated(bool value);
    eng::Transform* Target() const;
    virtual bool Dead() const { return dead; }
    // True runs the death.
    virtual void set_Dead(bool value);
    bool Attacking() const { return attacking; }
    // True also plays the attack animation.
    void SetAttacking(bool value);
    bool Stunned() const { return stunned; }
    void SetStunned(bool value) { stunned = value; }
    // Set by the boss base: rooms and the level treat bosses apart.
    bool IsBoss() const { return isBoss_; }

    // ---- the damage contract
    void TakeDmg(int _dmg, int _knockbackForce, bool _grenade) override;

    // ---- operations the kinds replace
    virtual void FindTarget();
    virtual eng::Routine SetAttack();
    virtual void MoveToTarget();
    virtual bool IsTrap();
    virtual void SetDead();
    virtual void CalculateStat();
    // The enemy's own damage action, run at the attack animation's damage event.
    virtual void Attack() = 0;

    void SetStunned(float _duration);
    void StopMoving();
    void StopAttack();
    void Patrol();
    void DropWeapon();
    float GetHPPercentage() const;
    int CalculateHPByStep(int step);
    int CalculateDamageByStep(int step);

    // Creation, first run, enable, the base frame step, visibility and destruction.
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void Update() override;
    void OnBecameVisible() override;
    void OnBecameInvisible() override;
    void OnDestroy() override;

    // The field list every enemy kind registers before its own fields.
    template <class T> static void ReflectEnemy(eng::Fields<T>& f);

    // ---- shared pieces of the kinds' frame steps
    // In attack range: (standing still first, for walkers and fliers) the timer runs down once more
    // and the attack routine is started; it ends at once while the timer is above 0.
    void AttackInRange(bool standStill);
    // Out of range: the wind-up starts again.
    void ResetAttackDelay() { delayTimer = attackDelay; }
    // Faces right (rotation 180 about up) or left (rotation 0).
    void Face(bool right);
    bool FacingRight() const;
    // -right: where the enemy looks.
    eng::Vector3 Forward() const;
    // The hero, or nullptr when the level has none.
    static eng::GameObject* Hero();
    // The "Center" child the hero aims at.
    eng::Transform* Center() const;
    // True when nothing on `mask` lies on the line from the enemy's eye towards `to`.
    bool LineOfSight(eng::Vector3 to, int mask) const;
    void SetBodyState(EnemyState::EnemyStates state);
    void SetVelocityX(float x);

protected:
    bool isBoss_ = false;

private:
    eng::Routine SpawnProtection();
    eng::Routine AttackRoutine();
    template <class T, class M> static void Field(eng::Fields<T>& f, const char* name, M EnemyBase::*member) {
        f(name, static_cast<M T::*>(member));
    }
};

template <class T> void EnemyBase::ReflectEnemy(eng::Fields<T>& f) {
    Field(f, "maxHP", &EnemyBase::maxHP);
    Field(f, "dmg", &EnemyBase::dmg);
    Field(f, "moveSpeed", &EnemyBase::moveSpeed);
    Field(f, "searchRadius", &EnemyBase::searchRadius);
    Field(f, "playerMask", &EnemyBase::playerMask);
    Field(f, "detectionMask", &EnemyBase::detectionMask);
    Field(f, "attackRange", &EnemyBase::attackRange);
    Field(f, "attackDelay", &EnemyBase::attackDelay);
    Field(f, "attackDelaybetweenAttacks", &EnemyBase::attackDelaybetweenAttacks);
    Field(f, "updateInterval", &EnemyBase::updateInterval);
    Field(f, "target", &EnemyBase::target);
    Field(f, "weaponSprite", &EnemyBase::weaponSprite);
    Field(f, "patrolCycleDuration", &EnemyBase::patrolCycleDuration);
    Field(f, "patrolDelay", &EnemyBase::patrolDelay);
    Field(f, "rigidbody2D", &EnemyBase::rigidbody2D);
    Field(f, "stunnedTimer", &EnemyBase::stunnedTimer);
}

} // namespace game
