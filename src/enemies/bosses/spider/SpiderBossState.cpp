/*
 * Picks the looping animation for the current body state: the resting loop for a rest, the base
 * class's choice when dead or running, and idle otherwise.
 */
#include "enemies/bosses/spider/SpiderBossState.h"

namespace game {

ENG_REGISTER_COMPONENT(SpiderBossState, [](eng::Fields<SpiderBossState>& f) {
    BossState::ReflectBossState(f);
    f("resting", &SpiderBossState::resting);
});

void SpiderBossState::PlayNewStableAnimation() {
    switch (bodyState) {
    case EnemyStates::Rest: SetAnimation(resting, true); break;
    case EnemyStates::Dead:
    case EnemyStates::Running: BossState::PlayNewStableAnimation(); break;
    default: SetAnimation(idle, true); break;
    }
}

} // namespace game
