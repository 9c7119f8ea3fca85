/*
 * Plays the five fire line animations in sequence on a timer: the fixed parts wait for their own
 * length, the loops for the times passed in.
 */
#include "enemies/bosses/lizard/LizardState.h"

namespace game {

ENG_REGISTER_COMPONENT(LizardState, [](eng::Fields<LizardState>& f) {
    BossState::ReflectBossState(f);
    f("skill2Start", &LizardState::skill2Start);
    f("skill2Charge", &LizardState::skill2Charge);
    f("skill2Mid", &LizardState::skill2Mid);
    f("skill2Cast", &LizardState::skill2Cast);
    f("skill2End", &LizardState::skill2End);
});

eng::Routine LizardState::PlaySecondSkillAnim(float chargingTime, float castTime) {
    SetAnimation(skill2Start, false);
    co_await eng::WaitForSeconds(Duration(skill2Start));
    SetAnimation(skill2Charge, true);
    co_await eng::WaitForSeconds(chargingTime);
    SetAnimation(skill2Mid, false);
    co_await eng::WaitForSeconds(Duration(skill2Mid));
    SetAnimation(skill2Cast, true);
    co_await eng::WaitForSeconds(castTime);
    // This one is not awaited. With a start of 0.5, charge 1, middle 0.3 and cast 2, the routine
    // finishes after 3.8 seconds, just as the end animation begins.
    SetAnimation(skill2End, false);
}

} // namespace game
