#include "enemies/bosses/yeti/BossYeti.h"

#include <cmath>

#include "enemies/bosses/BossState.h"
#include "enemies/bosses/HeldUpWatch.h"
#include "enemies/bosses/yeti/YetiBullet.h"
#include "engine/core/Time.h"
#include "engine/physics/Physics2D.h"

namespace game {

ENG_REGISTER_COMPONENT(BossYeti, [](eng::Fields<BossYeti>& f) {
    BossBase::ReflectBoss(f);
    f("specialAttackDmg", &BossYeti::specialAttackDmg);
    f("specialAttackRange", &BossYeti::specialAttackRange);
    f("shellDmg", &BossYeti::shellDmg);
    f("groundMask", &BossYeti::groundMask);
    f("skill1SpawnPoint", &BossYeti::skill1SpawnPoint);
    f("skill2SpawnPoint", &BossYeti::skill2SpawnPoint);
    f("FirstMagazine", &BossYeti::FirstMagazine);
    f("skill2Speed", &BossYeti::skill2Speed);
    f("skill2RunSpeed", &BossYeti::skill2RunSpeed);
    f("SecondMagazine", &BossYeti::SecondMagazine);
});

eng::Routine BossYeti::Intro() {
    const eng::Vector3 corner = ViewPoint({1, 1, 0}, transform().position());
    const eng::Vector3 start{corner.x + kJumpStartX, corner.y + kJumpStartY, 0};
    return JumpIn(start, {corner.x + kJumpLandingX, start.y, 0}, "OrangeIntro");
}

void BossYeti::Update() {
    if (Dead()) return;
    EnemyBase::Update();
    if (Idle()) return;
    currentRange = attackCount % 2 == 1 ? specialAttackRange : attackRange;
    if (SkillReady()) currentRange = currentSkill->skillRange;
    if (!TurnInRange(lastUpdatedTargetPos, currentRange, true)) EnemyBase::MoveToTarget();
}

void BossYeti::MoveToTarget(eng::Vector3 to, float speed) {
    SetBodyState(EnemyState::EnemyStates::Running);
    const bool right = !(to.x < transform().position().x);
    Face(right);
    if (IsTrap()) return;
    SetVelocityX(right ? speed : -speed);
    patrolDirection = right ? 1 : -1;
    patrolTimer = patrolCycleDuration;
}

eng::Routine BossYeti::SetAttack() {
    if (delayTimer > 0) co_return;
    BossState* st = bossState.Get();
    eng::Transform* t = Target();
    if (!st || !t) co_return;
    RotateToPlayer();
    SetBodyState(EnemyState::EnemyStates::Idle);
    SetVelocityX(0);
    lockedTarget = t->position();
    st->currentAtkAnim = attackCount % 2 == 1 ? st->specialAttack : st->attack;
    if (SkillReady()) {
        lastSkillTime = static_cast<float>(eng::Time::time());
        if (currentSkill == &FirstSkillData) {
            st->currentAtkAnim = st->firstSkill;
        } else if (currentSkill == &SecondSkillData) {
            st->currentAtkAnim = st->run;
            SetBodyState(EnemyState::EnemyStates::Running);
        }
    }
    SetAttacking(true);
    ++attackCount;
    if (st->currentAtkAnim == st->run) co_await PlaySecondSkill();
    else co_await eng::WaitForSeconds(st->GetAttackDuration());
    StopAttack();
}

void BossYeti::Attack() {
    const BossState* st = bossState.Get();
    // The run animation carries events too: walking between attacks throws nothing.
    if (!st || !Attacking()) return;
    const eng::AnimationRef& anim = st->currentAtkAnim;
    if (anim == st->attack) NormalAttack();
    else if (anim == st->specialAttack) SpecialAttack();
    else if (anim == st->firstSkill) FirstSkill();
    else if (anim == st->run) Shoot();
}

// ---------------------------------------------------------------- shells

bool BossYeti::GroundBelow(eng::Vector2 from, eng::Vector2& point) const {
    const eng::RaycastHit2D hit = eng::Physics2D::Raycast(from, {0, -1}, kGroundProbe, groundMask);
    if (hit) point = hit.point;
    return static_cast<bool>(hit);
}

YetiBullet* BossYeti::TakeShell(const eng::Handle<eng::GameObject>& from) {
    eng::GameObject* go = TakeFromPool(kShellTag);
    auto* shell = go ? go->GetComponent<YetiBullet>() : nullptr;
    if (!shell) return nullptr;
    const eng::GameObject* spawn = from.Get();
    go->transform().SetPosition(spawn ? spawn->transform().position() : transform().position());
    shell->startPos = go->transform().position();
    shell->ClearTrail();
    return shell;
}

void BossYeti::NormalAttack() {
    if (eng::Transform* t = Target()) isRight = t->position().x < transform().position().x;
    // No ground under the hero: nothing to aim at, so no throw.
    eng::Vector2 ground;
    if (!GroundBelow({lockedTarget.x, lockedTarget.y}, ground)) return;
    YetiBullet* shell = TakeShell(bulletSpawnPoint);
    if (!shell) return;
    shell->dmg = shellDmg;
    shell->target = {ground.x, ground.y, 0};
    shell->gameObject().SetActive(true);
}

void BossYeti::SpecialAttack() { BoxHit(attackCastSize, specialAttackDmg, true); }

void BossYeti::FirstSkill() {
    eng::Transform* t = Target();
    if (!t) return;
    const float h = t->position().x;
    isRight = h < transform().position().x;
    const float step = isRight ? -kSpreadStep : kSpreadStep;
    const int k = static_cast<int>(FirstMagazine * 0.5f);
    for (int i = 0; static_cast<float>(i) < FirstMagazine; ++i) {
        YetiBullet* shell = TakeShell(skill1SpawnPoint);
        if (!shell) return; // the pool is dry: the rest of the spread is left out
        shell->dmg = FirstSkillData.dmg;
        shell->target = {h + static_cast<float>(i - k) * step, kSpreadHeight, 0};
        shell->gameObject().SetActive(true);
    }
}

void BossYeti::Shoot() {
    const eng::GameObject* spawn = bulletSpawnPoint.Get();
    const eng::Vector3 from = (spawn ? spawn->transform().position() : transform().position()) +
        transform().right() * 0.001f;
    // No ground below: the sweep drops nothing this time.
    eng::Vector2 ground;
    if (!GroundBelow({from.x, from.y}, ground)) return;
    for (int i = 0; i < SecondMagazine; ++i) {
        YetiBullet* shell = TakeShell(skill2SpawnPoint);
        if (!shell) return;
        shell->dmg = shellDmg;
        shell->target = {ground.x, ground.y, 0};
        shell->gameObject().SetActive(true);
    }
}

// ---------------------------------------------------------------- run and sweep

float BossYeti::EdgeX(bool right) const {
    return ViewPoint({right ? 1.0f : 0.0f, 0, 0}, transform().position()).x;
}

eng::Routine BossYeti::RunToEdge(bool nearer, float speed) {
    const eng::Vector3 p = transform().position();
    const eng::Vector3 r{EdgeX(true), p.y, p.z};
    const eng::Vector3 l{EdgeX(false), p.y, p.z};
    const bool rightIsNearer = eng::Vector3::Distance(p, r) < eng::Vector3::Distance(p, l);
    const eng::Vector3 to = rightIsNearer == nearer ? r : l;
    // Held up by a wall, the run gives up after a bounded time instead of pushing on for ever.
    const float limit = speed > 0 ? kBlockedRunFactor * eng::Vector3::Distance(p, to) / speed + kBlockedRunSlack : 0;
    float elapsed = 0;
    // A room's wall short of the edge: once the yeti gets nowhere, it is as far as it goes.
    HeldUpWatch heldUp;
    heldUp.Reset(p.x);
    while (!Dead() && elapsed < limit && eng::Vector3::Distance(transform().position(), to) > kEdgeReached) {
        MoveToTarget(to, speed);
        co_await eng::NextFrame();
        elapsed += eng::Time::deltaTime();
        if (heldUp.Step(transform().position().x, eng::Time::deltaTime())) break;
    }
    SetVelocityX(0);
}

eng::Routine BossYeti::PlaySecondSkill() {
    BossState* st = bossState.Get();
    if (!st) co_return;
    st->SetAnimation(st->run, true);
    if (moveSpeed > 0) st->SetSpeed(skill2Speed / moveSpeed);
    co_await RunToEdge(true, skill2Speed);
    st->SetSpeed(1);
    if (Dead()) co_return;
    RotateToPlayer();
    co_await eng::WaitForSeconds(kPauseAtCorner);

    st->SetAnimation(st->secondSkill, false);
    co_await RunToEdge(false, skill2RunSpeed);
    if (Dead()) co_return;
    co_await eng::WaitForSeconds(kPauseAfterSweep);
    RotateToPlayer();
    co_await eng::WaitForSeconds(kPauseAfterSweep);
}

} // namespace game
