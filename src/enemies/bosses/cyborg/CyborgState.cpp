/*
 * Chooses the body's animation from bodyState. The entrance runs as a routine, PlayIntro, because
 * it plays two animations in turn.
 */
#include "enemies/bosses/cyborg/CyborgState.h"

namespace game {

ENG_REGISTER_COMPONENT(CyborgState, [](eng::Fields<CyborgState>& f) {
    BossState::ReflectBossState(f);
    f("active", &CyborgState::active);
});

void CyborgState::PlayNewStableAnimation() {
    switch (bodyState) {
    case EnemyStates::Dead: SetAnimation(dead, false); break;
    case EnemyStates::Running: SetAnimation(run, true); break;
    case EnemyStates::Intro: StartCoroutine(PlayIntro()); break;
    default: SetAnimation(idle, true); break;
    }
}

eng::Routine CyborgState::PlayIntro() {
    SetAnimation(intro, introLoop);
    // The wait is a fixed second, whatever the intro's own length, so a looping intro is cut here.
    co_await eng::WaitForSeconds(kActiveDelay);
    SetAnimation(active, false);
}

} // namespace game
