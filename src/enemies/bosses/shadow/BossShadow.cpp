/*
 * Runs a two-phase boss whose attacks are all pooled projectiles. SetAttack picks the turn's
 * animation and waits it out; Attack then reads that animation to decide what to launch, and may
 * do so several times in one turn. TakeDmg chooses the phase and the skill for later turns from
 * the remaining health. The entrance keeps damage and physics off until the boss is in place.
 */
#include "enemies/bosses/shadow/BossShadow.h"

#include "core/audio/AudioManager.h"
#include "enemies/bosses/shadow/ShadowBullet.h"
#include "enemies/bosses/shadow/ShadowGateBoss.h"
#include "enemies/bosses/shadow/ShadowShockWave.h"
#include "enemies/bosses/shadow/ShadowState.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/physics/Physics2D.h"

namespace game {

ENG_REGISTER_COMPONENT(BossShadow, [](eng::Fields<BossShadow>& f) {
    BossBase::ReflectBoss(f);
    f("secondSkillAccelerateFactor", &BossShadow::secondSkillAccelerateFactor);
    f("loopTime", &BossShadow::loopTime);
    f("gateSpawnPoint", &BossShadow::gateSpawnPoint);
    f("groundMask", &BossShadow::groundMask);
    f("gate", &BossShadow::gate);
});

ShadowState* BossShadow::State() const { return dynamic_cast<ShadowState*>(bossState.Get()); }

// ---------------------------------------------------------------- entrance

eng::Routine BossShadow::Intro() {
    // TakeDmg ignores hits while this is false, so the boss cannot lose health or change phase
    // before the fight begins.
    isVulnerable = false;
    stage = BossStage::Entrance;
    SetBodyState(EnemyState::EnemyStates::Intro);
    // On the ground below the top right of the view; with no ground there it appears where it stands.
    const eng::Vector3 from = ViewPoint({kEntranceViewX, kEntranceViewY, 0}, transform().position());
    const eng::RaycastHit2D hit = eng::Physics2D::Raycast({from.x, from.y}, {0, -1}, kEntranceRay, groundMask);
    // Ground met at x = 8 puts the boss at x = 6.5, on the height of the hit.
    if (hit) transform().SetPosition({hit.point.x - kEntranceLeftOfHit, hit.point.y, 0});
    else eng::Log::Warning("Boss {}: no ground below the view's right edge; it appears where it stands", name());
    BossState* st = bossState.Get();
    if (st) st->PlayNewStableAnimation();
    // With the body out of the simulation, physics cannot push or drop the boss while it
    // materialises.
    if (eng::Rigidbody2D* body = rigidbody2D.Get()) body->SetSimulated(false);
    AudioManager::Instance().PlaySound2D("ShadowIntro", 1);

    // An intro animation of 2 seconds gives a wait of 1.9; without an animation controller the
    // wait is zero.
    co_await eng::WaitForSeconds(st ? st->Duration(st->intro) - kEntranceEarly : 0.0f);
    if (eng::Rigidbody2D* body = rigidbody2D.Get()) body->SetSimulated(true);
    SetBodyState(EnemyState::EnemyStates::Idle);
    isVulnerable = true;
    BeginFight();
    if (BossState* s = bossState.Get()) s->PlayNewStableAnimation();
}

// ---------------------------------------------------------------- frame step and turns

void BossShadow::Update() { ChaseOrAttackInSkillRange(); }

eng::Routine BossShadow::SetAttack() {
    if (delayTimer > 0) co_return;
    ShadowState* st = State();
    if (!st) co_return;
    if (BeginTurn(*st)) {
        if (currentSkill == &FirstSkillData) {
            st->currentAtkAnim = st->firstSkill;
            // Each burst starts again from zero, so its first wave is of the even kind whatever
            // the length of the last one.
            skill1Count = 0;
        } else if (currentSkill == &SecondSkillData) {
            st->currentAtkAnim = st->secondSkill;
        }
    }
    SetAttacking(true);
    if (st->currentAtkAnim == st->secondSkill) co_await st->PlaySecondSkillAnim(loopTime);
    else co_await eng::WaitForSeconds(st->GetAttackDuration());
    StopAttack();
}

// The choice follows the animation being played, not currentSkill: a hit taken during the turn can
// switch currentSkill to the other phase's skill, and the running animation must still launch its
// own projectiles.
void BossShadow::Attack() {
    const BossState* st = bossState.Get();
    if (!st) return;
    const eng::AnimationRef& anim = st->currentAtkAnim;
    if (anim == st->attack) {
        NormalAttack();
    } else if (anim == st->firstSkill) {
        FirstSkill();
    } else if (anim == st->secondSkill) {
        // The hero may have passed to the other side since the last meteor, so the boss turns
        // before each throw.
        RotateToPlayer();
        SecondSkill();
    }
}

// ---------------------------------------------------------------- waves and meteors

void BossShadow::LaunchWave(const char* tag, int damage) {
    eng::GameObject* wave = TakeFromPool(tag);
    const eng::GameObject* spawn = bulletSpawnPoint.Get();
    if (!wave || !spawn) return;
    wave->transform().SetPosition(spawn->transform().position());
    wave->transform().SetRotation(transform().rotation());
    if (auto* w = wave->GetComponent<ShadowShockWave>()) {
        w->dmg = damage;
        // Unrotated, the right axis has x = 1 and the wave goes toward -1, the left; turned half
        // round it goes toward +1. Direction and damage are set before the wave is activated.
        w->direction = -transform().right().x;
    }
    wave->SetActive(true);
}

void BossShadow::NormalAttack() {
    LaunchWave(kWaveTag, dmg);
    AudioManager::Instance().PlaySound2D("ShadowShockWave1", 1);
}

void BossShadow::ShootShockWave(int index) {
    // Indices 0, 1, 2, 3 give the first kind, the second, the first, the second, with the sound
    // changing in step.
    const bool odd = index % 2 != 0;
    AudioManager::Instance().PlaySound2D(odd ? "ShadowShockWave2" : "ShadowShockWave1", 1);
    LaunchWave(odd ? kWaveTag2 : kWaveTag, FirstSkillData.dmg);
}

void BossShadow::FirstSkill() {
    ShootShockWave(skill1Count);
    skill1Count += 1;
}

void BossShadow::SecondSkill() {
    // No hero to aim at, or the hero right on the gate point: the meteor is not thrown.
    const eng::GameObject* spawn = gateSpawnPoint.Get();
    // The aim is taken anew for each meteor, so successive throws follow a moving hero.
    const std::optional<eng::Vector3> aim = ShadowBullet::AimPoint();
    if (!spawn || !aim) return;
    if (eng::GameObject* meteor = TakeFromPool(kMeteorTag))
        ShadowBullet::Launch(*meteor, spawn->transform().position(), *aim, SecondSkillData.dmg,
                             secondSkillAccelerateFactor);
}

// ---------------------------------------------------------------- damage and death

void BossShadow::TakeDmg(int _dmg, int _knockbackForce, bool _grenade) {
    (void)_grenade;
    if (!isVulnerable) return;
    EnemyBase::TakeDmg(_dmg, _knockbackForce, false);
    // Read after the damage is applied, so the hit that crosses the threshold changes the phase at
    // once. With a threshold of 500, health of 500 is still the first phase and 499 the second.
    const bool second = currentHP < FirstPhaseThreshold();
    currentPhase = second ? BossPhase::Phase2 : BossPhase::Phase1;
    currentSkill = second ? &SecondSkillData : &FirstSkillData;
}

void BossShadow::SetDead() {
    AudioManager::Instance().PlaySound2D("ShadowOuttro", 1);
    // Its gate closes with it.
    if (ShadowGateBoss* g = gate.Get()) g->OnDestroySeft(kGateCloseSeconds);
    BossBase::SetDead();
}

} // namespace game
