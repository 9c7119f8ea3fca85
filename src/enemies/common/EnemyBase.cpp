/*
 * Runs the life that enemies share: Awake grows the stats and fills the hit points, then Update
 * counts the timers down, decides dormancy and paces FindTarget. The search writes target and
 * lastUpdatedTargetPos, and MoveToTarget chases that point. Patrol, MoveToTarget and AttackInRange
 * are pieces for the kinds' own frame steps, and AttackRoutine ends at once while the shared
 * delayTimer is above 0. Damage runs from TakeDmg through set_Dead to SetDead, which pays the
 * gold, drops the weapon, posts the kill and schedules the corpse's removal.
 */
#include "enemies/common/EnemyBase.h"

#include <array>
#include <cmath>
#include <limits>

#include "core/audio/AudioManager.h"
#include "core/profile/Config.h"
#include "core/profile/PrefsTransaction.h"
#include "core/util/Float32.h"
#include "core/util/Random.h"
#include "core/util/Saturating.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "gameplay/level/GameManager.h"
#include "gameplay/level/HitFlash.h"

namespace game {

namespace {

constexpr float kPopupHeight = 2;
// The weapon thrown off at death.
constexpr float kWeaponMass = 3;
constexpr float kWeaponGravityScale = 3;
// As an impulse on a mass of 3, 24 gives the weapon a speed of 8 units per second.
constexpr float kWeaponImpulse = 24;
constexpr float kWeaponTorque = 2;

eng::Vector2 XY(eng::Vector3 v) { return {v.x, v.y}; }

// Rounds to the nearest int (halves to even), stopping at the int limits.
int RoundToInt(float x) {
    // The limits are compared in double, which holds both int limits exactly; casting an
    // out-of-range value to int would be undefined.
    const double rounded = std::nearbyint(static_cast<double>(x));
    if (rounded >= static_cast<double>(std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
    if (rounded <= static_cast<double>(std::numeric_limits<int>::min())) return std::numeric_limits<int>::min();
    return static_cast<int>(rounded);
}

// One growth step of hit points: the new total is rounded (halves to even).
int GrowHP(int hp) {
    // 5 grows to 5.5 and rounds to 6, while 4 gives 4.4 and rounds back to 4, so hit points that
    // small stay put however many steps run.
    return RoundToInt(
        Float32::Add(static_cast<float>(hp), Float32::Mul(static_cast<float>(hp), EnemyBase::kGrowthPerStep)));
}

// One growth step of damage: the increment is rounded (halves to even).
int GrowDamage(int d) {
    // Here only the increment is rounded: 6 gains 0.6, rounded to 1, but 5 gains 0.5, which rounds
    // to 0, so damage from 0 to 5 does not grow.
    return Saturating::Add(d, RoundToInt(Float32::Mul(static_cast<float>(d), EnemyBase::kGrowthPerStep)));
}

} // namespace

// ---------------------------------------------------------------- small helpers

eng::GameObject* EnemyBase::Hero() {
    GameManager* level = GameManager::Instance.Get();
    return level ? level->player.Get() : nullptr;
}

eng::Transform* EnemyBase::Target() const {
    eng::GameObject* go = target.Get();
    return go ? &go->transform() : nullptr;
}

eng::Transform* EnemyBase::Center() const { return transform().Find("Center"); }

void EnemyBase::Face(bool right) { transform().SetRotation(eng::Quaternion::Euler(0, right ? 180.0f : 0.0f, 0)); }

// The half turn about the up axis points the object's right axis at -x, so a negative x means it
// faces right.
bool EnemyBase::FacingRight() const { return transform().right().x < 0; }

eng::Vector3 EnemyBase::Forward() const { return transform().right() * -1.0f; }

void EnemyBase::SetBodyState(EnemyState::EnemyStates state) {
    if (EnemyState* m = model.Get()) m->bodyState = state;
}

void EnemyBase::SetVelocityX(float x) {
    if (eng::Rigidbody2D* body = rigidbody2D.Get()) body->SetVelocityX(x);
}

// The ray starts at eye height but keeps the direction between the two positions, so it runs
// parallel to that line: from (0,0) towards (4,0) it goes from (0,1) to (4,1).
bool EnemyBase::LineOfSight(eng::Vector3 to, int mask) const {
    const eng::Vector3 from = transform().position();
    const eng::Vector2 origin = XY(from) + eng::Vector2{0, kEyeHeight};
    const eng::Vector2 direction = XY(to) - XY(from);
    return !eng::Physics2D::Raycast(origin, direction, eng::Vector3::Distance(from, to), mask);
}

// ---------------------------------------------------------------- properties

void EnemyBase::SetActivated(bool value) { activated = value; }

// The flag is set before SetDead runs because a room that hears of the kill counts its members by
// Dead(). Passing true again would run the whole death again, so callers check Dead() first, as
// TakeDmg does.
void EnemyBase::set_Dead(bool value) {
    dead = value;
    if (value) SetDead();
}

void EnemyBase::SetAttacking(bool value) {
    attacking = value;
    if (!value) return;
    if (EnemyState* m = model.Get()) m->PlayAttackAnim();
}

// ---------------------------------------------------------------- creation and lifecycle

void EnemyBase::Awake() {
    // Growth comes first, so that currentHP starts at the grown maximum.
    CalculateStat();
    currentHP = maxHP;
    rigidbody2D = GetComponentInChildren<eng::Rigidbody2D>(true);
    model = GetComponentInChildren<EnemyState>(true);
    EnemyState* m = model.Get();
    // Without a model the enemy gets no attack subscription and attackDuration stays 0; the other
    // methods test the model handle before using it.
    if (!m) {
        eng::Log::Error("Enemy {}: no animation controller", gameObject().name());
        return;
    }
    // The model's event is what calls Attack(); OnDestroy removes the subscription under the same
    // key, this.
    m->AttackAction.Add(this, [this] { Attack(); });
    attackDuration = m->GetAttackDuration();
}

void EnemyBase::Start() { lm_TrapCheck = eng::LayerMask::GetMask({"Trap"}); }

void EnemyBase::OnEnable() {
    isInvulnerable = true;
    StartCoroutine(SpawnProtection());
}

eng::Routine EnemyBase::SpawnProtection() {
    // Game time: a paused game keeps the protection on.
    co_await eng::WaitForSeconds(kSpawnProtection);
    isInvulnerable = false;
}

void EnemyBase::OnDestroy() {
    if (EnemyState* m = model.Get()) m->AttackAction.Remove(this);
}

void EnemyBase::Update() {
    const float dt = eng::Time::deltaTime();
    delayTimer -= dt;
    // Dormant while the hero is out of reach (planar distance) and shortly after it comes in.
    eng::GameObject* hero = Hero();
    const bool inReach =
        hero && eng::Vector2::Distance(XY(transform().position()), XY(hero->transform().position())) <= searchRadius;
    // Each frame out of reach, or without a hero, rearms the timer and replaces any stun still
    // running. With a 0.02 s frame it is left at 0.18, so about nine frames in reach must pass
    // before the enemy wakes.
    if (!inReach) {
        stunnedTimer = kWakeDelay;
        stunnedTimer -= dt;
        stunned = true;
    } else if (stunnedTimer > 0) {
        stunnedTimer -= dt;
        stunned = true;
    } else {
        stunned = false;
    }
    const float now = static_cast<float>(eng::Time::time());
    if (now - lastUpdateTime < updateInterval) return;
    // The time is stamped even when the search is then skipped, so an enemy that has just woken
    // may wait up to one updateInterval for its first search.
    lastUpdateTime = now;
    if (activated && !stunned) FindTarget();
}

void EnemyBase::OnBecameVisible() {
    SetActivated(true);
    EventDispatcher::Instance().PostEvent(EventID::TargetAppeared, EventPayload(Center()));
}

// activated is left true here, so an enemy seen once goes on searching off screen.
void EnemyBase::OnBecameInvisible() {
    // The bus is gone when the whole run shuts down.
    if (EventDispatcher* bus = EventDispatcher::TryInstance())
        bus->PostEvent(EventID::TargetDisappeared, EventPayload(Center()));
}

// ---------------------------------------------------------------- search, patrol, chase

void EnemyBase::FindTarget() {
    // There is room for one collider only, and if it is not tagged Player the search ends with the
    // old target kept, so playerMask should pick out the hero alone. An empty circle drops the
    // target but leaves the chase point as it was.
    std::array<eng::Collider*, 1> found{};
    const int n = eng::Physics2D::OverlapCircleNonAlloc(XY(transform().position()), searchRadius, found, playerMask);
    if (n == 0) {
        target.Reset();
        return;
    }
    eng::GameObject& other = found[0]->gameObject();
    if (!other.CompareTag("Player")) return;
    // A wall between keeps whatever target the enemy had.
    if (!LineOfSight(other.transform().position(), detectionMask)) return;
    target = &other;
    lastUpdatedTargetPos = other.transform().position();
}

// Alternates a walk of patrolCycleDuration with a rest of patrolDelay, turning round as each rest
// is set. With patrolTimer still at its initial 0, the first call goes straight to the rest and
// flips the direction, so the first walk goes left.
void EnemyBase::Patrol() {
    const float dt = eng::Time::deltaTime();
    if (patrolDelayTimer > 0) {
        SetBodyState(EnemyState::EnemyStates::Idle);
        SetVelocityX(0);
        patrolDelayTimer -= dt;
        return;
    }
    patrolTimer -= dt;
    if (patrolTimer <= 0) {
        patrolDelayTimer = patrolDelay;
        patrolTimer = patrolCycleDuration;
        patrolDirection = -patrolDirection;
        return;
    }
    SetBodyState(EnemyState::EnemyStates::Running);
    // Facing comes before IsTrap because the probe lies ahead of the current facing. At a trap the
    // enemy waits, with patrolTimer still running, until the cycle ends and turns it round.
    Face(patrolDirection >= 0);
    if (IsTrap()) {
        SetBodyState(EnemyState::EnemyStates::Idle);
        SetVelocityX(0);
    } else {
        SetVelocityX(moveSpeed * static_cast<float>(patrolDirection));
    }
}

void EnemyBase::MoveToTarget() {
    SetBodyState(EnemyState::EnemyStates::Running);
    const int direction = transform().position().x > lastUpdatedTargetPos.x ? -1 : 1;
    Face(direction > 0);
    // A trap ahead stops the chase before the patrol fields and the chase point are touched.
    if (IsTrap()) {
        SetBodyState(EnemyState::EnemyStates::Idle);
        SetVelocityX(0);
        return;
    }
    SetVelocityX(static_cast<float>(direction) * moveSpeed);
    // Patrol picks up from here: when the chase ends, the enemy walks on the same way for a full
    // cycle.
    patrolDirection = direction;
    patrolTimer = patrolCycleDuration;
    // The chase point runs ahead by the whole velocity each frame until the next search resets it.
    if (eng::Rigidbody2D* body = rigidbody2D.Get()) {
        const eng::Vector2 v = body->velocity();
        lastUpdatedTargetPos.x += v.x;
        lastUpdatedTargetPos.y += v.y;
    }
}

// Casts down from a point just ahead of the feet and reports a collider on the Trap layer. An
// enemy at (0,0) facing left probes from (-0.75, 0.1) down to y = -9.9. Until Start has filled the
// mask, the answer is false.
bool EnemyBase::IsTrap() {
    if (lm_TrapCheck.value == 0) return false;
    const eng::Vector3 probe =
        transform().position() + transform().up() * kTrapProbeUp - transform().right() * kTrapProbeAhead;
    const eng::Vector3 down = transform().up() * -1.0f;
    return static_cast<bool>(eng::Physics2D::Raycast(XY(probe), XY(down), kTrapProbeDepth, lm_TrapCheck));
}

// ---------------------------------------------------------------- attack

eng::Routine EnemyBase::SetAttack() { return AttackRoutine(); }

eng::Routine EnemyBase::AttackRoutine() {
    if (delayTimer > 0) co_return;
    SetBodyState(EnemyState::EnemyStates::Idle);
    SetVelocityX(0);
    attacking = true;
    if (EnemyState* m = model.Get()) m->PlayAttackAnim();
    if (eng::Transform* t = Target()) Face(!(transform().position().x > t->position().x));
    // The wait covers the attack animation, whose length Awake read from the model, so the
    // cooldown set below starts only after it ends.
    co_await eng::WaitForSeconds(attackDuration);
    attacking = false;
    delayTimer = attackDelaybetweenAttacks;
    if (EnemyState* m = model.Get()) {
        m->attacking = false;
        m->PlayNewStableAnimation();
    }
}

void EnemyBase::AttackInRange(bool standStill) {
    if (standStill) {
        SetBodyState(EnemyState::EnemyStates::Idle);
        SetVelocityX(0);
    }
    // Update takes the same frame time off as well, so a cooldown of 2 runs out in about 1 second
    // if this is called every frame.
    delayTimer -= eng::Time::deltaTime();
    StartCoroutine(SetAttack());
}

void EnemyBase::StopMoving() {
    SetBodyState(EnemyState::EnemyStates::Idle);
    SetVelocityX(0);
}

// Does at once what AttackRoutine does after its wait: clears both attacking flags and starts the
// cooldown.
void EnemyBase::StopAttack() {
    attacking = false;
    delayTimer = attackDelaybetweenAttacks;
    if (EnemyState* m = model.Get()) {
        m->attacking = false;
        m->PlayNewStableAnimation();
    }
}

// Replaces the remaining time rather than adding to it. The stunned flag follows at the next
// Update, which rewrites that flag every frame.
void EnemyBase::SetStunned(float _duration) {
    eng::Log::Info("stunned");
    stunnedTimer = _duration;
}

// Can be negative after the killing hit, since currentHP is not clamped; a maxHP of 0 gives 0
// instead of dividing.
float EnemyBase::GetHPPercentage() const {
    return maxHP != 0 ? static_cast<float>(currentHP) / static_cast<float>(maxHP) : 0.0f;
}

// ---------------------------------------------------------------- level scaling

void EnemyBase::CalculateStat() {
    // Meant to run once, since a second call would take the grown values as the base and grow them
    // again. At level 7 the integer division gives 2 steps: 100 hit points become 110, then 121,
    // and 10 damage becomes 11, then 12.
    baseHP = maxHP;
    baseDmg = dmg;
    const int steps = Config::CalculateCurrentLevel() / kLevelsPerStep;
    CalculateHPByStep(steps);
    CalculateDamageByStep(steps);
}

// Step by step in a loop, so no step count can exhaust the stack; a value that has stopped changing
// (0, or at the int limit) ends the loop early.
int EnemyBase::CalculateHPByStep(int step) {
    for (int k = 0; k < step; ++k) {
        const int grown = GrowHP(maxHP);
        if (grown == maxHP) break;
        maxHP = grown;
    }
    return maxHP;
}

int EnemyBase::CalculateDamageByStep(int step) {
    for (int k = 0; k < step; ++k) {
        const int grown = GrowDamage(dmg);
        if (grown == dmg) break;
        dmg = grown;
    }
    return dmg;
}

// ---------------------------------------------------------------- damage and death

void EnemyBase::TakeDmg(int _dmg, int _knockbackForce, bool _grenade) {
    (void)_knockbackForce;
    // Spawn protection and the dead drop the hit without a trace.
    if (isInvulnerable || Dead()) return;
    if (GameManager* level = GameManager::Instance.Get())
        level->PlayDmgPopup(transform().position() + transform().up() * kPopupHeight, _dmg);
    currentHP -= _dmg;
    HitFlash::On(gameObject());
    AudioManager::Instance().PlaySound2D("EnemyTakeDmg", 1);
    if (currentHP > 0) {
        if (EnemyState* m = model.Get()) m->PlayGetHitAnim();
        return;
    }
    if (eng::Rigidbody2D* body = rigidbody2D.Get())
        body->AddForce(eng::Vector2{0, kDeathImpulse}, eng::ForceMode2D::Impulse);
    AudioManager::Instance().PlaySound2D("EnemyDie", 1);
    PrefsTransaction kill; // the kill's pay and count go to the disk as one change, in one commit
    // SetDead adds the gold, so the transaction above has to be open before this call and stay in
    // scope until the kill is counted below.
    set_Dead(true);
    if (_grenade) EventDispatcher::Instance().PostEvent(EventID::KilledEnemyWithGrenade);
    // The object is still usable after SetDead, because its own removal is delayed by
    // kCorpseSeconds.
    gameObject().SetLayer(kDyingLayer);
    Config::KILL_ENEMY_NUM += 1;
}

void EnemyBase::SetDead() {
    eng::Engine& engine = eng::Engine::Get();
    // 1.-3.
    Config::GOLD += kGoldPerKill;
    DropWeapon();
    StopAttack();
    // The enemy stops acting at the end of this frame; its body, model and corpse stay a while.
    engine.Destroy(this);
    if (eng::Transform* center = Center()) engine.Destroy(&center->gameObject());
    // The kill names the enemy, so a room counts only its own.
    EventDispatcher& bus = EventDispatcher::Instance();
    bus.PostEvent(EventID::DropCoin, EventPayload(transform().position()));
    bus.PostEvent(EventID::KilledEnemy, EventPayload(&transform()));
    // Written after StopAttack, which starts a new stable animation, so Dead is the last body
    // state set here.
    SetBodyState(EnemyState::EnemyStates::Dead);
    engine.Destroy(&gameObject(), kCorpseSeconds);
}

void EnemyBase::DropWeapon() {
    eng::GameObject* weapon = weaponSprite.Get();
    if (!weapon) return;
    weapon->SetActive(true);
    auto* body = weapon->GetComponent<eng::Rigidbody2D>();
    if (!body) return;
    // Mass, body type and gravity are set before the impulse, so the throw acts on the body as it
    // will fly.
    body->SetMass(kWeaponMass);
    body->SetBodyType(eng::RigidbodyType2D::Dynamic);
    body->SetGravityScale(kWeaponGravityScale);
    // Sideways at most half of upwards keeps the throw within about 27 degrees of vertical, and
    // normalizing gives each throw the same strength.
    const eng::Vector2 direction = eng::Vector2{Random::Range(-0.5f, 0.5f), 1}.Normalized();
    body->AddForce(direction * kWeaponImpulse, eng::ForceMode2D::Impulse);
    body->AddTorque(Random::Range(-kWeaponTorque, kWeaponTorque), eng::ForceMode2D::Impulse);
}

} // namespace game
