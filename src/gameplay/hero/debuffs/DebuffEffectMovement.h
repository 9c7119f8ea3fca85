#pragma once
// A timed effect on the hero's movement, and its kinds: Electric (a slow), Stun (every action
// blocked), Scary (the hero runs back and forth by itself) and Push (a one-off shove).
#include "gameplay/hero/debuffs/DebuffEffect.h"

namespace game {

class DebuffEffectMovement : public DebuffEffect {
public:
    float m_DebuffDmg = 0; // a speed factor or a force

    using DebuffEffect::OnSetup;
    void OnSetup(float _timeMax, float _debuffDmg) override;
    void Update() override;

protected:
    // Gives the holds back, then switches the object off.
    void EndHolding();
};

class DebuffElectric : public DebuffEffectMovement {
    ENG_COMPONENT(DebuffElectric)
public:
    void ActivateDebuff() override;
    void DeactivateBuff() override { EndHolding(); }

protected:
    void ReleaseHolds() override;
};

class DebuffStun : public DebuffEffectMovement {
    ENG_COMPONENT(DebuffStun)
public:
    void ActivateDebuff() override;
    void DeactivateBuff() override { EndHolding(); }

protected:
    void ReleaseHolds() override;
};

class DebuffScary : public DebuffEffectMovement {
    ENG_COMPONENT(DebuffScary)
public:
    void ActivateDebuff() override;
    void DeactivateBuff() override { EndHolding(); }

protected:
    void ReleaseHolds() override;
};

class DebuffPush : public DebuffEffectMovement {
    ENG_COMPONENT(DebuffPush)
public:
    eng::Vector3 m_SourcePos;

    using DebuffEffectMovement::OnSetup;
    void OnSetup(eng::Vector3 _sourcePos, float _debuffDmg) override;
    void ActivateDebuff() override;
};

} // namespace game
