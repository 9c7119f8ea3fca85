/*
 * Drives the bee boss from chase to sting. FindTarget sets a chase point near the hero,
 * MoveToTarget flies the transform towards it, and SetAttack stores a pose in BossState before it
 * awaits PlayTurn. Attack reads that stored pose to choose between the two stings and the summon,
 * so the pose has to be in place before the turn plays.
 */
#include "enemies/bosses/bee/BossBee.h"

#include <algorithm>

#include "core/util/Random.h"
#include "enemies/bosses/BossState.h"
#include "enemies/regular/RegularEnemy.h"
#include "engine/core/Time.h"

namespace game {

ENG_REGISTER_COMPONENT(BossBee, [](eng::Fields<BossBee>& f) {
    BossBase::ReflectBoss(f);
    f("specialAttackDmg", &BossBee::specialAttackDmg);
});

namespace {
constexpr float kArrived = 1e-5f;

// Gives a zero vector when the points practically coincide, as so short a difference has no usable
// direction; a bee already on its chase point stays put.
eng::Vector3 Toward(eng::Vector3 from, eng::Vector3 to) {
    const eng::Vector3 d = to - from;
    return d.Magnitude() < kArrived ? eng::Vector3{} : d.Normalized();
}
} // namespace

eng::Routine BossBee::Intro() { return WalkIn(kStopDistance, "BlueIntro", false); }

void BossBee::FindTarget() {
    eng::GameObject* hero = Hero();
    target = hero;
    if (!hero) return;
    const eng::Vector3 h = hero->transform().position();
    lastUpdatedTargetPos = h + eng::Vector3{0, kChaseHeight, 0};
    // Replaces the y just set. With the hero at y 3 and the view's top at 5.5, the lower of 4 and
    // 3.5 wins, so the point sits at 3.5.
    lastUpdatedTargetPos.y = std::min(h.y + kChaseHeight, regular::ScreenTop() - kCeiling);
}

void BossBee::Update() { ChaseOrAttackInSkillRange(); }

void BossBee::MoveToTarget() {
    SetBodyState(EnemyState::EnemyStates::Running);
    eng::Transform& t = transform();
    const bool right = !(t.position().x > lastUpdatedTargetPos.x);
    Face(right);
    patrolDirection = right ? 1 : -1;
    // It flies itself, not through its body; the chase point recedes as fast until the next search.
    const float step = moveSpeed * eng::Time::deltaTime();
    t.SetPosition(t.position() + Toward(t.position(), lastUpdatedTargetPos) * step);
    patrolTimer = patrolCycleDuration;
    // With the bee at x 0, the point at 4 and a step of 0.1, they end at 0.1 and 4.1, so the gap
    // stays 4 until FindTarget places the point again.
    lastUpdatedTargetPos = lastUpdatedTargetPos + Toward(t.position(), lastUpdatedTargetPos) * step;
}

eng::Routine BossBee::SetAttack() {
    if (delayTimer > 0) co_return;
    BossState* st = bossState.Get();
    if (!st) co_return;
    RotateToPlayer();
    StopMoving();
    // Normal and special stings take turns; a summon takes the place of one and still counts.
    st->currentAtkAnim = attackCount % 2 == 1 ? st->specialAttack : st->attack;
    if (SkillReady()) {
        // The cooldown restarts whichever skill is current, but only the first skill swaps the
        // pose; otherwise the sting chosen above stands.
        lastSkillTime = static_cast<float>(eng::Time::time());
        if (currentSkill == &FirstSkillData) st->currentAtkAnim = st->firstSkill;
    }
    ++attackCount;
    co_await PlayTurn();
}

void BossBee::Attack() {
    const BossState* st = bossState.Get();
    if (!st) return;
    const eng::AnimationRef& anim = st->currentAtkAnim;
    if (anim == st->attack) NormalAttack();
    else if (anim == st->specialAttack) SpecialAttack();
    else if (anim == st->firstSkill) FirstSkill();
}

void BossBee::NormalAttack() { SoundedBoxHit(attackCastSize, dmg); }

void BossBee::SpecialAttack() { SoundedBoxHit(attackCastSize, specialAttackDmg); }

void BossBee::FirstSkill() {
    const int n = skillCount + 1;
    const eng::Vector3 p = transform().position();
    for (int i = 0; i < n; ++i) {
        // A minion comes out of the pool and goes back to it when it dies; an empty pool brings none.
        eng::GameObject* minion = TakeFromPool(kMinionTag);
        if (!minion) continue;
        minion->SetActive(true);
        minion->transform().SetPosition(
            p + eng::Vector3{Random::Range(-kSummonSpreadX, kSummonSpreadX), Random::Range(0.0f, kSummonSpreadY), 0});
    }
    ++skillCount;
}

} // namespace game
