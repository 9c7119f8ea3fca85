#pragma once
// The animation controller of an enemy or boss: the body animation on track 0 chosen by the state the
// enemy asks for, the attack (track 1, with its aim on track 2) and the get-hit flinch (track 5) as
// one-shots fading back by themselves, the aim bone following the hero, and the attack's damage landing
// at the named event of the attack animation.
#include <functional>
#include <string>
#include <vector>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Engine.h"
#include "engine/core/Reflection.h"

namespace game {

class EnemyBase;

class EnemyState : public eng::Component {
    ENG_COMPONENT(EnemyState)
public:
    enum class EnemyStates { Intro = 0, Idle = 1, Running = 2, Jump = 3, Dead = 4, Rest = 5 };

    static constexpr int kBodyTrack = 0;
    static constexpr int kAttackTrack = 1;
    static constexpr int kAimTrack = 2;
    static constexpr int kGetHitTrack = 5;
    // A one-shot fades back to nothing over this mix; the aim and flinch start fading a little later.
    static constexpr float kFadeOutMix = 0.5f;
    static constexpr float kFadeOutDelay = 0.1f;
    // A dead figure tips over backwards about its feet (degrees; it faces -x at rest).
    static constexpr float kFallAngle = -90.0f;

    // Callbacks without arguments, each kept under the key of whoever added it.
    class Action {
    public:
        void Add(const void* key, std::function<void()> fn) { calls_.push_back({key, std::move(fn)}); }
        void Remove(const void* key);
        bool empty() const { return calls_.empty(); }
        void Invoke() const;

    private:
        struct Call {
            const void* key;
            std::function<void()> fn;
        };
        std::vector<Call> calls_;
    };

    EnemyStates bodyState = EnemyStates::Intro;
    EnemyStates previousViewState = EnemyStates::Intro;
    eng::Handle<eng::SkeletonAnimation> skeletalAnimation; // editor
    std::string dealDmgEvent;                              // editor: the event at which an attack's damage lands
    const eng::EventData* eventData = nullptr;             // that event's definition in the skeleton data
    eng::AnimationRef run, idle, attack, specialAttack, aim, dead, getHit; // editor; aim and specialAttack optional
    bool attacking = false;
    Action AttackAction; // the owner's Attack, run at the damage event
    eng::Handle<EnemyBase> enemyBase;
    std::string boneName; // editor: the aim bone

    virtual void HandleEvent(eng::TrackEntry& track, const eng::AnimationEvent& e);
    virtual void PlayNewStableAnimation();
    virtual void PlayAttackAnim();
    virtual float GetAttackDuration();
    void PlayGetHitAnim();
    void StopAttackAnim();

    // The aim bone, or nullptr when the skeleton has none by that name.
    eng::Bone* bone() const;

    void Start() override;
    void Update() override;
    void OnDestroy() override;

    // The editor fields, for the registration of this type and of the controllers derived from it.
    template <class T> static void ReflectState(eng::Fields<T>& f);

protected:
    eng::AnimationState* State() const;
    // Plays a one-shot on its track and queues the fade back to nothing.
    eng::TrackEntryPtr PlayOneShot(int track, const eng::AnimationRef& animation, float fadeDelay);
    // Moves the aim bone to a world point, in the skeleton's own space.
    void AimBoneAt(eng::Vector3 world);

private:
    eng::SkeletonAnimation* Skeleton() const;
    // While the dead animation plays, lays the figure down by its root bone, in step with the animation
    // (the skeleton's animations pose no bones of their own), and keeps it lying once it has ended.
    void LieDown();

    int eventListener_ = 0;
    int boneIndex_ = -1;
};

template <class T> void EnemyState::ReflectState(eng::Fields<T>& f) {
    auto field = [&f]<class M>(const char* name, M EnemyState::*member) { f(name, static_cast<M T::*>(member)); };
    field("skeletalAnimation", &EnemyState::skeletalAnimation);
    field("dealDmgEvent", &EnemyState::dealDmgEvent);
    field("run", &EnemyState::run);
    field("idle", &EnemyState::idle);
    field("attack", &EnemyState::attack);
    field("specialAttack", &EnemyState::specialAttack);
    field("aim", &EnemyState::aim);
    field("dead", &EnemyState::dead);
    field("getHit", &EnemyState::getHit);
    field("boneName", &EnemyState::boneName);
}

} // namespace game
