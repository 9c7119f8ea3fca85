/*
 * Drives a ground boss through its entrance, its attack turns and its death. SetAttack runs one
 * turn: it chooses the animation, keeps the attacking state up while that animation lasts and ends
 * through StopAttack. The damage is dealt apart from it, in NormalAttack, FirstSkill and
 * SecondSkill. The slam reports its landing through LandedFx, while the fire line is a pooled
 * object that SecondSkill loads and then leaves to run by itself.
 */
#include "enemies/bosses/lizard/BossLizard.h"

#include "core/audio/AudioManager.h"
#include "enemies/bosses/HeroDebuff.h"
#include "enemies/bosses/lizard/LizardFireLine.h"
#include "enemies/bosses/lizard/LizardState.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics2D.h"
#include "gameplay/hero/PlayerStats.h"
#include "gameplay/level/GameManager.h"

namespace game {

ENG_REGISTER_COMPONENT(BossLizard, [](eng::Fields<BossLizard>& f) {
    BossBase::ReflectBoss(f);
    f("landingShakeProfile", &BossLizard::landingShakeProfile);
    f("landedFx", &BossLizard::landedFx);
    f("firstSkillBurnDmg", &BossLizard::firstSkillBurnDmg);
    f("firstSkillBurnDuration", &BossLizard::firstSkillBurnDuration);
    f("secondSkillBurnDmg", &BossLizard::secondSkillBurnDmg);
    f("secondSkillBurnDuration", &BossLizard::secondSkillBurnDuration);
    f("seconSkillChargingTime", &BossLizard::seconSkillChargingTime);
    f("seconSkillCastTime", &BossLizard::seconSkillCastTime);
    f("jumpForce", &BossLizard::jumpForce);
});

// Once detached with its world pose kept, the effect no longer follows the lizard's own activation
// or removal, which is why SetDead has to switch it off.
void BossLizard::Awake() {
    EnemyBase::Awake();
    // The ground effect stays where it is put in the world.
    if (eng::GameObject* fx = landedFx.Get()) fx->transform().SetParent(nullptr, true);
}

eng::Routine BossLizard::Intro() {
    const eng::Vector3 p = transform().position();
    const float edge = ViewPoint({1, 0, 0}, p).x;
    // With the view's right edge at x = 9 the jump runs from x = 11 to x = 4, starting and landing
    // at the lizard's present height.
    return JumpIn({edge + kJumpStartOffset, p.y, 0}, {edge - kJumpLandingOffset, p.y, 0}, "OrangeIntro");
}

eng::Routine BossLizard::SetAttack() {
    if (delayTimer > 0) co_return;
    auto* st = dynamic_cast<LizardState*>(bossState.Get());
    if (!st) co_return;
    RotateToPlayer();
    StopMoving();
    // The melee pose is the default; it stays when no skill is ready.
    st->currentAtkAnim = st->attack;
    if (SkillReady()) {
        // Stamped as the turn begins, so the skill's own animation time counts toward the time
        // since the last skill.
        lastSkillTime = static_cast<float>(eng::Time::time());
        if (currentSkill == &FirstSkillData) {
            st->currentAtkAnim = st->firstSkill;
            AudioManager::Instance().PlaySound2D("OrangeJump", 1);
            if (eng::Rigidbody2D* body = rigidbody2D.Get()) body->AddForce(jumpForce, eng::ForceMode2D::Force);
        } else if (currentSkill == &SecondSkillData) {
            st->currentAtkAnim = st->secondSkill;
        }
    }
    SetAttacking(true);
    // The fire line is played in several parts with designer-set loops, so its routine is awaited;
    // a single animation needs just its own length.
    if (st->currentAtkAnim == st->secondSkill)
        co_await st->PlaySecondSkillAnim(seconSkillChargingTime, seconSkillCastTime);
    else
        co_await eng::WaitForSeconds(st->GetAttackDuration());
    StopAttack();
}

void BossLizard::NormalAttack() {
    AudioManager::Instance().PlaySound2D("OrangeAtk", 1);
    BoxHit(attackCastSize, dmg, true);
}

void BossLizard::FirstSkill() {
    const eng::Vector3 p = transform().position();
    // The direction is zero, so the box tests the spot where the lizard stands instead of sweeping
    // away from it.
    const eng::RaycastHit2D hit = eng::Physics2D::BoxCast({p.x, p.y}, FirstSkillCastSize, 0, {0, 0}, attackCastDistance,
                                                          attackMask);
    // Started before the hit is examined, so a slam that misses the hero still shakes the ground
    // and shows its effect.
    StartCoroutine(LandedFx());
    if (!hit || !hit.collider->CompareTag("Player")) return;
    auto* hero = hit.collider->GetComponentInParent<PlayerStats>();
    HitHero(hero, FirstSkillData.dmg);
    PutDebuffOnHero(hero, FirstSkillData.effectType, firstSkillBurnDuration, DebuffDamage(firstSkillBurnDmg),
                    kBurnInterval);
}

// Takes the first result outside the lizard's own hierarchy. The point is written only on success,
// so the caller must check the result before using it.
bool BossLizard::GroundBelow(eng::Vector2& point) const {
    const eng::Vector3 p = transform().position();
    // The lizard's own body stands on the ray's origin: it is passed over.
    for (const eng::RaycastHit2D& hit : eng::Physics2D::RaycastAll({p.x, p.y}, {0, -1})) {
        if (hit.collider->transform().IsChildOf(&transform())) continue;
        point = hit.point;
        return true;
    }
    return false;
}

eng::Routine BossLizard::LandedFx() {
    AudioManager::Instance().PlaySound2D("OrangeLand", 1);
    if (GameManager* level = GameManager::Instance.Get()) level->PlayCameraShake(landingShakeProfile);
    eng::GameObject* fx = landedFx.Get();
    if (!fx) co_return;
    // Without ground below, the effect shows where it was last.
    if (eng::Vector2 ground; GroundBelow(ground)) fx->transform().SetPosition({ground.x, ground.y, 0});
    fx->SetActive(true);
    co_await eng::WaitForSeconds(kLandedFxSeconds);
    // The handle is read again because the effect may have been destroyed during the wait, which
    // would leave the earlier pointer dangling.
    if (eng::GameObject* still = landedFx.Get()) still->SetActive(false);
}

void BossLizard::SecondSkill() {
    eng::GameObject* line = TakeFromPool(kFireLineTag);
    if (!line) return;
    // The values go in before the line is activated, as activation starts its clock. Its lifetime
    // equals the cast loop's time: with a cast time of 3 it burns for 3 seconds from here.
    if (auto* fire = line->GetComponent<LizardFireLine>()) {
        fire->dmg = SecondSkillData.dmg;
        fire->Duration = seconSkillCastTime;
        fire->burnDmg = DebuffDamage(secondSkillBurnDmg);
        fire->burnDuration = secondSkillBurnDuration;
        fire->effectType = SecondSkillData.effectType;
    }
    line->SetActive(true);
    const eng::GameObject* spawn = bulletSpawnPoint.Get();
    line->transform().SetPosition(spawn ? spawn->transform().position() : transform().position());
    if (auto* body = line->GetComponent<eng::Rigidbody2D>()) body->SetVelocity({0, 0});
    EnemyBullet::SetRightAxis(line->transform(), Forward());
}

void BossLizard::SetDead() {
    AudioManager::Instance().PlaySound2D("OrangeOutro", 1);
    // The landing effect would outlive its routine, which ends with the lizard.
    if (eng::GameObject* fx = landedFx.Get()) fx->SetActive(false);
    // The removal is delayed, so the base death code below still works on a living object and the
    // corpse stays for a while.
    eng::Engine::Get().Destroy(&gameObject(), kCorpseSeconds);
    // Counted as a boss kill like every other boss: the level's "Kill the big boss" star can be earned.
    BossBase::SetDead();
}

} // namespace game
