#include "enemies/bosses/WalkInBoss.h"

#include "enemies/bosses/BossState.h"
#include "engine/core/Time.h"

namespace game {

eng::AnimationRef WalkInBoss::SkillAnimation(BossPhase phase) const {
    const BossState* st = bossState.Get();
    if (!st || !HasSkill(phase)) return {};
    switch (phase) {
    case BossPhase::Phase1: return st->firstSkill;
    case BossPhase::Phase2: return st->secondSkill;
    case BossPhase::Phase3: return st->thirdSkill;
    }
    return {};
}

eng::Routine WalkInBoss::Intro() { return WalkIn(kStopDistance, kIntroSound, ShakesOnEntrance()); }

void WalkInBoss::Update() {
    if (Dead()) return;
    EnemyBase::Update();
    if (Idle()) return;
    // While the second phase's skill is ready the boss attacks from its own range.
    currentRange = attackRange;
    if (SkillReady() && currentPhase == BossPhase::Phase2) currentRange = SecondSkillData.skillRange;
    // Only the horizontal gap counts: a hero right above the boss is within reach.
    const eng::Vector3 p = transform().position();
    const float d = eng::Vector3::Distance(p, {Target()->position().x, p.y, 0});
    if (d < currentRange) {
        StopMoving();
        delayTimer -= eng::Time::deltaTime();
        TryAttack();
    } else {
        ResetAttackDelay();
        MoveToTarget();
    }
}

eng::Routine WalkInBoss::SetAttack() {
    if (delayTimer > 0) co_return;
    BossState* st = bossState.Get();
    if (!st) co_return;
    RotateToPlayer();
    StopMoving();
    // A skill turn takes the place of the normal attack when the boss has a skill for the phase.
    st->currentAtkAnim = st->attack;
    if (SkillReady()) {
        lastSkillTime = static_cast<float>(eng::Time::time());
        if (eng::AnimationRef skill = SkillAnimation(currentPhase)) st->currentAtkAnim = skill;
    }
    co_await PlayTurn();
}

void WalkInBoss::Attack() {
    const BossState* st = bossState.Get();
    if (!st) return;
    const eng::AnimationRef& anim = st->currentAtkAnim;
    if (anim == st->attack) NormalAttack();
    else if (anim == st->firstSkill) FirstSkill();
    else if (anim == st->secondSkill) SecondSkill();
}

void WalkInBoss::NormalAttack() { SoundedBoxHit(attackCastSize, dmg); }

} // namespace game
