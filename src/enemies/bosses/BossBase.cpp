/*
 * Runs a boss from its entrance through the fight to its death, and holds the pieces its frame
 * step and attacks are built from. BeginEntrance starts the Intro coroutine; WalkIn and JumpIn
 * bring the boss to its place with hits refused, then BeginFight opens the one stage in which Idle
 * lets it act. From there ChaseOrAttackInSkillRange picks a range by the skill's cooldown and
 * either walks or counts down to an attack. Damage feeds back through currentHP, which picks the
 * phase and so currentSkill. SetDead closes the stage and posts the kill events.
 */
#include "enemies/bosses/BossBase.h"

#include <algorithm>
#include <cmath>

#include "core/audio/AudioManager.h"
#include "core/pool/ObjectPooler.h"
#include "enemies/bosses/BossHPBar.h"
#include "enemies/bosses/BossState.h"
#include "enemies/common/ArcFlight.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/Camera.h"
#include "gameplay/hero/PlayerStats.h"
#include "gameplay/level/GameManager.h"

namespace game {

// ---------------------------------------------------------------- phases and skills

BossPhase BossBase::PhaseFor(int hp, int firstThreshold, int secondThreshold) {
    // A threshold belongs to the phase above it. With thresholds 60 and 30, hp 60 is Phase1, 59
    // down to 30 is Phase2, and 29 is Phase3.
    if (hp >= firstThreshold) return BossPhase::Phase1;
    return hp < secondThreshold ? BossPhase::Phase3 : BossPhase::Phase2;
}

const Skill& BossBase::SkillOf(BossPhase phase) const {
    switch (phase) {
    case BossPhase::Phase1: return FirstSkillData;
    case BossPhase::Phase2: return SecondSkillData;
    case BossPhase::Phase3: return ThirdSkillData;
    }
    return FirstSkillData;
}

bool BossBase::SkillReady() const {
    // Needs currentSkill, which Start sets. The comparison is strict: a skill used at 10 s with a
    // cooldown of 5 s is not ready at exactly 15 s.
    return static_cast<float>(eng::Time::time()) - lastSkillTime > currentSkill->cooldownTime;
}

void BossBase::RotateToPlayer() {
    eng::GameObject* hero = Hero();
    if (!hero) return;
    // isRight is true when the hero stands to the left of the boss, and Face takes the opposite.
    // Code that reads isRight must keep to that sense.
    isRight = hero->transform().position().x < transform().position().x;
    Face(!isRight);
}

// ---------------------------------------------------------------- death

void BossBase::set_Dead(bool value) {
    EnemyBase::set_Dead(value);
    if (value && !bossDeadSFX.empty()) AudioManager::Instance().PlaySound2D(bossDeadSFX, 1);
}

void BossBase::SetDead() {
    eng::Engine& engine = eng::Engine::Get();
    // The attack ends; the boss stops acting at the end of this frame, its aim point with it.
    StopAttack();
    // Any stage but Fighting makes Idle answer true, so no new attack starts in what is left of
    // this frame.
    stage = BossStage::Dead;
    engine.Destroy(this);
    if (eng::Transform* center = Center()) engine.Destroy(&center->gameObject());
    // No gold and no coin for a boss: the boss kill, then the kill its room counts.
    EventDispatcher& bus = EventDispatcher::Instance();
    bus.PostEvent(EventID::KillBoss);
    bus.PostEvent(EventID::KilledEnemy, EventPayload(&transform()));
    eng::Log::Info("Boss {} beaten after {:.1f}s of fight", gameObject().name(), eng::Time::time() - fightStart_);
    // The controller plays the dead animation and removes the body or walks it out.
    SetBodyState(EnemyState::EnemyStates::Dead);
}

// ---------------------------------------------------------------- damage, target, first run

void BossBase::TakeDmg(int _dmg, int _knockbackForce, bool _grenade) {
    (void)_grenade;
    // Both entrances clear isVulnerable, so a hit during them is dropped whole, before the base
    // class sees it.
    if (!isVulnerable) return;
    // The base is told false whatever _grenade was, so a grenade counts as an ordinary hit.
    EnemyBase::TakeDmg(_dmg, _knockbackForce, false);
    // Must follow the base call, since the phase is read from the hp left after this hit.
    // lastSkillTime is not touched, so a new phase's skill is timed from the last skill used.
    currentPhase = PhaseFor(currentHP, FirstPhaseThreshold(), SecondPhaseThreshold());
    currentSkill = &SkillOf(currentPhase);
}

void BossBase::FindTarget() {
    eng::GameObject* hero = Hero();
    target = hero;
    // Without a hero the target is cleared, but the last known position stays.
    if (hero) lastUpdatedTargetPos = hero->transform().position();
}

void BossBase::Start() {
    currentSkill = &FirstSkillData;
    currentRange = attackRange;
    FindTarget();
}

void BossBase::OnBecameVisible() {
    EnemyBase::OnBecameVisible();
    BindHPBar();
}

void BossBase::BindHPBar() {
    // The bar waits hidden somewhere in the scene; a scene without one shows none.
    if (BossHPBar* bar = eng::Engine::Get().FindObjectOfType<BossHPBar>(true)) bar->SetBossBase(this);
}

// ---------------------------------------------------------------- entrance

void BossBase::BeginEntrance() {
    // Looked up before Intro starts, because the entrance coroutines read bossState to play their
    // animation.
    bossState = GetComponentInChildren<BossState>(true);
    stage = BossStage::Entrance;
    StartCoroutine(Intro());
    EnemyBase::OnEnable();
}

eng::Vector3 BossBase::ViewPoint(eng::Vector3 viewport, eng::Vector3 fallback) {
    const eng::Camera* cam = eng::Camera::main();
    return cam ? cam->ViewportToWorldPoint(viewport) : fallback;
}

// The sound is taken by value so that the coroutine's frame owns it across the waits; a reference
// could outlive the caller's string. stopDistance must not be negative, as the gap shrinks to 0
// and no further.
eng::Routine BossBase::WalkIn(float stopDistance, std::string sound, bool shake) {
    // Just off the right edge of the view, at the boss's own height.
    const float edge = ViewPoint({1, 0, 0}, transform().position()).x;
    const float y = transform().position().y;
    transform().SetPosition({edge + kEntranceStartOffset, y, 0});
    isVulnerable = false;
    stage = BossStage::Entrance;
    const eng::Vector3 walkTarget{edge - kEntranceTargetOffset, y, 0};
    if (shake && introShake)
        if (GameManager* level = GameManager::Instance.Get()) level->PlayCameraShake(introShake);

    co_await eng::WaitForSeconds(kEntranceSoundDelay);
    AudioManager::Instance().PlaySound2D(sound, 1);
    if (BossState* st = bossState.Get()) {
        st->introLoop = true;
        st->bodyState = EnemyState::EnemyStates::Intro;
        st->PlayNewStableAnimation();
    }
    // The loop below sets the position by hand, so the body is kept out of the simulation until
    // the boss has arrived.
    if (eng::Rigidbody2D* body = rigidbody2D.Get()) body->SetSimulated(false);
    if (moveSpeed <= 0)
        eng::Log::Warning("Boss {}: moveSpeed {} cannot walk in; it steps to its place", name(), moveSpeed);

    // Left along x by game time; the last step lands on the walk target, never beyond it.
    for (;;) {
        const eng::Vector3 p = transform().position();
        const float gap = p.x - walkTarget.x;
        if (gap <= stopDistance) break;
        // With a gap of 0.3, speed 2 and frames of 0.1 s, the steps are 0.2 and then 0.1, cut to
        // what is left. A speed of 0 or less takes the whole gap at once; otherwise the loop would
        // never end.
        const float step = moveSpeed > 0 ? std::min(moveSpeed * eng::Time::deltaTime(), gap) : gap;
        transform().SetPosition({p.x - step, p.y, p.z});
        if (eng::Rigidbody2D* body = rigidbody2D.Get()) body->SetSimulated(false);
        co_await eng::NextFrame();
    }
    if (eng::Rigidbody2D* body = rigidbody2D.Get()) body->SetSimulated(true);
    isVulnerable = true;
    // Comes last, so the boss acts only once its body is simulated and it can be hurt.
    BeginFight();
}

eng::Routine BossBase::JumpIn(eng::Vector3 start, eng::Vector3 landing, std::string sound) {
    transform().SetPosition(start);
    stage = BossStage::Entrance;
    isVulnerable = false;

    co_await eng::WaitForSeconds(kEntranceSoundDelay);
    AudioManager::Instance().PlaySound2D(sound, 1);
    if (BossState* st = bossState.Get()) {
        st->introLoop = true;
        st->bodyState = EnemyState::EnemyStates::Intro;
        st->PlayNewStableAnimation();
    }
    if (eng::Rigidbody2D* body = rigidbody2D.Get()) body->SetSimulated(false);
    // One arc step a frame, at the frame's end; x never passes the landing x, so the flight ends.
    for (;;) {
        const eng::Vector3 p = transform().position();
        // Measured in x and y only, so a difference in z cannot keep the flight going.
        if (eng::Vector2::Distance({p.x, p.y}, {landing.x, landing.y}) <= kJumpInArrived) break;
        co_await eng::WaitForEndOfFrame();
        transform().SetPosition(
            ArcFlightStep(start, landing, transform().position(), kJumpInSpeed, kJumpInArcHeight, eng::Time::deltaTime()));
    }
    if (eng::Rigidbody2D* body = rigidbody2D.Get()) body->SetSimulated(true);
    isVulnerable = true;
    BeginFight();
}

void BossBase::BeginFight() {
    stage = BossStage::Fighting;
    // SetDead subtracts this to log the length of the fight, which therefore leaves out the
    // entrance.
    fightStart_ = eng::Time::time();
}

// ---------------------------------------------------------------- frame-step pieces

bool BossBase::Idle() const {
    // True means the frame step should do nothing more. An attack in progress counts as idle,
    // which keeps a second one from starting over it.
    if (Dead() || stage != BossStage::Fighting || Stunned() || Attacking()) return true;
    eng::Transform* t = Target();
    return !t || eng::Vector3::Distance(transform().position(), t->position()) > kActivityCap;
}

void BossBase::TryAttack() {
    if (delayTimer <= 0) StartCoroutine(SetAttack());
}

bool BossBase::TurnInRange(eng::Vector3 to, float range, bool standStill) {
    // A distance equal to the range is still outside. Being outside resets the delay, so a hero
    // who steps out and back in faces the full wait again.
    if (eng::Vector3::Distance(transform().position(), to) >= range) {
        ResetAttackDelay();
        return false;
    }
    if (standStill) StopMoving();
    // The delay runs only while the target is in range. With 0.05 s left and frames of 0.016 s,
    // the attack starts on the fourth frame.
    delayTimer -= eng::Time::deltaTime();
    TryAttack();
    return true;
}

void BossBase::ChaseOrAttackInSkillRange() {
    if (Dead()) return;
    EnemyBase::Update();
    // Asked after the base update, so the answer reflects whatever that update changed.
    if (Idle()) return;
    // A ready skill is used from its own range; while it cools down, the boss goes by attackRange.
    // The distance is taken to lastUpdatedTargetPos, while Idle measures to the target's present
    // position.
    currentRange = SkillReady() ? currentSkill->skillRange : attackRange;
    if (!TurnInRange(lastUpdatedTargetPos, currentRange, true)) MoveToTarget();
}

// Returns true when this turn is a skill turn. The attack animation is set to the plain one in
// both cases.
bool BossBase::BeginTurn(BossState& st) {
    RotateToPlayer();
    StopMoving();
    st.currentAtkAnim = st.attack;
    if (!SkillReady()) return false;
    // Stamped as the turn begins, so the cooldown includes the time the skill itself takes.
    lastSkillTime = static_cast<float>(eng::Time::time());
    return true;
}

eng::Routine BossBase::PlayTurn() {
    BossState* st = bossState.Get();
    SetAttacking(true);
    // The animation's length sets the turn's length; a boss without a BossState uses its own
    // attackDuration.
    co_await eng::WaitForSeconds(st ? st->GetAttackDuration() : attackDuration);
    StopAttack();
}

// ---------------------------------------------------------------- box hits and pools

void BossBase::SoundedBoxHit(eng::Vector2 size, int damage) const {
    AudioManager::Instance().PlaySound2D(kMeleeSound, 1);
    BoxHit(size, damage, true);
}

PlayerStats* BossBase::SweepBox(eng::Vector2 size, bool mirrored) const {
    const eng::Vector3 p = transform().position();
    eng::Vector2 origin{p.x + attackCastOffset.x, p.y + attackCastOffset.y};
    if (mirrored) {
        const eng::Vector3 r = transform().right();
        const eng::Vector3 u = transform().up();
        // Turns the offset with the boss by summing its right and up axes. Unrotated, both factors
        // are 1; turned half round the y axis, right is (-1, 0) and up (0, 1), so an offset of (2,
        // 1) becomes (-2, 1).
        origin = {p.x + attackCastOffset.x * (r.x + u.x), p.y + attackCastOffset.y * (r.y + u.y)};
    }
    const eng::Vector3 forward = Forward();
    const eng::RaycastHit2D hit =
        eng::Physics2D::BoxCast(origin, size, 0, {forward.x, forward.y}, attackCastDistance, attackMask);
    if (!hit) return nullptr;
    // A mirrored box asks for the hero's own tag; the other form for anything of the hero's.
    if (mirrored && !hit.collider->CompareTag("Player")) return nullptr;
    // The collider hit may sit on a child of the object with the stats, hence the search through
    // its parents. The result may be null.
    return hit.collider->GetComponentInParent<PlayerStats>();
}

void BossBase::HitHero(PlayerStats* hero, int damage) const {
    // Accepts null, so a SweepBox result can be passed straight in.
    if (hero)
        hero->GetHit(transform().position(), damage, kMeleeKnockback, 0, false, PlayerStats::DEAD_CAUSE::Unidentified);
}

eng::GameObject* BossBase::TakeFromPool(const char* tag) const {
    ObjectPooler* pool = objectPooler.Get();
    // Null when there is no pool, so the caller must test the result before using it.
    return pool ? pool->GetPooledObject(tag) : nullptr;
}

} // namespace game
