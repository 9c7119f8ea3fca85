#include "enemies/bosses/shadow/ShadowState.h"

namespace game {

ENG_REGISTER_COMPONENT(ShadowState, [](eng::Fields<ShadowState>& f) {
    BossState::ReflectBossState(f);
    f("skill2Start", &ShadowState::skill2Start);
    f("skill2Loop", &ShadowState::skill2Loop);
    f("skill2End", &ShadowState::skill2End);
});

void ShadowState::HandleEvent(eng::TrackEntry& track, const eng::AnimationEvent& e) {
    (void)track;
    // Matched by name, so an event of the same name from any of the skeleton's animations lands the damage.
    if (eventData && e.name() == eventData->name && !AttackAction.empty()) AttackAction.Invoke();
}

void ShadowState::PlayNewStableAnimation() {
    if (bodyState != EnemyStates::Intro) {
        BossState::PlayNewStableAnimation();
        return;
    }
    // The entrance by name, looping as the skeleton component says; no attack pose to end.
    if (auto* s = GetComponentInChildren<eng::SkeletonAnimation>(true)) s->SetAnimationName(intro.name);
}

eng::Routine ShadowState::PlaySecondSkillAnim(float loopTime) {
    SetAnimation(skill2Start, false);
    co_await eng::WaitForSeconds(Duration(skill2Start));
    SetAnimation(skill2Loop, true);
    co_await eng::WaitForSeconds(loopTime);
    SetAnimation(skill2End, false);
    co_await eng::WaitForSeconds(Duration(skill2End));
}

} // namespace game
