/*
 * Movement debuffs that share one countdown. Electric, Stun and Scary take hold in ActivateDebuff
 * and undo exactly that in ReleaseHolds, so the two must be changed together. Push holds nothing
 * and ends within its own activation.
 */
#include "gameplay/hero/debuffs/DebuffEffectMovement.h"

#include "engine/core/Time.h"
#include "gameplay/hero/PlayerMovement.h"
#include "gameplay/hero/PlayerStats.h"

namespace game {

ENG_REGISTER_COMPONENT(DebuffElectric, [](eng::Fields<DebuffElectric>& f) { DebuffEffect::ReflectEffect(f); });
ENG_REGISTER_COMPONENT(DebuffStun, [](eng::Fields<DebuffStun>& f) { DebuffEffect::ReflectEffect(f); });
ENG_REGISTER_COMPONENT(DebuffScary, [](eng::Fields<DebuffScary>& f) { DebuffEffect::ReflectEffect(f); });
ENG_REGISTER_COMPONENT(DebuffPush, [](eng::Fields<DebuffPush>& f) { DebuffEffect::ReflectEffect(f); });

void DebuffEffectMovement::OnSetup(float _timeMax, float _debuffDmg) {
    m_TimeMax = _timeMax;
    m_DebuffDmg = _debuffDmg;
}

void DebuffEffectMovement::Update() {
    if (m_Time < m_TimeMax)
        m_Time += eng::Time::deltaTime();
    else
        DeactivateBuff();
}

void DebuffEffectMovement::EndHolding() {
    Release();
    // Named with its class on purpose: the holding kinds override DeactivateBuff to call
    // EndHolding, so a virtual call would recurse without end.
    DebuffEffect::DeactivateBuff();
}

void DebuffElectric::ActivateDebuff() {
    MarkHolding();
    if (PlayerMovement* movement = m_PlayerMovement.Get()) movement->OnDebuffStun(m_DebuffDmg, false);
}

void DebuffElectric::ReleaseHolds() {
    // A speed factor of 1 undoes the slow.
    if (PlayerMovement* movement = m_PlayerMovement.Get()) movement->OnDebuffStun(1, false);
}

void DebuffStun::ActivateDebuff() {
    MarkHolding();
    if (PlayerMovement* movement = m_PlayerMovement.Get()) movement->OnDebuffStun(m_DebuffDmg, true);
    BlockActions(true, true);
}

void DebuffStun::ReleaseHolds() {
    if (PlayerMovement* movement = m_PlayerMovement.Get()) movement->OnDebuffStun(1, false);
    BlockActions(false, true);
}

void DebuffScary::ActivateDebuff() {
    MarkHolding();
    if (PlayerMovement* movement = m_PlayerMovement.Get()) movement->OnDebuffScary(true);
    // Unlike Stun, the targeting is left alone, and the release passes the same false for it.
    BlockActions(true, false);
}

void DebuffScary::ReleaseHolds() {
    if (PlayerMovement* movement = m_PlayerMovement.Get()) movement->OnDebuffScary(false);
    BlockActions(false, false);
}

void DebuffPush::OnSetup(eng::Vector3 _sourcePos, float _debuffDmg) {
    m_SourcePos = _sourcePos;
    m_DebuffDmg = _debuffDmg;
}

// No MarkHolding, since there is nothing to give back. The object goes off at once, so the
// countdown in Update plays no part.
void DebuffPush::ActivateDebuff() {
    if (PlayerStats* stats = m_PlayerStats.Get()) stats->OnDebuffKnockBack(m_SourcePos, m_DebuffDmg);
    DeactivateBuff();
}

} // namespace game
