/*
 * Shared life cycle of the hero's debuffs. The set-up overloads do nothing here, so a kind
 * overrides the one whose data it needs and a call meant for another kind has no effect. A kind
 * that takes speed or actions from the hero calls MarkHolding, and Release later gives them back
 * through ReleaseHolds, whichever way the effect ends.
 */
#include "gameplay/hero/debuffs/DebuffEffect.h"

#include "engine/core/Time.h"
#include "gameplay/hero/PlayerJump.h"
#include "gameplay/hero/PlayerStats.h"
#include "gameplay/hero/weapons/Character.h"
#include "gameplay/hero/weapons/PlayerGrenade.h"
#include "gameplay/hero/weapons/TargetController.h"

namespace game {

void DebuffEffect::OnEnable() { m_Time = 0; }

void DebuffEffect::OnSetup(float _timeMax) { (void)_timeMax; }

void DebuffEffect::OnSetup(float _timeMax, float _debuffDmg) {
    (void)_timeMax;
    (void)_debuffDmg;
}

void DebuffEffect::OnSetup(eng::Vector3 _sourcePos, float _debuffDmg) {
    (void)_sourcePos;
    (void)_debuffDmg;
}

void DebuffEffect::OnSetup(float _timeMax, int _debuffDmg, float _debuffDamageInterval) {
    (void)_timeMax;
    (void)_debuffDmg;
    (void)_debuffDamageInterval;
}

void DebuffEffect::OnSetup(float _timeMax, int _debuffDmg, float _debuffDamageInterval, float _timeMax2,
                           float _debuffDmg2) {
    (void)_timeMax;
    (void)_debuffDmg;
    (void)_debuffDamageInterval;
    (void)_timeMax2;
    (void)_debuffDmg2;
}

void DebuffEffect::DeactivateBuff() { gameObject().SetActive(false); }

void DebuffEffect::OnDisable() {
    m_Time = 0;
    Release();
}

void DebuffEffect::Release() {
    // An effect that releases before switching itself off gets here again through OnDisable;
    // clearing the flag first makes the second call do nothing.
    if (!holding_) return;
    holding_ = false;
    ReleaseHolds();
}

void DebuffEffect::DamageTick(float& intervalTime, float intervalMax, int dmg) {
    intervalTime += eng::Time::deltaTime();
    // Summed frame times carry rounding: a sum that only meets the interval does not pass it.
    constexpr float kSumSlack = 1e-4f;
    // With an interval of 0.5 and frames of 0.1, the fifth frame only meets the interval, so the
    // hit lands on the sixth, at 0.6.
    if (intervalTime <= intervalMax + kSumSlack) return;
    // The overshoot is dropped, so a long frame still deals one hit.
    intervalTime = 0;
    if (PlayerStats* stats = m_PlayerStats.Get())
        stats->GetHit(transform().position(), dmg, 0, 0, false, PlayerStats::DEAD_CAUSE::Unidentified);
}

void DebuffEffect::BlockActions(bool block, bool aim) {
    PlayerStats* stats = m_PlayerStats.Get();
    if (!stats) return;
    if (PlayerJump* jump = stats->m_PlayerJump.Get()) jump->OnDebuffMovement(block);
    if (Character* gun = stats->playerAttack.Get()) gun->OnDebuffMovement(block);
    if (PlayerGrenade* grenade = stats->m_PlayerGrenade.Get()) grenade->OnDebuffMovement(block);
    if (aim)
        if (TargetController* target = stats->m_TargetController.Get()) target->OnDebuffMovement(block);
}

} // namespace game
