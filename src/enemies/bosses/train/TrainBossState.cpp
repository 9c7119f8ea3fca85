#include "enemies/bosses/train/TrainBossState.h"

namespace game {

ENG_REGISTER_COMPONENT(TrainBossState, [](eng::Fields<TrainBossState>& f) {
    BossState::ReflectBossState(f);
    f("skill1Start", &TrainBossState::skill1Start);
    f("skill1Loop", &TrainBossState::skill1Loop);
    f("skill1End", &TrainBossState::skill1End);
});

eng::Routine TrainBossState::PlayFirstSkillAnim() {
    SetAnimation(skill1Start, false);
    co_await eng::WaitForSeconds(Duration(skill1Start));
    SetAnimation(skill1Loop, true);
    co_await eng::WaitForSeconds(skill1Duration);
    SetAnimation(skill1End, false);
    co_await eng::WaitForSeconds(Duration(skill1End));
    SetAnimation(run, true);
}

} // namespace game
