#pragma once
// The hero's debuff entry, which bosses and their shots reach through PlayerStats.m_DebuffController:
// each kind is one effect on its own object under the hero, switched on while it runs.
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Reflection.h"
#include "gameplay/hero/debuffs/IDebuff.h"

namespace game {

class DebuffEffect;

class CharacterDebuffController : public eng::Component, public IDebuff {
    ENG_COMPONENT(CharacterDebuffController)
public:
    std::vector<eng::Handle<DebuffEffect>> m_CharacterDebuff; // editor: one effect per kind

    void ActivateDebuff(EffectType _characterDebuff, float _debuffTime, float _debuffDmg) override;
    void ActivateDebuff(EffectType _characterDebuff, float _debuffTime, int _debuffDmg,
                        float _debuffDmgInterval) override;
    void ActivateDebuff(EffectType _characterDebuff, float _debuffTime, int _debuffDmg, float _debuffDmgInterval,
                        float _debuffTime2, float _debuffDmg2) override;
    void DeactivateBuff(EffectType _characterDebuff) override;
    // Applies a kind with fixed values, for trying the effects out.
    void TestDebuff(EffectType _type);
    // Ends every running effect, so that nothing of one outlives a death or the end of the level.
    void DeactivateAll();

private:
    // The first effect answering for the kind, switched on; null when the hero carries none for it.
    DebuffEffect* Activate(EffectType kind);
    DebuffEffect* Find(EffectType kind) const;
};

} // namespace game
