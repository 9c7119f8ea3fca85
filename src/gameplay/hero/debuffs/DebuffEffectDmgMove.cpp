/*
 * Runs a damage clock and a slow clock side by side, each against its own limit, and switches the
 * object off only when both have passed. With 3 seconds of damage and 5 of slow, the hits stop
 * after 3 and the object stays on until 5 is passed.
 */
#include "gameplay/hero/debuffs/DebuffEffectDmgMove.h"

#include "engine/core/Time.h"
#include "gameplay/hero/PlayerMovement.h"

namespace game {

ENG_REGISTER_COMPONENT(DebuffPoison, [](eng::Fields<DebuffPoison>& f) { DebuffEffect::ReflectEffect(f); });

void DebuffEffectDmgMove::OnEnable() {
    DebuffEffect::OnEnable();
    m_IntervalTimeDmg = 0;
    m_TimeMovement = 0;
}

void DebuffEffectDmgMove::OnSetup(float _timeMax, int _debuffDmg, float _debuffDamageInterval, float _timeMax2,
                                  float _debuffDmg2) {
    m_TimeMax = _timeMax;
    m_DebuffDmg = _debuffDmg;
    m_IntervalTimeDmgMax = _debuffDamageInterval;
    m_TimeMaxMovement = _timeMax2;
    m_DebuffMovement = _debuffDmg2;
}

void DebuffEffectDmgMove::DeactivateBuff() {
    // The speed is given back before the object goes off; the release in OnDisable then finds
    // nothing held.
    Release();
    DebuffEffect::DeactivateBuff();
}

void DebuffEffectDmgMove::CountTimeDamage() {
    // The clock stops just past its limit, which is what the final test in Update looks for.
    if (m_Time > m_TimeMax) return;
    m_Time += eng::Time::deltaTime();
    DamageTick(m_IntervalTimeDmg, m_IntervalTimeDmgMax, m_DebuffDmg);
}

void DebuffEffectDmgMove::CountTimeMovement() {
    // The frame that passes the limit only adds time here; Update restores the speed in that same
    // frame.
    if (m_TimeMovement <= m_TimeMaxMovement)
        m_TimeMovement += eng::Time::deltaTime();
    else
        DeactivateBuffMovement();
}

void DebuffEffectDmgMove::Update() {
    CountTimeDamage();
    CountTimeMovement();
    // Once the slow has run out the speed stays restored until the damage ends too.
    if (m_TimeMovement > m_TimeMaxMovement) DeactivateBuffMovement();
    if (m_Time > m_TimeMax && m_TimeMovement > m_TimeMaxMovement) DeactivateBuff();
}

void DebuffPoison::ActivateDebuff() {
    MarkHolding();
    if (PlayerMovement* movement = m_PlayerMovement.Get()) movement->OnDebuffStun(m_DebuffMovement, false);
}

void DebuffPoison::DeactivateBuffMovement() {
    if (PlayerMovement* movement = m_PlayerMovement.Get()) movement->OnDebuffStun(1, false);
}

} // namespace game
