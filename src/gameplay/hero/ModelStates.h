#pragma once
// Drives the skeletal animation of the hero model in a level: one looping body animation on track 0
// chosen by the body state that the hero body writes, and short one-shots on tracks of their own
// (shot with aim, skill, grenade, hit), each fading back to nothing by itself. It also switches the
// running dust and the take-off and landing puff.
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Engine.h"
#include "engine/core/Reflection.h"

namespace eng {
class ParticleSystem;
}

namespace game {

class ModelStates : public eng::Component {
    ENG_COMPONENT(ModelStates)
public:
    enum class BodyState { Idle = 0, RunningFwd = 1, RunningBwd = 2, Jump = 3, Dead = 4 };

    // Tracks of the model's animation state.
    static constexpr int kBodyTrack = 0;
    static constexpr int kShootTrack = 1; // shoot, or skill
    static constexpr int kAimTrack = 2;
    static constexpr int kGrenadeTrack = 3;
    static constexpr int kGetHitTrack = 5;
    // A one-shot starts fading back 0.1 s after it begins and is gone 0.5 s later.
    static constexpr float kFadeOutMix = 0.5f;
    static constexpr float kFadeOutDelay = 0.1f;

    BodyState bodyState = BodyState::Idle; // asked for by the hero body; shown at the next frame
    BodyState previousViewState = BodyState::Idle;
    eng::Handle<eng::SkeletonAnimation> skeletalAnimation;                                  // editor
    eng::AnimationRef runFwd, runBwd, idle, aim, shoot, skill, jump, grenade, getHit, dead; // editor
    eng::Handle<eng::ParticleSystem> runPS;  // editor: dust emitted by distance while running
    eng::Handle<eng::ParticleSystem> jumpPS; // editor: the take-off and landing puff

    void PlayAttackAnim();
    void PlaySkillAnim();
    void PlayGrenadeAnim();
    void PlayGetHitAnim();

    void Update() override;

private:
    void ShowBodyState(BodyState from, BodyState to);
    // Plays a one-shot on its track and queues the fade back to nothing.
    void PlayOneShot(int track, const eng::AnimationRef& animation);
    eng::AnimationState* State();
};

} // namespace game
