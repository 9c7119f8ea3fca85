#pragma once
// The animation controller of a boss: the entrance animation, the skill animations that take the place of
// the attack, the attack chosen for the running turn, and at death the dead animation followed by the
// removal of the body or its walk out of the view to the right. It sits on the boss's own object and
// outlives the boss component, which goes at the moment of death.
#include "enemies/common/EnemyState.h"
#include "engine/core/Routine.h"

namespace game {

class BossState : public EnemyState {
    ENG_COMPONENT(BossState)
public:
    // The walk-out, in units per second of game time, and where it ends: this far right of the view.
    static constexpr float kWalkOutSpeed = 10;
    static constexpr float kWalkOutPastEdge = 2;
    // A walk-out that the view keeps running away from ends after this long all the same.
    static constexpr float kWalkOutLimit = 10;

    eng::AnimationRef intro, firstSkill, secondSkill, thirdSkill, fourthSkill; // editor
    eng::AnimationRef moveOuttro;                                              // editor, optional: the walk-out
    eng::AnimationRef currentAtkAnim;                                          // the attack chosen for the running turn
    bool introLoop = false;

    void PlayNewStableAnimation() override;
    void PlayAttackAnim() override;
    float GetAttackDuration() override;
    // The dead animation, then the removal or the walk-out.
    virtual eng::Routine SetDeadAnimation();

    void SetAnimation(const eng::AnimationRef& anim, bool isLoop);
    void SetSpeed(float speed);
    float GetFirstSkillDuration() const { return Duration(firstSkill); }
    float GetSecondSkillDuration() const { return Duration(secondSkill); }
    float GetThirdSkillDuration() const { return Duration(thirdSkill); }
    float GetFourthSkillDuration() const { return Duration(fourthSkill); }
    float Duration(const eng::AnimationRef& anim) const;

    void OnEnable() override;

    template <class T> static void ReflectBossState(eng::Fields<T>& f);

protected:
    // The blend from the attack pose back to the body animation.
    virtual float AttackMixOut() const { return kFadeOutMix; }

private:
    bool deadRoutineStarted_ = false;
};

template <class T> void BossState::ReflectBossState(eng::Fields<T>& f) {
    EnemyState::ReflectState(f);
    auto field = [&f]<class M>(const char* name, M BossState::*member) { f(name, static_cast<M T::*>(member)); };
    field("intro", &BossState::intro);
    field("firstSkill", &BossState::firstSkill);
    field("secondSkill", &BossState::secondSkill);
    field("thirdSkill", &BossState::thirdSkill);
    field("fourthSkill", &BossState::fourthSkill);
    field("moveOuttro", &BossState::moveOuttro);
}

} // namespace game
