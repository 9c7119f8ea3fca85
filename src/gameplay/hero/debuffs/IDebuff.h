#pragma once
// What bosses and their shots call to put a debuff on the hero or take it off, by kind.
#include "enemies/common/EffectType.h"

namespace game {

class IDebuff {
public:
    virtual ~IDebuff() = default;
    // A kind with a strength: a speed factor, a force, or a damage per tick.
    virtual void ActivateDebuff(EffectType _characterDebuff, float _debuffTime, float _debuffDmg) = 0;
    // Damage at intervals.
    virtual void ActivateDebuff(EffectType _characterDebuff, float _debuffTime, int _debuffDmg,
                                float _debuffDmgInterval) = 0;
    // Damage at intervals plus a slow with its own duration.
    virtual void ActivateDebuff(EffectType _characterDebuff, float _debuffTime, int _debuffDmg, float _debuffDmgInterval,
                                float _debuffTime2, float _debuffDmg2) = 0;
    virtual void DeactivateBuff(EffectType _characterDebuff) = 0;
};

} // namespace game
