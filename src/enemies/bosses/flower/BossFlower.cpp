/*
 * Drives the flower's fight from frame step to turn to strike. Update heals on its timer and then
 * calls TurnInRange; SetAttack puts the turn's animation into the state's currentAtkAnim, and
 * Attack reads that same field to choose the strike, so the two must agree on it. FlowerState
 * plays the animations and supplies the waits. SecondSkill sets fight and smokeHP together, after
 * which SetAttack refuses new turns and HealCeiling caps the heals.
 */
#include "enemies/bosses/flower/BossFlower.h"

#include <algorithm>
#include <cmath>

#include "core/audio/AudioManager.h"
#include "enemies/bosses/flower/FlowerState.h"
#include "enemies/bosses/flower/FlowerToxicBullet.h"
#include "enemies/bosses/flower/FlowerToxicSmoke.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "gameplay/hero/CharacterDebuffController.h"
#include "gameplay/hero/PlayerStats.h"
#include "gameplay/level/GameManager.h"

namespace game {

ENG_REGISTER_COMPONENT(BossFlower, [](eng::Fields<BossFlower>& f) {
    BossBase::ReflectBoss(f);
    f("toxicSmoke", &BossFlower::toxicSmoke);
    f("firstSkillToxicDmg", &BossFlower::firstSkillToxicDmg);
    f("firstSkillToxicDuration", &BossFlower::firstSkillToxicDuration);
    f("firstSkillSlowDuration", &BossFlower::firstSkillSlowDuration);
    f("firstSkillSlowRate", &BossFlower::firstSkillSlowRate);
    f("secondSkillToxicDmg", &BossFlower::secondSkillToxicDmg);
    f("secondSkillToxicDuration", &BossFlower::secondSkillToxicDuration);
    f("secondSkillSlowDuration", &BossFlower::secondSkillSlowDuration);
    f("secondSkillSlowRate", &BossFlower::secondSkillSlowRate);
    f("healthAmount", &BossFlower::healthAmount);
    f("healDelay", &BossFlower::healDelay);
});

namespace {
// Under the default rounding mode a half goes to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
int RoundHalfEven(float v) { return static_cast<int>(std::nearbyint(v)); }
float Now() { return static_cast<float>(eng::Time::time()); }
} // namespace

// Null when there is no state or it is not a FlowerState; callers have to test for it.
FlowerState* BossFlower::State() const { return dynamic_cast<FlowerState*>(bossState.Get()); }

// Null when any link from the level to the hero's debuffs is absent, in which case the poison
// steps are skipped.
CharacterDebuffController* BossFlower::HeroDebuffs() {
    GameManager* level = GameManager::Instance.Get();
    PlayerStats* stats = level ? level->playerStats.Get() : nullptr;
    return stats ? stats->m_DebuffController.Get() : nullptr;
}

// ---------------------------------------------------------------- entrance and first run

void BossFlower::OnEnable() {
    BeginEntrance();
    if (BossState* st = bossState.Get()) st->currentAtkAnim = State() ? State()->attack1 : st->attack;
}

eng::Routine BossFlower::Intro() {
    const double start = eng::Time::time();
    stage = BossStage::Entrance;
    FlowerState* st = State();
    if (st) {
        // Must be set before PlayNewStableAnimation, whose intro routine reads it to decide
        // whether to loop.
        st->introLoop = true;
        st->bodyState = EnemyState::EnemyStates::Intro;
        st->PlayNewStableAnimation();
    }
    while (eng::Time::time() - start < FlowerState::kActiveAfter) co_await eng::NextFrame();
    // The loop above lasts as long as the wait in FlowerState::Intro, so this one covers the
    // waking animation. The flower cannot be hurt until both are over; without a FlowerState it
    // waits just the first second.
    co_await eng::WaitForSeconds(st ? st->Duration(st->active) : 0);
    isVulnerable = true;
    BeginFight();
}

void BossFlower::Start() {
    // Three quarters of the view's width.
    if (const eng::Camera* cam = eng::Camera::main())
        attackRange = 2 * cam->orthographicSize * cam->aspect() * kRangeOfView;
    // Counting from 1 makes the first turn a homing bullet; 0 would divide evenly by five and open
    // with the charged shot.
    attackCount = 1;
    currentSkill = &FirstSkillData;
    currentRange = attackRange;
    isVulnerable = false;
    fight = FlowerFight::Rotation;
    FindTarget();
}

void BossFlower::FindTarget() {
    if (!target) target = Hero();
}

// ---------------------------------------------------------------- frame step and heals

void BossFlower::Update() {
    if (Dead()) return;
    EnemyBase::Update();
    if (stage != BossStage::Fighting) return;
    // This stands before the Idle test, so an idle flower still heals. The timer restarts even
    // when Heal finds nothing to restore.
    if (Now() - lastTimeHealing > healDelay) {
        Heal();
        lastTimeHealing = Now();
    }
    if (Idle()) return;
    // It never moves: in range the wind-up runs down twice as fast, out of range it starts again.
    TurnInRange(Target()->position(), attackRange, false);
}

// With maxHP 1000 and the smoke released at 600, the ceiling drops from 1000 to 600 for the rest
// of the fight.
int BossFlower::HealCeiling() const { return isPlayedSecondSkill() ? std::min(maxHP, smokeHP) : maxHP; }

void BossFlower::Heal() {
    const int ceiling = HealCeiling();
    if (currentHP >= ceiling) return;
    if (GameManager* level = GameManager::Instance.Get())
        level->PlayHealPopup(transform().position() + eng::Vector3{0, kHealPopupHeight, 0}, healthAmount);
    // The last heal is cut to fit: at 590 with a ceiling of 600, an amount of 20 restores 10.
    currentHP = std::min(currentHP + healthAmount, ceiling);
}

// ---------------------------------------------------------------- damage

void BossFlower::TakeDmg(int _dmg, int _knockbackForce, bool _grenade) {
    // Hits during the entrance are dropped whole, before the base class sees them.
    if (!isVulnerable) return;
    BossBase::TakeDmg(_dmg, _knockbackForce, _grenade);
    // The poison dies with the flower.
    if (Dead())
        if (CharacterDebuffController* debuffs = HeroDebuffs()) debuffs->DeactivateBuff(EffectType::Poison);
}

void BossFlower::OnDestroy() {
    // SecondSkill detaches the smoke from the flower, so it would not go away with its former
    // parent.
    if (eng::GameObject* smoke = toxicSmoke.Get()) eng::Destroy(smoke);
    EnemyBase::OnDestroy();
}

// ---------------------------------------------------------------- turns

BossFlower::Turn BossFlower::TurnFor(int count, BossPhase phase) {
    // Tested before odd and even, since multiples of five are both. In the first phase turns 1 to
    // 10 run homing, root, homing, root, charged, root, homing, root, homing, charged; in later
    // phases turns 5 and 10 are homing bullets.
    if (count % kChargedTurnEvery == 0) return phase == BossPhase::Phase1 ? Turn::ChargedShot : Turn::HomingBullet;
    return count % 2 != 0 ? Turn::HomingBullet : Turn::RootLine;
}

eng::Routine BossFlower::SetAttack() {
    // Once the smoke is out this refuses every turn, which is what ends the flower's attacks.
    if (delayTimer > 0 || isPlayedSecondSkill()) co_return;
    FlowerState* st = State();
    if (!st) co_return;
    RotateToPlayer();
    StopMoving();
    switch (TurnFor(attackCount, currentPhase)) {
    case Turn::HomingBullet: st->currentAtkAnim = st->attack2; break;
    case Turn::RootLine: st->currentAtkAnim = st->attack1; break;
    case Turn::ChargedShot: st->currentAtkAnim = st->firstSkill; break;
    }
    // The first turn in the second phase releases the smoke instead.
    if (currentSkill == &SecondSkillData) {
        st->currentAtkAnim = st->secondSkill;
        // Released here without waiting for Attack. If Attack then comes with this animation, the
        // guard at the top of SecondSkill makes the second call do nothing.
        SecondSkill();
    }
    // Advanced once the turn is chosen, so while the turn runs the counter already names the next
    // one.
    ++attackCount;
    SetAttacking(true);
    // The charge is three animations with a timed loop between, so its own routine is awaited
    // rather than a single attack duration.
    if (st->currentAtkAnim == st->firstSkill) {
        AudioManager::Instance().PlaySound2D("FlowerSkillCharge", 1);
        co_await st->PlayFirstSkillAnim();
    } else {
        co_await eng::WaitForSeconds(st->GetAttackDuration());
    }
    StopAttack();
}

// Goes by the animation and not by attackCount, which SetAttack has already moved on to the next
// turn.
void BossFlower::Attack() {
    const FlowerState* st = State();
    if (!st) return;
    const eng::AnimationRef& anim = st->currentAtkAnim;
    if (anim == st->attack1) StartCoroutine(NormalAttack());
    else if (anim == st->attack2) SpecialAttack();
    else if (anim == st->firstSkill) FirstSkill();
    else if (anim == st->secondSkill) SecondSkill();
}

eng::Routine BossFlower::NormalAttack() {
    const eng::Vector3 p = transform().position();
    const eng::Vector3 right = transform().right();
    // The flower's front lies against its right axis, so both the start offset and the sweep
    // direction are negated.
    const eng::Vector2 ahead{-right.x, -right.y};
    eng::Vector2 at{p.x - attackCastOffset.x * right.x, p.y - attackCastOffset.y * right.y};
    AudioManager::Instance().PlaySound2D("FlowerRoot", 1);
    // The boxes start 0, 2, 4, 6, 8 and 10 units along the line, the last one a second after the
    // first. rootBoxesLeft and nextRootBox follow the loop and do not steer it.
    for (int i = 0; i < kRootBoxes; ++i) {
        rootBoxesLeft = kRootBoxes - i;
        nextRootBox = at;
        const eng::RaycastHit2D hit = eng::Physics2D::BoxCast(at, attackCastSize, 0, ahead, attackCastDistance, attackMask);
        if (hit)
            if (auto* hero = hit.collider->GetComponentInParent<PlayerStats>())
                hero->GetHit(transform().position(), dmg, kRootKnockback, 0, false,
                             PlayerStats::DEAD_CAUSE::Unidentified);
        co_await eng::WaitForSeconds(kRootBoxDelay);
        at = at + ahead * kRootBoxStep;
        nextRootBox = at;
    }
    rootBoxesLeft = 0;
}

void BossFlower::SpecialAttack() {
    eng::GameObject* shot = TakeFromPool(kBulletTag);
    AudioManager::Instance().PlaySound2D("FlowerProjectile", 1);
    if (!shot) return;
    auto* bullet = shot->GetComponent<FlowerToxicBullet>();
    if (bullet) bullet->dmg = dmg;
    shot->SetActive(true);
    const eng::GameObject* spawn = bulletSpawnPoint.Get();
    shot->transform().SetPosition(spawn ? spawn->transform().position() : transform().position());
    // Clears any velocity left from an earlier use; the bullet moves itself by setting its
    // position in Update.
    if (auto* body = shot->GetComponent<eng::Rigidbody2D>()) body->SetVelocity({0, 0});
    EnemyBullet::SetRightAxis(shot->transform(), Forward());
    if (bullet) bullet->target = target;
}

void BossFlower::FirstSkill() {
    eng::GameObject* shot = TakeFromPool(kShotTag);
    if (!shot) return;
    AudioManager::Instance().PlaySound2D("FlowerSkillFire", 1);
    // The payload is written before the shot is activated, so it cannot touch the hero with the
    // values of an earlier shot.
    if (auto* toxic = shot->GetComponent<FlowerToxicSmoke>()) {
        toxic->dmg = dmg;
        toxic->toxicDmg = RoundHalfEven(firstSkillToxicDmg);
        toxic->toxicDuration = firstSkillToxicDuration;
        toxic->toxicSlowDuration = firstSkillSlowDuration;
        toxic->toxicSlowRate = firstSkillSlowRate;
        // The charged shot takes its effect type from the second skill's record, so it carries the
        // same kind of debuff as the smoke.
        toxic->effectType = SecondSkillData.effectType;
    }
    shot->SetActive(true);
    const eng::GameObject* spawn = bulletSpawnPoint.Get();
    shot->transform().SetPosition(spawn ? spawn->transform().position() : transform().position());
    const eng::Vector3 forward = Forward();
    EnemyBullet::SetRightAxis(shot->transform(), forward);
    // This velocity is what carries the shot: FlowerToxicSmoke's Update checks distance and does
    // not move it.
    if (auto* body = shot->GetComponent<eng::Rigidbody2D>()) body->SetVelocity({forward.x * kShotSpeed, forward.y * kShotSpeed});
}

void BossFlower::SecondSkill() {
    // Released once: a second release would double the heals again.
    if (isPlayedSecondSkill()) return;
    // Started on the state component and not awaited, so the smoke and the debuff below take
    // effect as the animation begins.
    if (FlowerState* st = State()) st->StartCoroutine(st->PlaySecondSkillAnim());
    if (eng::GameObject* smoke = toxicSmoke.Get()) {
        smoke->transform().SetParent(nullptr, true);
        smoke->SetActive(true);
    }
    fight = FlowerFight::Smoked;
    // Taken at the moment of release, so later damage does not lower the ceiling: released at 600
    // and beaten down to 400, the flower can heal back to 600.
    smokeHP = currentHP;
    if (CharacterDebuffController* debuffs = HeroDebuffs())
        debuffs->ActivateDebuff(SecondSkillData.effectType, secondSkillToxicDuration, RoundHalfEven(secondSkillToxicDmg),
                                kToxicInterval, secondSkillSlowDuration, secondSkillSlowRate);
    // Changes the field itself, so an amount of 20 becomes 40 for every later heal.
    healthAmount *= 2;
}

} // namespace game
