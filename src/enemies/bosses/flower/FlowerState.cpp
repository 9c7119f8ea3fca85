/*
 * Plays the flower's animations and times the multi-part ones. PlayNewStableAnimation picks by
 * bodyState, while BossFlower starts the two skill routines directly. isPlayedSecondSkill links
 * them: once set, the default case no longer returns to idle.
 */
#include "enemies/bosses/flower/FlowerState.h"

namespace game {

ENG_REGISTER_COMPONENT(FlowerState, [](eng::Fields<FlowerState>& f) {
    BossState::ReflectBossState(f);
    f("active", &FlowerState::active);
    f("attack1", &FlowerState::attack1);
    f("attack2", &FlowerState::attack2);
    f("skill1Start", &FlowerState::skill1Start);
    f("skill1Charge", &FlowerState::skill1Charge);
    f("skill1End", &FlowerState::skill1End);
    f("unActiveLoop", &FlowerState::unActiveLoop);
});

void FlowerState::PlayNewStableAnimation() {
    switch (bodyState) {
    // Dead where it stands: no removal and no walk-out.
    case EnemyStates::Dead: SetAnimation(dead, false); break;
    case EnemyStates::Running: SetAnimation(run, true); break;
    case EnemyStates::Intro: StartCoroutine(Intro()); break;
    default:
        // The withered pose stays once the smoke is out.
        if (!isPlayedSecondSkill) SetAnimation(idle, true);
        break;
    }
}

eng::Routine FlowerState::Intro() {
    SetAnimation(intro, introLoop);
    co_await eng::WaitForSeconds(kActiveAfter);
    SetAnimation(active, false);
}

// Lasts the start animation, three seconds of charge and the end animation; BossFlower::SetAttack
// awaits it, so the turn stays open that long.
eng::Routine FlowerState::PlayFirstSkillAnim() {
    SetAnimation(skill1Start, false);
    co_await eng::WaitForSeconds(Duration(skill1Start));
    SetAnimation(skill1Charge, true);
    co_await eng::WaitForSeconds(kChargeSeconds);
    SetAnimation(skill1End, false);
    co_await eng::WaitForSeconds(Duration(skill1End));
}

eng::Routine FlowerState::PlaySecondSkillAnim() {
    SetAnimation(secondSkill, false);
    co_await eng::WaitForSeconds(Duration(secondSkill));
    SetAnimation(unActiveLoop, true);
    // Raised once the withered loop is playing, and not lowered again in this class.
    isPlayedSecondSkill = true;
}

} // namespace game
