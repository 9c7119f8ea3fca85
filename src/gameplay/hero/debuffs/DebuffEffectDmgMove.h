#pragma once
// Damage at intervals plus a slow, each with its own duration (poison), and the poison kind itself.
#include "gameplay/hero/debuffs/DebuffEffect.h"

namespace game {

class DebuffEffectDmgMove : public DebuffEffect {
public:
    int m_DebuffDmg = 0;
    float m_IntervalTimeDmgMax = 0.5f;
    float m_IntervalTimeDmg = 0;
    float m_TimeMovement = 0;
    float m_TimeMaxMovement = 0;
    float m_DebuffMovement = 1; // speed factor while slowed

    using DebuffEffect::OnSetup;
    void OnEnable() override;
    void OnSetup(float _timeMax, int _debuffDmg, float _debuffDamageInterval, float _timeMax2,
                 float _debuffDmg2) override;
    void DeactivateBuff() override;
    void Update() override;
    virtual void DeactivateBuffMovement() {}

    void CountTimeDamage();
    void CountTimeMovement();

protected:
    void ReleaseHolds() override { DeactivateBuffMovement(); }
};

class DebuffPoison : public DebuffEffectDmgMove {
    ENG_COMPONENT(DebuffPoison)
public:
    void ActivateDebuff() override;
    void DeactivateBuffMovement() override;
};

} // namespace game
