#include "enemies/bosses/green/BossGreen.h"

#include <cmath>

#include "core/util/Float32.h"
#include "enemies/bosses/BossState.h"
#include "engine/core/Time.h"

namespace game {

ENG_REGISTER_COMPONENT(BossGreen, [](eng::Fields<BossGreen>& f) {
    BossBase::ReflectBoss(f);
    f("critRatio", &BossGreen::critRatio);
});

int BossGreen::CritDamage(int damage) {
    return static_cast<int>(std::nearbyint(Float32::Mul(static_cast<float>(damage), kCritFactor)));
}

eng::Routine BossGreen::Intro() { co_await eng::NextFrame(); }

void BossGreen::Start() {
    bossState = GetComponentInChildren<BossState>(true);
    currentSkill = &FirstSkillData;
    currentRange = attackRange;
    // It fights from the start.
    BeginFight();
    FindTarget();
}

void BossGreen::FindTarget() {
    if (!target) target = Hero();
    if (eng::Transform* t = Target()) lastUpdatedTargetPos = t->position();
}

void BossGreen::Update() {
    if (Dead()) return;
    EnemyBase::Update();
    if (Idle()) return;
    // The body keeps its last chase velocity until an attack routine passes its timer and stops it.
    if (!TurnInRange(Target()->position(), attackRange, false)) MoveToTarget();
}

void BossGreen::Attack() {
    BossState* st = bossState.Get();
    const float now = static_cast<float>(eng::Time::time());
    // A skill turn: the phase's skill in place of a hit; the routine waits that skill's animation next.
    if (now - lastSkillTime > currentSkill->cooldownTime && attackCount >= kHitsBeforeSkill) {
        lastSkillTime = now;
        switch (currentPhase) {
        case BossPhase::Phase1:
            currentSkill = &FirstSkillData;
            attackDuration = st ? st->GetFirstSkillDuration() : attackDuration;
            FirstSkill();
            break;
        case BossPhase::Phase2:
            currentSkill = &SecondSkillData;
            attackDuration = st ? st->GetSecondSkillDuration() : attackDuration;
            SecondSkill();
            break;
        case BossPhase::Phase3:
            currentSkill = &ThirdSkillData;
            attackDuration = st ? st->GetThirdSkillDuration() : attackDuration;
            break;
        }
        return;
    }
    // Otherwise a hit: normal and critical take turns.
    if (EnemyState* m = model.Get()) attackDuration = m->GetAttackDuration();
    if (attackCount % 2 == 1) CritAttack();
    else NormalAttack();
    ++attackCount;
}

void BossGreen::NormalAttack() { BoxHit(attackCastSize, dmg, false); }
void BossGreen::CritAttack() { BoxHit(attackCastSize, CritDamage(dmg), false); }
void BossGreen::FirstSkill() { BoxHit(FirstSkillCastSize, FirstSkillData.dmg, false); }
void BossGreen::SecondSkill() { BoxHit(SecondSkillCastSize, SecondSkillData.dmg, false); }

void BossGreen::TakeDmg(int _dmg, int _knockbackForce, bool _grenade) {
    (void)_grenade;
    EnemyBase::TakeDmg(_dmg, _knockbackForce, false);
    // The phase follows the hit points; the skill record changes only at a skill turn.
    currentPhase = PhaseFor(currentHP, FirstPhaseThreshold(), SecondPhaseThreshold());
}

} // namespace game
