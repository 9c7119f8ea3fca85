#pragma once
// Tweens: values moved over time with an ease, loops, callbacks, ids and targets.
//
//   eng::Tween::Move(platform.transform(), pin2, 3).SetEase(eng::Ease::Linear).SetLoops(-1, eng::LoopType::Yoyo);
//   eng::Tween::To([&] { return rect.y; }, [&](float y) { rect.y = y; }, 2.0f, 1).SetTarget(this);
//   auto seq = eng::Tween::NewSequence(); seq.Append(a).AppendCallback(fn).AppendInterval(1); seq.SetLoops(-1);
//   co_await tween.WaitForCompletion();
//
// A Tween is a cheap handle; an empty or finished handle ignores every call. Tweens start moving in the
// frame's tween pass (a tween made before it moves in the same frame); start values are read when the
// delay ends. A tween whose target is destroyed ends quietly, without callbacks.
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/tween/TweenCore.h"

namespace eng {

class Sequence;

// Rotation tweens: the shortest way to the end angles, or the whole way (every full turn played).
enum class RotateMode { Shortest = 0, FullTurns = 1 };
// Data: "Shortest" or "FullTurns" (or a number).
template <> struct FieldCodec<RotateMode> {
    static bool Read(const Json& j, RotateMode& v, LoadContext&, std::string& e);
};

class Tween {
public:
    Tween() = default;
    explicit Tween(std::shared_ptr<detail::TweenCore> core) : core_(std::move(core)) {}

    // ---- plain values through a getter and a setter (float, int, Vector2, Vector3, Color, Rect)
    template <class Getter, class Setter, class T = std::decay_t<std::invoke_result_t<Getter&>>>
    static Tween To(Getter getter, Setter setter, std::type_identity_t<T> end, float duration) {
        auto core = std::make_shared<detail::ValueCore<T>>();
        core->getter = std::move(getter);
        core->setter = std::move(setter);
        core->endSpec = end;
        return Register(std::move(core), duration);
    }
    // The alpha of a colour reached through a getter and a setter.
    static Tween ToAlpha(std::function<Color()> getter, std::function<void(Color)> setter, float endAlpha,
                         float duration);
    // A value from `from` to `to`, handed to `onValue` at every step.
    static Tween Float(float from, float to, float duration, std::function<void(float)> onValue);
    static Tween Int(int from, int to, float duration, std::function<void(int)> onValue);
    // Calls `call` after `delay` seconds; by default on unscaled time, so it runs while the game is paused.
    static Tween DelayedCall(float delay, std::function<void()> call, bool ignoreTimeScale = true);
    // Punch and shake of any vector value; both come back to the value they started from.
    static Tween Punch(std::function<Vector3()> getter, std::function<void(Vector3)> setter, Vector3 punch,
                       float duration, int vibrato = 10, float elasticity = 1);
    static Tween Shake(std::function<Vector3()> getter, std::function<void(Vector3)> setter, float duration,
                       Vector3 strength, int vibrato = 10, float randomness = 90, bool fadeOut = true,
                       ShakeRandomness mode = ShakeRandomness::Full);
    static Sequence NewSequence();

    // ---- transforms (the target is the transform's object)
    static Tween Move(Transform& t, Vector3 end, float duration);
    static Tween MoveX(Transform& t, float end, float duration);
    static Tween MoveY(Transform& t, float end, float duration);
    static Tween MoveZ(Transform& t, float end, float duration);
    static Tween LocalMove(Transform& t, Vector3 end, float duration);
    static Tween LocalMoveX(Transform& t, float end, float duration);
    static Tween LocalMoveY(Transform& t, float end, float duration);
    static Tween LocalMoveZ(Transform& t, float end, float duration);
    // Moves by `by` adding only its own change each step, so several such moves add up.
    static Tween BlendableMoveBy(Transform& t, Vector3 by, float duration);
    // Euler angles in degrees.
    static Tween Rotate(Transform& t, Vector3 endEuler, float duration, RotateMode mode = RotateMode::Shortest);
    static Tween LocalRotate(Transform& t, Vector3 endEuler, float duration, RotateMode mode = RotateMode::Shortest);
    static Tween Scale(Transform& t, Vector3 end, float duration);
    static Tween Scale(Transform& t, float end, float duration);
    static Tween ScaleX(Transform& t, float end, float duration);
    static Tween ScaleY(Transform& t, float end, float duration);
    static Tween ScaleZ(Transform& t, float end, float duration);
    static Tween PunchPosition(Transform& t, Vector3 punch, float duration, int vibrato = 10, float elasticity = 1);
    static Tween PunchRotation(Transform& t, Vector3 punch, float duration, int vibrato = 10, float elasticity = 1);
    static Tween PunchScale(Transform& t, Vector3 punch, float duration, int vibrato = 10, float elasticity = 1);
    static Tween ShakePosition(Transform& t, float duration, Vector3 strength, int vibrato = 10, float randomness = 90,
                               bool fadeOut = true, ShakeRandomness mode = ShakeRandomness::Full);
    static Tween ShakeRotation(Transform& t, float duration, Vector3 strength, int vibrato = 10, float randomness = 90,
                               bool fadeOut = true, ShakeRandomness mode = ShakeRandomness::Full);
    static Tween ShakeScale(Transform& t, float duration, Vector3 strength, int vibrato = 10, float randomness = 90,
                            bool fadeOut = true, ShakeRandomness mode = ShakeRandomness::Full);

