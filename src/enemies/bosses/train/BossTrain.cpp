/*
 * Runs a boss that walks and strikes at close range, and gains a charge and then jumps as its
 * health falls. Update chooses between a due skill, the melee hit and walking, and SetAttack plays
 * the turn and moves currentSkill on. The charge is driven by FixedUpdate, from FirstSkill until
 * EndUseSkill1, which also sets off the volley. A jump is a chain of coroutines, YieldLerp up,
 * YieldMoveToTarget to hover and YieldLerp down, repeated through a delayed call until
 * SecondLimitTurn is reached.
 */
#include "enemies/bosses/train/BossTrain.h"

#include "core/audio/AudioManager.h"
#include "core/util/Random.h"
#include "enemies/bosses/train/TrainBossState.h"
#include "enemies/bosses/train/TrainBullet.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "gameplay/level/GameManager.h"

namespace game {

ENG_REGISTER_COMPONENT(BossTrain, [](eng::Fields<BossTrain>& f) {
    BossBase::ReflectBoss(f);
    f("bulletSpawnPoint2", &BossTrain::bulletSpawnPoint2);
    f("FirstSpeedMoveToCorner", &BossTrain::FirstSpeedMoveToCorner);
    f("FirstSpeedGore", &BossTrain::FirstSpeedGore);
    f("FirstAttackRange", &BossTrain::FirstAttackRange);
    f("FirstMagazine", &BossTrain::FirstMagazine);
    f("FirstBulletDuration", &BossTrain::FirstBulletDuration);
    f("FirstBulletRecoil", &BossTrain::FirstBulletRecoil);
    f("SecondWaitingDuration", &BossTrain::SecondWaitingDuration);
    f("SecondDurationJump", &BossTrain::SecondDurationJump);
    f("SecondDelaybetweenUseSecondSkill", &BossTrain::SecondDelaybetweenUseSecondSkill);
    f("SecondAttackRange", &BossTrain::SecondAttackRange);
    f("SecondLimitTurn", &BossTrain::SecondLimitTurn);
});

namespace {
float Now() { return static_cast<float>(eng::Time::time()); }
} // namespace

// Null when the state component is missing or of another type, so callers must check.
TrainBossState* BossTrain::TrainState() const { return dynamic_cast<TrainBossState*>(bossState.Get()); }

// ---------------------------------------------------------------- set-up, phases

void BossTrain::Start() {
    FindTarget();
    // With no skill set, Update can choose only melee or walking until damage brings on a later
    // phase.
    currentSkill = currentSkill1 = currentSkill2 = nullptr;
    secondSkillTurnNum = 0;
    currentAttackRange = attackRange;
    // Remembered once, so the jump markers lie at this height even if the hero is in the air when
    // one is placed.
    if (eng::GameObject* hero = Hero()) playerY = hero->transform().position().y;
    CalculateDurationFirstSkill();
}

void BossTrain::FindTarget() { BossBase::FindTarget(); }

// Keeps the trigger range in step with the skill. A null skill leaves the last range standing,
// which does no harm in Update because the skill is tested for null first.
void BossTrain::SetCurrentSkill(const Skill* skill) {
    currentSkill = skill;
    if (skill == &FirstSkillData) currentAttackRange = static_cast<float>(FirstAttackRange);
    else if (skill == &SecondSkillData) currentAttackRange = SecondAttackRange;
}

void BossTrain::SetCurrentPhase(BossPhase phase) {
    // The pair is set up only on a real change of phase, so further hits within a phase neither
    // restart the order nor reset the cooldown.
    if (phase != currentPhase) {
        switch (phase) {
        case BossPhase::Phase3:
            // Starts at the pair's second half, so the phase opens with the jumps and the charge
            // follows.
            SetCurrentSkill(&SecondSkillData);
            currentSkill1 = &FirstSkillData;
            currentSkill2 = &SecondSkillData;
            break;
        case BossPhase::Phase2:
            SetCurrentSkill(&FirstSkillData);
            // Both halves are the same record, so the charge follows itself turn after turn.
            currentSkill1 = currentSkill2 = &FirstSkillData;
            break;
        case BossPhase::Phase1: currentSkill1 = currentSkill2 = nullptr; break;
        }
        // The new phase's skill is due from the next frame.
        if (currentSkill) lastSkillTime = Now() - currentSkill->cooldownTime;
    }
    currentPhase = phase;
}

void BossTrain::TakeDmg(int _dmg, int _knockbackForce, bool _grenade) {
    (void)_grenade;
    EnemyBase::TakeDmg(_dmg, _knockbackForce, false);
    // Both thresholds are inclusive: health exactly on one already belongs to the later phase. One
    // heavy hit can go from Phase1 straight to Phase3.
    if (currentHP <= FirstPhaseThreshold()) {
        SetCurrentPhase(currentHP <= SecondPhaseThreshold() ? BossPhase::Phase3 : BossPhase::Phase2);
        return;
    }
    if (currentPhase != BossPhase::Phase1) {
        currentSkill1 = currentSkill2 = nullptr;
        if (currentSkill) lastSkillTime = Now() - currentSkill->cooldownTime;
    }
    currentPhase = BossPhase::Phase1;
}

// ---------------------------------------------------------------- entrance

eng::Routine BossTrain::Intro() {
    const eng::Vector3 p = transform().position();
    // Places the train beyond the right edge of the view at its own height, from where the loop
    // below drives it in to the left.
    transform().SetPosition({ViewPoint({1, 0, 0}, p).x + kEntranceStartOffset, p.y, 0});
    isVulnerable = false;
    stage = BossStage::Entrance;
    if (introShake)
        if (GameManager* level = GameManager::Instance.Get()) level->PlayCameraShake(introShake);
    co_await eng::WaitForSeconds(kEntranceSoundDelay);
    AudioManager::Instance().PlaySound2D("TrainIntro", 1);
    BossState* st = bossState.Get();
    if (st) {
        st->introLoop = true;
        st->bodyState = EnemyState::EnemyStates::Intro;
        st->PlayNewStableAnimation();
    }
    // The drive-in lasts for one length of the intro animation; without a state component the
    // length is zero and the loop is skipped.
    const float length = st ? st->Duration(st->intro) : 0;
    const float step = eng::Time::fixedDeltaTime();
    // Each pass moves the train by one fixed step's worth, so the distance is about moveSpeed
    // times length: speed 2 and a length of 3 seconds bring it some 6 units in.
    for (float counter = 0; counter < length; counter += step) {
        // Repeated on each pass, so the body stays out of the physics while the position is
        // written by hand.
        if (eng::Rigidbody2D* body = rigidbody2D.Get()) body->SetSimulated(false);
        const eng::Vector3 q = transform().position();
        transform().SetPosition({q.x - moveSpeed * step, q.y, q.z});
        co_await eng::WaitForEndOfFrame();
    }
    if (eng::Rigidbody2D* body = rigidbody2D.Get()) body->SetSimulated(true);
    isVulnerable = true;
    BeginFight();
}

// ---------------------------------------------------------------- frame step, chase, melee

void BossTrain::Update() {
    if (Dead()) return;
    EnemyBase::Update();
    if (Idle()) return;
    const float d = eng::Vector3::Distance(transform().position(), Target()->position());
    // Tested before melee, so a due skill wins when the hero is within both ranges.
    if (currentSkill && SkillReady() && d < currentAttackRange) {
        Halt();
        delayTimer -= eng::Time::deltaTime();
        if (delayTimer <= 0) StartCoroutine(SetAttack());
    } else if (d < attackRange) {
        Halt();
        delayTimer -= eng::Time::deltaTime();
        if (delayTimer <= 0) StartCoroutine(SetNormalAttack());
    } else {
        // Being out of both ranges starts the delay afresh, so time spent in range earlier does
        // not count toward the next attack.
        ResetAttackDelay();
        MoveWithFootsteps();
    }
}

void BossTrain::Halt() {
    SetBodyState(EnemyState::EnemyStates::Idle);
    SetVelocityX(0);
}

void BossTrain::MoveWithFootsteps() {
    // The timer runs only while walking and starts at zero, so the first step sounds at once.
    if (footstepIntervalTimer <= 0) {
        footstepIntervalTimer = footstepInterval;
        AudioManager::Instance().PlaySound2D("TrainStep", 1);
    }
    footstepIntervalTimer -= eng::Time::deltaTime();
    EnemyBase::MoveToTarget();
}

eng::Routine BossTrain::SetNormalAttack() {
    if (delayTimer > 0) co_return;
    BossState* st = bossState.Get();
    if (!st) co_return;
    RotateToPlayer();
    Halt();
    // Must be set before the turn plays, because Attack reads it to decide what the hit does.
    st->currentAtkAnim = st->attack;
    co_await PlayTurn();
}

void BossTrain::NormalAttack() { SoundedBoxHit(attackCastSize, dmg); }

void BossTrain::Attack() {
    const BossState* st = bossState.Get();
    if (!st) return;
    // The charge has no branch here: SetAttack starts it through a delayed call, so only the melee
    // hit and the jump are launched from Attack.
    if (st->currentAtkAnim == st->attack) NormalAttack();
    else if (st->currentAtkAnim == st->secondSkill) SecondSkill();
}

// ---------------------------------------------------------------- skill turns

eng::Routine BossTrain::SetAttack() {
    if (delayTimer > 0) co_return;
    TrainBossState* st = TrainState();
    if (!currentSkill || !st) {
        StopAttack();
        co_return;
    }
    // A jump series still under way keeps its turn: the charge waits until the train is down for good.
    if (jumping || IsInvoking("SecondSkill")) co_return;
    RotateToPlayer();
    Halt();
    lastSkillTime = Now();
    // Read before SetCurrentSkill moves on below. In Phase2 both halves are equal, so this is true
    // each time and the charge is chosen; in Phase3 it alternates, false for the jumps and true
    // for the charge.
    const bool firstTurn = currentSkill == currentSkill1;
    const Skill* chosen = firstTurn ? currentSkill1 : currentSkill2;
    st->currentAtkAnim = chosen == &FirstSkillData ? st->firstSkill : st->secondSkill;
    SetCurrentSkill(firstTurn ? currentSkill2 : currentSkill1);
    SetAttacking(true);
    if (st->currentAtkAnim == st->firstSkill) {
        // The delayed call runs alongside the animation awaited below, so the train starts moving
        // kChargeDelay seconds into the turn.
        Invoke("FirstSkill", [this] { FirstSkill(); }, kChargeDelay);
        co_await st->PlayFirstSkillAnim();
    } else {
        co_await eng::WaitForSeconds(st->GetAttackDuration());
    }
    // The charge's attack ends with its delayed stop, the jumps' as the first drop begins.
}

// ---------------------------------------------------------------- the charge and the volley

void BossTrain::CalculateDurationFirstSkill() {
    const eng::Camera* cam = eng::Camera::main();
    const eng::Vector3 p = transform().position();
    const float near = cam ? cam->nearClipPlane : 0;
    // Tells which side of the camera's centre the train is on, and so which corner is nearer. The
    // charge runs to that corner first and then crosses to the other.
    isRight = cam && p.x > cam->transform().position().x;
    // The corners lie a tenth of the view's width in from each edge.
    bottomLeftCorner = ViewPoint({0.1f, 0, near}, p);
    bottomRightCorner = ViewPoint({0.9f, 0, near}, p);
    const eng::Vector3 nearCorner = isRight ? bottomRightCorner : bottomLeftCorner;
    // Corners 16 apart at speed 8 take 2 seconds, and a near corner 3 away at speed 6 takes 0.5,
    // giving a skill1Duration of 2.5. A speed of zero gives a time of zero instead of a division
    // by zero.
    const float across = FirstSpeedGore > 0 ? eng::Vector3::Distance(bottomLeftCorner, bottomRightCorner) / FirstSpeedGore : 0;
    const float toCorner = FirstSpeedMoveToCorner > 0 ? eng::Vector3::Distance(p, nearCorner) / FirstSpeedMoveToCorner : 0;
    if (TrainBossState* st = TrainState()) st->skill1Duration = across + toCorner;
    // The cut-off grows with the planned time, so a long charge is not ended early by a limit
    // meant for a short one.
    chargeLimit = kBlockedChargeFactor * (across + toCorner) + kBlockedChargeSlack;
}

void BossTrain::FirstSkill() {
    AudioManager::Instance().PlaySound2D("TrainSwitchRun", 1);
    // Measured again for each charge, because the train and the camera may have moved since Start.
    CalculateDurationFirstSkill();
    FirstSkillPhase = 1;
    chargeTime = 0;
    heldUp.Reset(transform().position().x);
    // Done last: from the next physics step FixedUpdate drives the charge with the corners, phase
    // and timers set above.
    SetIsFirstSkill(true);
}

// Switching on only sets the flag. Switching off also throws the volley and puts StopAttack off by
// the length of the end animation, so the attack lasts until that has played.
void BossTrain::SetIsFirstSkill(bool value) {
    isFirstSkill_ = value;
    if (value) return;
    ThrowFire();
    const TrainBossState* st = TrainState();
    Invoke("StopAttack", [this] { StopAttack(); }, st ? st->Duration(st->skill1End) : 0);
}

void BossTrain::FixedUpdate() {
    if (!isFirstSkill_) return;
    eng::Rigidbody2D* body = rigidbody2D.Get();
    const float x = transform().position().x;
    // Held up by a wall: the charge gives up rather than push for ever.
    chargeTime += eng::Time::fixedDeltaTime();
    if (chargeTime > chargeLimit) {
        EndUseSkill1();
        return;
    }
    // From the right side the first leg runs right and the second left; from the left side it is
    // the other way round.
    const bool toRight = (FirstSkillPhase == 1) == isRight;
    Face(toRight);
    const float speed = FirstSkillPhase == 1 ? FirstSpeedMoveToCorner : FirstSpeedGore;
    if (body) body->SetVelocityX(toRight ? speed : -speed);
    const bool passed = toRight ? x > bottomRightCorner.x : x < bottomLeftCorner.x;
    // A room's wall short of a corner: once the train gets nowhere, it is as far as it goes.
    if (!passed && !heldUp.Step(x, eng::Time::fixedDeltaTime())) return;
    // Begun afresh for the next leg, so a standstill at the end of the first is not held against
    // the second.
    heldUp.Reset(x);
    if (FirstSkillPhase == 1) FirstSkillPhase = 2;
    else EndUseSkill1();
}

void BossTrain::EndUseSkill1() {
    // The charge stops where it ends instead of sliding on.
    SetVelocityX(0);
    SetIsFirstSkill(false);
    AudioManager::Instance().PlaySound2D("TrainHitWall", 1);
}

void BossTrain::ThrowFire() {
    eng::Transform* t = Target();
    if (!t) return;
    // Here isRight takes another meaning, that the hero is to the left of the train; the next
    // charge sets it anew before FixedUpdate reads it.
    isRight = t->position().x < transform().position().x;
    const float h = t->position().x;
    const eng::Vector3 p = transform().position();
    const eng::GameObject* spawn = bulletSpawnPoint2.Get();
    for (int i = 0; i < FirstMagazine; ++i) {
        eng::GameObject* go = TakeFromPool(kShellTag);
        auto* shell = go ? go->GetComponent<TrainBullet>() : nullptr;
        if (!shell) return; // the pool is dry: the volley ends here
        go->transform().SetPosition(spawn ? spawn->transform().position() : p);
        shell->bulletSpeed = FirstBulletDuration;
        shell->startPos = go->transform().position();
        // A pooled shell may still hold the time of its last flight, so it is zeroed with the rest
        // of the load before activation.
        shell->elapsedTime = 0;
        shell->dmg = FirstSkillData.dmg;
        // Each shell draws its own landing place: with the hero at x = 10 and a recoil of 3, it
        // falls between 7 and 13. The height is taken from the train, not from the hero.
        shell->targetPos = {Random::Range(h - FirstBulletRecoil, h + FirstBulletRecoil), p.y - kShellDrop, p.z};
        go->SetActive(true);
    }
}

// ---------------------------------------------------------------- the jumps

void BossTrain::SecondSkill() {
    const eng::Camera* cam = eng::Camera::main();
    const eng::Vector3 p = transform().position();
    const eng::Vector3 top = ViewPoint({0.5f, 1, cam ? cam->nearClipPlane : 0}, p);
    // The train turns toward the middle of the view, where the jump takes it: from the right of
    // it, it faces left.
    isRight = p.x > top.x;
    Face(!isRight);
    AudioManager::Instance().PlaySound2D("TrainJump", 1);
    // Stays set until the descent ends, which keeps SetAttack from starting another turn in
    // mid-air. Between two jumps of a series the pending SecondSkill call does the same.
    jumping = true;
    StartCoroutine(YieldLerp(p, {top.x, top.y + kHoverAbove, p.z}, SecondDurationJump, true));
}

// Places the train by the share of time gone: 0.25 seconds into a 0.5 second leg it is halfway.
// The loop can end short of the last point, so that is set outright afterwards; a duration of zero
// skips the loop and its division. The upward leg hands over to the hover, and the downward one
// clears jumping.
eng::Routine BossTrain::YieldLerp(eng::Vector3 start, eng::Vector3 end, float lerpDuration, bool isUp) {
    for (float elapsed = 0; elapsed < lerpDuration; elapsed += eng::Time::deltaTime()) {
        transform().SetPosition(eng::Vector3::Lerp(start, end, elapsed / lerpDuration));
        // The jump alone moves the train: no fall builds up while it flies.
        if (eng::Rigidbody2D* body = rigidbody2D.Get()) body->SetVelocity({0, 0});
        co_await eng::NextFrame();
    }
    transform().SetPosition(end);
    if (isUp) StartCoroutine(YieldMoveToTarget(SecondWaitingDuration, end));
    else jumping = false;
}

void BossTrain::Target(eng::Vector3 playerPosition) {
    eng::GameObject* marker = TakeFromPool(kMarkerTag);
    if (!marker) return;
    marker->transform().SetPosition({playerPosition.x, playerY, playerPosition.z});
    marker->SetActive(true);
}

eng::Routine BossTrain::YieldMoveToTarget(float waitDuration, eng::Vector3 start) {
    eng::Transform* t = Target();
    // Taken before the hover, so the marker and the drop share one spot and the hero has
    // waitDuration seconds to leave it.
    const eng::Vector3 aim = t ? t->position() : start;
    Target(aim);
    for (float waited = 0; waited < waitDuration; waited += eng::Time::deltaTime()) {
        // Written again each frame, so nothing such as gravity can pull the train down while it
        // waits.
        transform().SetPosition(start);
        co_await eng::NextFrame();
    }
    AudioManager::Instance().PlaySound2D("TrainGroundHitPlayer", 1);
    // The attack state ends before the drop, while jumping still holds back the next skill turn.
    StopAttack();
    // With SecondLimitTurn at 3 the count reaches 1 and 2, which each schedule another jump, then
    // 3, which resets it: three jumps in all. The delay to the next jump runs from the start of
    // this drop, not from the landing.
    if (++secondSkillTurnNum < SecondLimitTurn)
        Invoke("SecondSkill", [this] { SecondSkill(); }, SecondDelaybetweenUseSecondSkill);
    else
        secondSkillTurnNum = 0;
    RotateToPlayer();
    co_await YieldLerp(start, aim, SecondDurationJump, false);
}

void BossTrain::SetDead() {
    AudioManager::Instance().PlaySound2D("TrainOuttro", 1);
    BossBase::SetDead();
}

} // namespace game
