/*
 * Deals damage at a fixed interval until the duration is used up, then switches its own object
 * off. OnEnable clears both clocks, so each activation starts from zero.
 */
#include "gameplay/hero/debuffs/DebuffEffectDamage.h"

#include "engine/core/Time.h"

namespace game {

ENG_REGISTER_COMPONENT(DebuffBurn, [](eng::Fields<DebuffBurn>& f) {
    DebuffEffect::ReflectEffect(f);
    f("m_IntervalTimeMax", static_cast<float DebuffBurn::*>(&DebuffEffectDamage::m_IntervalTimeMax));
});

void DebuffEffectDamage::OnEnable() {
    DebuffEffect::OnEnable();
    m_IntervalTime = 0;
}

void DebuffEffectDamage::OnSetup(float _timeMax, int _debuffDmg, float _debuffDamageInterval) {
    m_TimeMax = _timeMax;
    m_DebuffDmg = _debuffDmg;
    m_IntervalTimeMax = _debuffDamageInterval;
}

void DebuffEffectDamage::Update() {
    // Tested before time is added, so the frame that reaches the duration can still hit.
    if (m_Time >= m_TimeMax) {
        DeactivateBuff();
        return;
    }
    m_Time += eng::Time::deltaTime();
    DamageTick(m_IntervalTime, m_IntervalTimeMax, m_DebuffDmg);
}

} // namespace game