    // ---- settings (chainable; set them before the tween starts)
    Tween& SetDelay(float seconds);
    // `overshoot`: back overshoot, elastic amplitude or number of flashes; `period`: elastic period.
    Tween& SetEase(Ease ease, float overshoot = kDefaultOvershoot, float period = 0);
    Tween& SetEase(const AnimationCurve& curve);
    // loops: the number of rounds, -1 for endless.
    Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
    // The end value is added to the start value.
    Tween& SetRelative(bool relative = true);
    // Plays from the given end value (or current + it) back to the current value; the start shows at once.
    Tween& From(bool relative = false);
    Tween& SetId(std::string id);
    // Ties the tween to an object: it ends quietly when the object is destroyed.
    Tween& SetTarget(const Object* target);
    Tween& SetUpdate(TweenUpdate when, TweenClock clock = TweenClock::Game);
    Tween& SetUpdate(bool ignoreTimeScale);
    // Whether a finished tween is removed (default) or kept for restarts.
    Tween& SetAutoKill(bool autoKill);
    Tween& OnStart(std::function<void()> fn);
    Tween& OnPlay(std::function<void()> fn);
    Tween& OnPause(std::function<void()> fn);
    Tween& OnUpdate(std::function<void()> fn);
    Tween& OnStepComplete(std::function<void()> fn);
    Tween& OnComplete(std::function<void()> fn);
    Tween& OnKill(std::function<void()> fn);

    // ---- control
    // Ends the tween; with `complete` it first jumps to its end (running the completion callback).
    void Kill(bool complete = false);
    void Complete();
    // Back to the start and playing; with `includeDelay` the delay is waited again.
    void Restart(bool includeDelay = true);
    // Back to the start, paused.
    void Rewind();
    void Pause();
    void Play();
    void TogglePause();
    // Jumps to a time (seconds since the delay, all loops).
    void Goto(float position, bool andPlay = false);

    // ---- state
    bool IsActive() const { return core_ && !core_->killed; }
    explicit operator bool() const { return IsActive(); }
    bool IsPlaying() const { return IsActive() && core_->playing; }
    bool IsComplete() const { return core_ && core_->complete; }
    float Duration(bool includeLoops = true) const;
    float Elapsed(bool includeLoops = true) const;
    int CompletedLoops() const { return core_ ? core_->completedLoops : 0; }
    const std::string& id() const;
    bool operator==(const Tween& o) const { return core_ == o.core_; }

    // Awaited in a routine or task: resumes once the tween has completed or was killed.
    WaitUntil WaitForCompletion() const;

    // ---- control by id or by target; each returns the number of tweens it reached
    static int KillById(const std::string& id, bool complete = false);
    static int KillTarget(const Object* target, bool complete = false);
    static int KillTarget(const Transform& target, bool complete = false);
    static int KillAll(bool complete = false);
    static int CompleteById(const std::string& id);
    static int CompleteTarget(const Object* target);
    static int CompleteTarget(const Transform& target) { return CompleteTarget(&target.gameObject()); }
    static int RestartById(const std::string& id, bool includeDelay = true);
    static int RestartTarget(const Object* target, bool includeDelay = true);
    static int RestartTarget(const Transform& target, bool includeDelay = true) {
        return RestartTarget(&target.gameObject(), includeDelay);
    }
    static int RewindById(const std::string& id);
    static int RewindTarget(const Object* target);
    static int RewindTarget(const Transform& target) { return RewindTarget(&target.gameObject()); }
    static int PauseById(const std::string& id);
    static int PauseTarget(const Object* target);
    static int PauseTarget(const Transform& target) { return PauseTarget(&target.gameObject()); }
    static int PlayById(const std::string& id);
    static int PlayTarget(const Object* target);
    static int PlayTarget(const Transform& target) { return PlayTarget(&target.gameObject()); }
    static bool IsTweeningId(const std::string& id);
    static bool IsTweeningTarget(const Object* target);
    static bool IsTweeningTarget(const Transform& target) { return IsTweeningTarget(&target.gameObject()); }
    // Live top-level tweens.
    static int ActiveCount();

    // For modules adding their own shortcuts: makes a tween of a prepared core and hands it to the manager.
    static Tween Register(std::shared_ptr<detail::TweenCore> core, float duration);
    const std::shared_ptr<detail::TweenCore>& core() const { return core_; }

protected:
    std::shared_ptr<detail::TweenCore> core_;
};

// Tweens and callbacks on one timeline, played as one tween. Set a tween up (delay, loops, ease) before adding
// it: its delay becomes its place on the timeline, and from then on only the sequence moves it.
class Sequence : public Tween {
public:
    Sequence() = default;
    explicit Sequence(std::shared_ptr<detail::SequenceCore> core);

    // After everything placed so far.
    Sequence& Append(const Tween& tween);
    // At the same time as the last appended piece.
    Sequence& Join(const Tween& tween);
    // At a time of the sequence.
    Sequence& Insert(float at, const Tween& tween);
    // Before everything placed so far (which moves later).
    Sequence& Prepend(const Tween& tween);
    Sequence& AppendInterval(float seconds);
    Sequence& PrependInterval(float seconds);
    Sequence& AppendCallback(std::function<void()> callback);
    Sequence& InsertCallback(float at, std::function<void()> callback);

private:
    detail::SequenceCore* seq() const { return static_cast<detail::SequenceCore*>(core_.get()); }
};

} // namespace eng
