#pragma once
// Damage at intervals for a while (burning), and the burn kind itself.
#include "gameplay/hero/debuffs/DebuffEffect.h"

namespace game {

class DebuffEffectDamage : public DebuffEffect {
public:
    int m_DebuffDmg = 0;
    float m_IntervalTimeMax = 0.5f; // editor
    float m_IntervalTime = 0;

    using DebuffEffect::OnSetup;
    void OnEnable() override;
    void OnSetup(float _timeMax, int _debuffDmg, float _debuffDamageInterval) override;
    void Update() override;
};

class DebuffBurn : public DebuffEffectDamage {
    ENG_COMPONENT(DebuffBurn)
};

} // namespace game
