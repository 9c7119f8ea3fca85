#pragma once
// One debuff kind on the hero: a component on its own object under the hero body, switched on while
// the debuff runs. The controller finds it by m_DebuffType, sets it up and activates it.
#include "enemies/common/EffectType.h"
#include "engine/core/Engine.h"
#include "engine/core/Reflection.h"
#include "gameplay/hero/PlayerMovement.h"
#include "gameplay/hero/PlayerStats.h"

namespace game {

class DebuffEffect : public eng::Component {
public:
    eng::Handle<PlayerStats> m_PlayerStats;       // editor
    eng::Handle<PlayerMovement> m_PlayerMovement; // editor
    EffectType m_DebuffType = EffectType::None;   // editor: the kind it answers for
    float m_Time = 0;                             // seconds elapsed
    float m_TimeMax = 0;                          // duration

    void OnEnable() override;
    virtual void OnSetup(float _timeMax);
    virtual void OnSetup(float _timeMax, float _debuffDmg);
    virtual void OnSetup(eng::Vector3 _sourcePos, float _debuffDmg);
    virtual void OnSetup(float _timeMax, int _debuffDmg, float _debuffDamageInterval);
    virtual void OnSetup(float _timeMax, int _debuffDmg, float _debuffDamageInterval, float _timeMax2,
                         float _debuffDmg2);
    virtual void ActivateDebuff() {}
    // Switches the effect's own object off.
    virtual void DeactivateBuff();
    void Update() override {}
    // Also gives back whatever the effect holds, however it stops: its own end, the controller, or the
    // hero's object going away, so no block outlives the effect.
    void OnDisable() override;

protected:
    // Gives back the speed and the blocked actions this kind takes; runs once per activation.
    virtual void ReleaseHolds() {}
    // Marks that the effect now holds something of the hero, so that its end gives it back.
    void MarkHolding() { holding_ = true; }
    // Gives the holds back if the effect has any.
    void Release();
    // One damage tick of Burn and Poison when the interval time passes the interval.
    void DamageTick(float& intervalTime, float intervalMax, int dmg);
    // Blocks or frees the jump, the gun, the grenade and (with aim) the targeting.
    void BlockActions(bool block, bool aim);

private:
    bool holding_ = false;

public:

    // Registers the fields every debuff kind has, for each kind's registration.
    template <class T> static void ReflectEffect(eng::Fields<T>& f) {
        f("m_PlayerStats", static_cast<eng::Handle<PlayerStats> T::*>(&DebuffEffect::m_PlayerStats));
        f("m_PlayerMovement", static_cast<eng::Handle<PlayerMovement> T::*>(&DebuffEffect::m_PlayerMovement));
        f("m_DebuffType", static_cast<EffectType T::*>(&DebuffEffect::m_DebuffType));
    }
};

} // namespace game
