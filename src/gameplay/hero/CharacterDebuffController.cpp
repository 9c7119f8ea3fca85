/*
 * Routes each debuff request by kind to one effect object: Activate finds it and switches it on,
 * OnSetup hands over the values, and the effect's own ActivateDebuff starts it. The active flag of
 * that object is the only record kept here of whether a debuff runs, and ending one relies on it.
 * A kind without an effect is silently ignored.
 */
#include "gameplay/hero/CharacterDebuffController.h"

#include "gameplay/hero/debuffs/DebuffEffect.h"

namespace game {

ENG_REGISTER_COMPONENT(CharacterDebuffController, [](eng::Fields<CharacterDebuffController>& f) {
    f("m_CharacterDebuff", &CharacterDebuffController::m_CharacterDebuff);
});

DebuffEffect* CharacterDebuffController::Find(EffectType kind) const {
    // Empty handles are skipped. If two effects had the same kind, only the first in the list
    // would ever be found here, while DeactivateAll walks the whole list.
    for (const eng::Handle<DebuffEffect>& handle : m_CharacterDebuff)
        if (DebuffEffect* effect = handle.Get(); effect && effect->m_DebuffType == kind) return effect;
    return nullptr;
}

DebuffEffect* CharacterDebuffController::Activate(EffectType kind) {
    DebuffEffect* effect = Find(kind);
    if (!effect) return nullptr;
    // Switching the object on starts the effect's timers at 0; a running effect keeps its elapsed time.
    if (!effect->gameObject().activeSelf()) effect->gameObject().SetActive(true);
    return effect;
}

void CharacterDebuffController::ActivateDebuff(EffectType _characterDebuff, float _debuffTime, float _debuffDmg) {
    if (DebuffEffect* effect = Activate(_characterDebuff)) {
        // Setup comes after the object is on and before the effect starts, so the start sees the
        // new values. Applying a kind that is already running goes through the same two calls.
        effect->OnSetup(_debuffTime, _debuffDmg);
        effect->ActivateDebuff();
    }
}

void CharacterDebuffController::ActivateDebuff(EffectType _characterDebuff, float _debuffTime, int _debuffDmg,
                                               float _debuffDmgInterval) {
    if (DebuffEffect* effect = Activate(_characterDebuff)) {
        effect->OnSetup(_debuffTime, _debuffDmg, _debuffDmgInterval);
        effect->ActivateDebuff();
    }
}

void CharacterDebuffController::ActivateDebuff(EffectType _characterDebuff, float _debuffTime, int _debuffDmg,
                                               float _debuffDmgInterval, float _debuffTime2, float _debuffDmg2) {
    if (DebuffEffect* effect = Activate(_characterDebuff)) {
        effect->OnSetup(_debuffTime, _debuffDmg, _debuffDmgInterval, _debuffTime2, _debuffDmg2);
        effect->ActivateDebuff();
    }
}

void CharacterDebuffController::DeactivateBuff(EffectType _characterDebuff) {
    DebuffEffect* effect = Find(_characterDebuff);
    // An effect whose object is off is not running, so there is nothing to end.
    if (effect && effect->gameObject().activeSelf()) effect->DeactivateBuff();
}

void CharacterDebuffController::DeactivateAll() {
    for (const eng::Handle<DebuffEffect>& handle : m_CharacterDebuff)
        if (DebuffEffect* effect = handle.Get(); effect && effect->gameObject().activeSelf()) effect->DeactivateBuff();
}

void CharacterDebuffController::TestDebuff(EffectType _type) {
    // The number of arguments picks the overload: three for Stun reach the form with time and
    // damage, four for Burn add an interval, and six for Poison add a second time and damage.
    // Kinds without a case do nothing.
    switch (_type) {
    case EffectType::Burn: ActivateDebuff(_type, 4.0f, 5, 0.5f); break;
    case EffectType::Stun: ActivateDebuff(_type, 5.0f, 0.0f); break;
    case EffectType::Poison: ActivateDebuff(_type, 5.0f, 5, 0.5f, 15.0f, 0.5f); break;
    case EffectType::Electric: ActivateDebuff(_type, 5.0f, 0.5f); break;
    case EffectType::Scary: ActivateDebuff(_type, 80.0f, 0.0f); break;
    case EffectType::Push: ActivateDebuff(_type, 5.0f, 0.0f); break;
    default: break;
    }
}

} // namespace game
