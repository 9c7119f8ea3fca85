/*
 * Creates tweens, configures and controls them through handles, and arranges them in sequences.
 * Each factory fills a core with accessors or a path; Register then fixes its duration and ease,
 * adds it to the TweenManager and returns a Tween handle on that same core. Settings and controls
 * act on the core and do nothing on an empty handle. The static calls instead search the manager's
 * tweens by id or target. A sequence is itself a core that places other cores in time, and once a
 * tween has a parent its own handle can no longer play, pause or kill it.
 */
#include "engine/tween/Tween.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/Log.h"
#include "engine/tween/TweenManager.h"

namespace eng {

namespace {

// Brings an angle difference into -180 to 180. fmod keeps the sign and leaves less than one turn,
// so a single correction is enough: 270 becomes -90, -190 becomes 170, and 725 becomes 5. Exactly
// 180 or -180 stays as it is.
float WrapDelta(float degrees) {
    float d = std::fmod(degrees, 360.0f);
    if (d > 180.0f) d -= 360.0f;
    if (d < -180.0f) d += 360.0f;
    return d;
}

// Euler angles read when the rotation starts; the shortest mode turns each axis by at most half a turn.
class RotationCore : public detail::ValueCore<Vector3> {
public:
    RotateMode mode = RotateMode::Shortest;

protected:
    void Startup() override {
        // The base runs first because the wrapping below works on startValue and endValue.
        ValueCore<Vector3>::Startup();
        // The end is rewritten as the start plus the wrapped difference, so it may leave the 0 to
        // 360 range. From 350 to 10 the difference is -340, which wraps to 20, and the end becomes
        // 370: the axis turns 20 degrees forward, not 340 back. Other modes keep the end as given,
        // whole turns included.
        if (mode == RotateMode::Shortest) {
            endValue = {startValue.x + WrapDelta(endValue.x - startValue.x),
                        startValue.y + WrapDelta(endValue.y - startValue.y),
                        startValue.z + WrapDelta(endValue.z - startValue.z)};
        }
    }
};

// Adds only its own change each step, so moves made by others are kept.
class BlendableMoveCore : public detail::TweenCore {
public:
    Transform* transform = nullptr;
    Vector3 by{};

protected:
    // A new start has contributed nothing yet; a leftover value would be subtracted from the first
    // step.
    void Startup() override { applied_ = {}; }
    void Render(double, double now, bool, int) override {
        // A zero duration would divide by zero, so it counts as fully played and the whole offset
        // is applied at once.
        float f = duration > 0 ? static_cast<float>(now / duration) : 1.0f;
        Vector3 v = by * f;
        // Only the difference from the previous step is added. With by.x = 10, a step at a quarter
        // adds 2.5, and the next one at half adds 5 - 2.5 = 2.5 to wherever the transform is by
        // then. Moving backwards in time gives a negative difference and takes the offset back.
        transform->SetPosition(transform->position() + (v - applied_));
        applied_ = v;
    }

private:
    // The part of the offset already added to the transform; it must change together with each
    // SetPosition above.
    Vector3 applied_{};
};

// Transform tweens are keyed by the game object, not by the transform, which is why KillTarget on
// a Transform looks up its game object first.
Tween TargetOn(Tween t, Transform& tr) {
    t.SetTarget(&tr.gameObject());
    return t;
}

template <class T, class G, class S> Tween MakeValue(Transform& tr, G getter, S setter, T end, float duration) {
    return TargetOn(Tween::To(std::move(getter), std::move(setter), end, duration), tr);
}

// Fills a RotationCore by hand instead of going through Tween::To, since the wrapping has to
// happen in its own Startup. The local flag picks which pair of Euler accessors is used for both
// reading and writing; mixing them would start from one space and write in the other.
Tween MakeRotation(Transform& tr, Vector3 end, float duration, RotateMode mode, bool local) {
    auto core = std::make_shared<RotationCore>();
    Transform* t = &tr;
    core->mode = mode;
    if (local) {
        core->getter = [t] { return t->localEulerAngles(); };
        core->setter = [t](Vector3 v) { t->SetLocalEulerAngles(v); };
    } else {
        core->getter = [t] { return t->eulerAngles(); };
        core->setter = [t](Vector3 v) { t->SetEulerAngles(v); };
    }
    core->endSpec = end;
    return TargetOn(Tween::Register(std::move(core), duration), tr);
}

// These accessor pairs work on local values and are shared by the plain, punch and shake tweens
// below.
std::function<Vector3()> PositionGetter(Transform* t) {
    return [t] { return t->localPosition(); };
}
std::function<void(Vector3)> PositionSetter(Transform* t) {
    return [t](Vector3 v) { t->SetLocalPosition(v); };
}
std::function<Vector3()> EulerGetter(Transform* t) {
    return [t] { return t->localEulerAngles(); };
}
std::function<void(Vector3)> EulerSetter(Transform* t) {
    return [t](Vector3 v) { t->SetLocalEulerAngles(v); };
}
std::function<Vector3()> ScaleGetter(Transform* t) {
    return [t] { return t->localScale(); };
}
std::function<void(Vector3)> ScaleSetter(Transform* t) {
    return [t](Vector3 v) { t->SetLocalScale(v); };
}

// Runs act on the matching tweens and returns how many it was called for, including those where it
// had nothing to change. Without a manager there are no tweens, and Find is used so that a mere
// query does not go through Get.
int ControlAll(const std::function<bool(const detail::TweenCore&)>& match,
               const std::function<void(detail::TweenCore&)>& act) {
    TweenManager* m = TweenManager::Find();
    if (!m) return 0;
    // Collect first: acting can run callbacks that make or end other tweens.
    std::vector<detail::TweenCore*> hits;
    m->ForEach([&](detail::TweenCore& t) {
        if (match(t)) hits.push_back(&t);
    });
    int n = 0;
    for (detail::TweenCore* t : hits) {
        // An earlier act in this loop may have killed this one through a callback; it is then
        // neither touched nor counted.
        if (t->killed) continue;
        act(*t);
        ++n;
    }
    return n;
}

// The id is copied into the lambda, so the match does not depend on the caller's string.
auto ById(const std::string& id) {
    return [id](const detail::TweenCore& t) { return t.id == id; };
}
// A null target matches nothing; without that test it would match every tween that has no target.
auto ByTarget(const Object* target) {
    return [target](const detail::TweenCore& t) { return target && t.targetKey == target; };
}

} // namespace

// Takes the two names or the integers 0 and 1. The range is checked before the cast, so 2 is
// refused rather than turned into an undefined mode. On failure v keeps its value and e holds the
// message.
bool FieldCodec<RotateMode>::Read(const Json& j, RotateMode& v, LoadContext&, std::string& e) {
    if (j.is_string() && (j.get<std::string>() == "Shortest" || j.get<std::string>() == "FullTurns")) {
        v = j.get<std::string>() == "Shortest" ? RotateMode::Shortest : RotateMode::FullTurns;
        return true;
    }
    if (j.is_number_integer() && (j.get<int>() == 0 || j.get<int>() == 1)) {
        v = static_cast<RotateMode>(j.get<int>());
        return true;
    }
    e = "expected \"Shortest\" or \"FullTurns\"";
    return false;
}

// ---------------------------------------------------------------- creation

Tween Tween::Register(std::shared_ptr<detail::TweenCore> core, float duration) {
    // A negative duration becomes 0, so the cores can rely on it being at least zero.
    core->duration = std::max(0.0f, duration);
    TweenManager& manager = TweenManager::Get();
    // The default is resolved once, here. Changing the manager's default later does not affect
    // tweens already made.
    if (core->ease == Ease::Unset) core->ease = manager.defaultEase;
    manager.Add(core);
    // The pointer is moved only after Add has had it; the handle and the manager must refer to the
    // same core.
    return Tween(std::move(core));
}

// Tweens a single float but writes a whole colour. The setter reads the current colour each time
// and replaces only alpha, so changes to red, green and blue made meanwhile survive.
Tween Tween::ToAlpha(std::function<Color()> getter, std::function<void(Color)> setter, float endAlpha, float duration) {
    auto get = std::move(getter);
    auto set = std::move(setter);
    return To([get] { return get().a; },
              [get, set](float a) {
                  Color c = get();
                  c.a = a;
                  set(c);
              },
              endAlpha, duration);
}

Tween Tween::Float(float from, float to, float duration, std::function<void(float)> onValue) {
    // There is no outside object to read from, so the current number lives in a shared cell that
    // getter and setter both own. It starts at from and lasts as long as either lambda does.
    auto value = std::make_shared<float>(from);
    auto fn = std::move(onValue);
    return To([value] { return *value; },
              [value, fn](float v) {
                  *value = v;
                  if (fn) fn(v);
              },
              to, duration);
}

// Same shared cell as Float, with whole numbers passed to the callback.
Tween Tween::Int(int from, int to, float duration, std::function<void(int)> onValue) {
    auto value = std::make_shared<int>(from);
    auto fn = std::move(onValue);
    return To([value] { return *value; },
              [value, fn](int v) {
                  *value = v;
                  if (fn) fn(v);
              },
              to, duration);
}

// The wait is the timer's duration, not its start delay, and the call sits in the onComplete slot.
// Setting OnComplete on the returned tween therefore replaces the call instead of adding a second
// one.
Tween Tween::DelayedCall(float delay, std::function<void()> call, bool ignoreTimeScale) {
    auto core = std::make_shared<detail::TimerCore>();
    core->ease = Ease::Linear;
    core->clock = ignoreTimeScale ? TweenClock::Unscaled : TweenClock::Game;
    core->onComplete = std::move(call);
    return Register(std::move(core), delay);
}

// The whole swing is computed here as a path from the punch, duration and vibrato, so those cannot
// be changed on the tween afterwards.
Tween Tween::Punch(std::function<Vector3()> getter, std::function<void(Vector3)> setter, Vector3 punch, float duration,
                   int vibrato, float elasticity) {
    auto core = std::make_shared<detail::VibrationCore>();
    core->getter = std::move(getter);
    core->setter = std::move(setter);
    core->path = MakePunchPath(punch, duration, vibrato, elasticity);
    return Register(std::move(core), duration);
}

Tween Tween::Shake(std::function<Vector3()> getter, std::function<void(Vector3)> setter, float duration,
                   Vector3 strength, int vibrato, float randomness, bool fadeOut, ShakeRandomness mode) {
    auto core = std::make_shared<detail::VibrationCore>();
    core->getter = std::move(getter);
    core->setter = std::move(setter);
    // The path is drawn at creation from the manager's random source, so each shake created
    // advances that source.
    core->path = MakeShakePath(strength, duration, vibrato, randomness, fadeOut, mode, TweenManager::Get().random());
    return Register(std::move(core), duration);
}

// Adds the core directly instead of using Register, because a sequence has no length to pass yet:
// it grows as tweens and intervals are placed. Linear ease keeps the time of its children
// undistorted.
Sequence Tween::NewSequence() {
    auto core = std::make_shared<detail::SequenceCore>();
    core->ease = Ease::Linear;
    TweenManager::Get().Add(core);
    return Sequence(std::move(core));
}

// ---------------------------------------------------------------- transforms

Tween Tween::Move(Transform& t, Vector3 end, float duration) {
    Transform* p = &t;
    return MakeValue(
        t, [p] { return p->position(); }, [p](Vector3 v) { p->SetPosition(v); }, end, duration);
}

namespace {
// Axis 0 is x, 1 is y and any other value is z; With follows the same numbering.
template <int Axis> float Get(Vector3 v) { return Axis == 0 ? v.x : Axis == 1 ? v.y : v.z; }
// Works on a copy: With<1> of (1, 2, 3) and 9 returns (1, 9, 3).
template <int Axis> Vector3 With(Vector3 v, float f) {
    if constexpr (Axis == 0) v.x = f;
    else if constexpr (Axis == 1) v.y = f;
    else v.z = f;
    return v;
}
// The setter reads the position again at each step and replaces one component only. That lets a
// MoveX and a MoveY run on the same transform at once; capturing the full vector at the start
// would make them overwrite each other.
template <int Axis> Tween MoveAxis(Transform& t, float end, float duration, bool local) {
    Transform* p = &t;
    if (local)
        return MakeValue(
            t, [p] { return Get<Axis>(p->localPosition()); },
            [p](float f) { p->SetLocalPosition(With<Axis>(p->localPosition(), f)); }, end, duration);
    return MakeValue(
        t, [p] { return Get<Axis>(p->position()); }, [p](float f) { p->SetPosition(With<Axis>(p->position(), f)); },
        end, duration);
}
template <int Axis> Tween ScaleAxis(Transform& t, float end, float duration) {
    Transform* p = &t;
    return MakeValue(
        t, [p] { return Get<Axis>(p->localScale()); },
        [p](float f) { p->SetLocalScale(With<Axis>(p->localScale(), f)); }, end, duration);
}
} // namespace

Tween Tween::MoveX(Transform& t, float end, float duration) { return MoveAxis<0>(t, end, duration, false); }
Tween Tween::MoveY(Transform& t, float end, float duration) { return MoveAxis<1>(t, end, duration, false); }
Tween Tween::MoveZ(Transform& t, float end, float duration) { return MoveAxis<2>(t, end, duration, false); }
Tween Tween::LocalMove(Transform& t, Vector3 end, float duration) {
    Transform* p = &t;
    return MakeValue(t, PositionGetter(p), PositionSetter(p), end, duration);
}
Tween Tween::LocalMoveX(Transform& t, float end, float duration) { return MoveAxis<0>(t, end, duration, true); }
Tween Tween::LocalMoveY(Transform& t, float end, float duration) { return MoveAxis<1>(t, end, duration, true); }
Tween Tween::LocalMoveZ(Transform& t, float end, float duration) { return MoveAxis<2>(t, end, duration, true); }

// Needs no getter or end value, since the core adds its own increments to the transform. Several
// of these can therefore run on one transform and their offsets add up.
Tween Tween::BlendableMoveBy(Transform& t, Vector3 by, float duration) {
    auto core = std::make_shared<BlendableMoveCore>();
    core->transform = &t;
    core->by = by;
    return TargetOn(Register(std::move(core), duration), t);
}

Tween Tween::Rotate(Transform& t, Vector3 endEuler, float duration, RotateMode mode) {
    return MakeRotation(t, endEuler, duration, mode, false);
}
Tween Tween::LocalRotate(Transform& t, Vector3 endEuler, float duration, RotateMode mode) {
    return MakeRotation(t, endEuler, duration, mode, true);
}

Tween Tween::Scale(Transform& t, Vector3 end, float duration) {
    Transform* p = &t;
    return MakeValue(t, ScaleGetter(p), ScaleSetter(p), end, duration);
}
// A single number scales all three axes to the same value.
Tween Tween::Scale(Transform& t, float end, float duration) { return Scale(t, Vector3{end, end, end}, duration); }
Tween Tween::ScaleX(Transform& t, float end, float duration) { return ScaleAxis<0>(t, end, duration); }
Tween Tween::ScaleY(Transform& t, float end, float duration) { return ScaleAxis<1>(t, end, duration); }
Tween Tween::ScaleZ(Transform& t, float end, float duration) { return ScaleAxis<2>(t, end, duration); }

// Punches and shakes of transforms use the local accessors, so the offsets are in the parent's
// space. Punch itself sets no target; TargetOn adds it here.
Tween Tween::PunchPosition(Transform& t, Vector3 punch, float duration, int vibrato, float elasticity) {
    return TargetOn(Punch(PositionGetter(&t), PositionSetter(&t), punch, duration, vibrato, elasticity), t);
}
Tween Tween::PunchRotation(Transform& t, Vector3 punch, float duration, int vibrato, float elasticity) {
    return TargetOn(Punch(EulerGetter(&t), EulerSetter(&t), punch, duration, vibrato, elasticity), t);
}
Tween Tween::PunchScale(Transform& t, Vector3 punch, float duration, int vibrato, float elasticity) {
    return TargetOn(Punch(ScaleGetter(&t), ScaleSetter(&t), punch, duration, vibrato, elasticity), t);
}
Tween Tween::ShakePosition(Transform& t, float duration, Vector3 strength, int vibrato, float randomness, bool fadeOut,
                           ShakeRandomness mode) {
    return TargetOn(
        Shake(PositionGetter(&t), PositionSetter(&t), duration, strength, vibrato, randomness, fadeOut, mode), t);
}
Tween Tween::ShakeRotation(Transform& t, float duration, Vector3 strength, int vibrato, float randomness, bool fadeOut,
                           ShakeRandomness mode) {
    return TargetOn(Shake(EulerGetter(&t), EulerSetter(&t), duration, strength, vibrato, randomness, fadeOut, mode), t);
}
Tween Tween::ShakeScale(Transform& t, float duration, Vector3 strength, int vibrato, float randomness, bool fadeOut,
                        ShakeRandomness mode) {
    return TargetOn(Shake(ScaleGetter(&t), ScaleSetter(&t), duration, strength, vibrato, randomness, fadeOut, mode), t);
}

// ---------------------------------------------------------------- settings

Tween& Tween::SetDelay(float seconds) {
    // Once the tween has started its delay is over, so a later change is ignored.
    if (core_ && !core_->started) core_->delay = std::max(0.0f, seconds);
    return *this;
}

Tween& Tween::SetEase(Ease ease, float overshoot, float period) {
    if (core_) {
        // Unset is replaced by the manager's default at this moment, as in Register, so a core
        // configured here does not keep Unset as its ease.
        core_->ease = ease == Ease::Unset ? TweenManager::Get().defaultEase : ease;
        core_->overshoot = overshoot;
        core_->period = period;
    }
    return *this;
}

Tween& Tween::SetEase(const AnimationCurve& curve) {
    if (core_) {
        // An empty curve has nothing to evaluate, so it falls back to Linear. The curve is copied,
        // and later edits by the caller do not reach the tween.
        core_->ease = curve.empty() ? Ease::Linear : Ease::Custom;
        core_->curve = std::make_shared<const AnimationCurve>(curve);
    }
    return *this;
}

Tween& Tween::SetLoops(int loops, LoopType type) {
    if (!core_) return *this;
    // A sequence needs a finite length, so an endless child is cut to one round. The check applies
    // to a tween that already has a parent.
    if (core_->parent && loops < 0) {
        Log::Warning("An endless tween plays once inside a sequence");
        loops = 1;
    }
    // Any negative count is stored as -1, meaning endless, and 0 is raised to 1: -3 gives -1, 0
    // gives 1, 4 stays 4.
    core_->loops = loops < 0 ? -1 : std::max(1, loops);
    core_->loopType = type;
    return *this;
}

Tween& Tween::SetRelative(bool relative) {
    // Ignored once the start and end values are settled, because the flag decides how the end is
    // worked out.
    if (core_ && !core_->valuesReady) core_->relative = relative;
    return *this;
}

Tween& Tween::From(bool relative) {
    // MakeFrom refuses for some tweens; the call then only logs, and the chain goes on with the
    // tween.
    if (core_ && !core_->MakeFrom(relative)) Log::Warning("This tween cannot play from its end value");
    return *this;
}

Tween& Tween::SetId(std::string newId) {
    if (core_) core_->id = std::move(newId);
    return *this;
}

Tween& Tween::SetTarget(const Object* target) {
    if (core_) {
        // Two records are kept: the life token tells whether the target still exists, and the key
        // is compared by address in the target searches. Null clears both, so the tween is no
        // longer bound to an object.
        core_->targetLife = target ? target->LifeToken() : nullptr;
        core_->targetKey = target;
    }
    return *this;
}

Tween& Tween::SetUpdate(TweenUpdate when, TweenClock clock) {
    if (core_) {
        core_->update = when;
        core_->clock = clock;
    }
    return *this;
}

// Changes the clock only and keeps the update phase chosen earlier.
Tween& Tween::SetUpdate(bool ignoreTimeScale) {
    if (core_) core_->clock = ignoreTimeScale ? TweenClock::Unscaled : TweenClock::Game;
    return *this;
}

Tween& Tween::SetAutoKill(bool autoKill) {
    if (core_) core_->autoKill = autoKill;
    return *this;
}

// There is one slot per event: setting a callback again replaces the earlier one, and an empty
// function removes it. The same holds for the setters that follow.
Tween& Tween::OnStart(std::function<void()> fn) {
    if (core_) core_->onStart = std::move(fn);
    return *this;
}
Tween& Tween::OnPlay(std::function<void()> fn) {
    if (core_) core_->onPlay = std::move(fn);
    return *this;
}
Tween& Tween::OnPause(std::function<void()> fn) {
    if (core_) core_->onPause = std::move(fn);
    return *this;
}
Tween& Tween::OnUpdate(std::function<void()> fn) {
    if (core_) core_->onUpdate = std::move(fn);
    return *this;
}
Tween& Tween::OnStepComplete(std::function<void()> fn) {
    if (core_) core_->onStepComplete = std::move(fn);
    return *this;
}
Tween& Tween::OnComplete(std::function<void()> fn) {
    if (core_) core_->onComplete = std::move(fn);
    return *this;
}
Tween& Tween::OnKill(std::function<void()> fn) {
    if (core_) core_->onKill = std::move(fn);
    return *this;
}

// ---------------------------------------------------------------- control

// A tween inside a sequence is moved by the sequence only.
#define ENG_TOP_LEVEL_ONLY()                                                                                           \
    if (!core_ || core_->parent) return

// The macro returns without a value from the function it stands in, so it fits only void
// functions, and it has to come before any use of core_.
void Tween::Kill(bool complete) {
    ENG_TOP_LEVEL_ONLY();
    core_->Kill(complete);
}
void Tween::Complete() {
    ENG_TOP_LEVEL_ONLY();
    core_->Complete();
}
void Tween::Restart(bool includeDelay) {
    ENG_TOP_LEVEL_ONLY();
    core_->Restart(includeDelay);
}
void Tween::Rewind() {
    ENG_TOP_LEVEL_ONLY();
    core_->Rewind();
}
void Tween::Pause() {
    ENG_TOP_LEVEL_ONLY();
    core_->Pause();
}
void Tween::Play() {
    ENG_TOP_LEVEL_ONLY();
    core_->Play();
}
void Tween::TogglePause() {
    ENG_TOP_LEVEL_ONLY();
    // The playing flag alone decides, so a tween that has finished and is not playing goes to
    // Play.
    if (core_->playing) core_->Pause();
    else core_->Play();
}
void Tween::Goto(float position, bool andPlay) {
    ENG_TOP_LEVEL_ONLY();
    if (core_->killed) return;
    // Checked before moving, because rendering the new position would write through a pointer to
    // an object that is gone.
    if (core_->TargetGone()) {
        core_->KillQuietly();
        return;
    }
    // Jumping counts the delay as spent and the tween as started, so it will not wait again and
    // SetDelay no longer applies.
    core_->delayElapsed = core_->delay;
    core_->started = true;
    core_->Goto(std::max(0.0f, position), false);
    // The jump can run callbacks that kill the tween, so killed is tested again. Landing on the
    // end leaves it stopped even when andPlay is set.
    if (!core_->killed) core_->playing = andPlay && !core_->complete;
}

#undef ENG_TOP_LEVEL_ONLY

float Tween::Duration(bool includeLoops) const {
    if (!core_) return 0;
    return static_cast<float>(includeLoops ? core_->TotalDuration() : core_->duration);
}

float Tween::Elapsed(bool includeLoops) const {
    if (!core_) return 0;
    if (includeLoops || core_->duration <= 0) return static_cast<float>(core_->position);
    // Position counts through all rounds, so finished ones are subtracted: with a duration of 2, a
    // position of 5 and 2 completed rounds, 1 second of this round has passed.
    double local = core_->position - core_->completedLoops * core_->duration;
    // At the very end the subtraction gives 0 (6 - 3 * 2), which would read as a round just begun;
    // a complete tween reports its full duration instead.
    if (core_->complete) local = core_->duration;
    return static_cast<float>(local);
}

const std::string& Tween::id() const {
    // A static string gives an empty handle something lasting to return by reference.
    static const std::string none;
    return core_ ? core_->id : none;
}

WaitUntil Tween::WaitForCompletion() const {
    // The condition holds its own share of the core, so waiting works even after the handle is
    // gone. It also ends when the tween is killed or its target disappears, and at once for an
    // empty handle; otherwise the waiter could hang.
    std::shared_ptr<detail::TweenCore> core = core_;
    return WaitUntil{[core] { return !core || core->killed || core->complete || core->TargetGone(); }};
}

int Tween::KillById(const std::string& id, bool complete) {
    return ControlAll(ById(id), [complete](detail::TweenCore& t) { t.Kill(complete); });
}
int Tween::KillTarget(const Object* target, bool complete) {
    return ControlAll(ByTarget(target), [complete](detail::TweenCore& t) { t.Kill(complete); });
}
// Goes through the game object because that is the key TargetOn stored. Tweens whose target is
// another component, such as a sprite's colour, are not matched.
int Tween::KillTarget(const Transform& target, bool complete) { return KillTarget(&target.gameObject(), complete); }
int Tween::KillAll(bool complete) {
    return ControlAll([](const detail::TweenCore&) { return true; },
                      [complete](detail::TweenCore& t) { t.Kill(complete); });
}
int Tween::CompleteById(const std::string& id) {
    return ControlAll(ById(id), [](detail::TweenCore& t) { t.Complete(); });
}
int Tween::CompleteTarget(const Object* target) {
    return ControlAll(ByTarget(target), [](detail::TweenCore& t) { t.Complete(); });
}
int Tween::RestartById(const std::string& id, bool includeDelay) {
    return ControlAll(ById(id), [includeDelay](detail::TweenCore& t) { t.Restart(includeDelay); });
}
int Tween::RestartTarget(const Object* target, bool includeDelay) {
    return ControlAll(ByTarget(target), [includeDelay](detail::TweenCore& t) { t.Restart(includeDelay); });
}
int Tween::RewindById(const std::string& id) {
    return ControlAll(ById(id), [](detail::TweenCore& t) { t.Rewind(); });
}
int Tween::RewindTarget(const Object* target) {
    return ControlAll(ByTarget(target), [](detail::TweenCore& t) { t.Rewind(); });
}
int Tween::PauseById(const std::string& id) {
    return ControlAll(ById(id), [](detail::TweenCore& t) { t.Pause(); });
}
int Tween::PauseTarget(const Object* target) {
    return ControlAll(ByTarget(target), [](detail::TweenCore& t) { t.Pause(); });
}
int Tween::PlayById(const std::string& id) {
    return ControlAll(ById(id), [](detail::TweenCore& t) { t.Play(); });
}
int Tween::PlayTarget(const Object* target) {
    return ControlAll(ByTarget(target), [](detail::TweenCore& t) { t.Play(); });
}

// A paused tween does not count, since the playing flag must be set as well as the id.
bool Tween::IsTweeningId(const std::string& id) {
    bool any = false;
    if (TweenManager* m = TweenManager::Find())
        m->ForEach([&](detail::TweenCore& t) {
            if (t.id == id && t.playing) any = true;
        });
    return any;
}

bool Tween::IsTweeningTarget(const Object* target) {
    bool any = false;
    if (TweenManager* m = TweenManager::Find())
        m->ForEach([&](detail::TweenCore& t) {
            if (target && t.targetKey == target && t.playing) any = true;
        });
    return any;
}

int Tween::ActiveCount() {
    TweenManager* m = TweenManager::Find();
    return m ? m->activeCount() : 0;
}

// ---------------------------------------------------------------- sequences

Sequence::Sequence(std::shared_ptr<detail::SequenceCore> core) : Tween(std::move(core)) {}

// The sequence's duration is where the next item goes. The start is remembered for Join only if
// Place accepts the tween: appended to a sequence of length 2, it starts at 2, and a following
// Join starts at 2 as well.
Sequence& Sequence::Append(const Tween& tween) {
    if (!core_) return *this;
    double at = core_->duration;
    if (seq()->Place(at, tween.core(), false)) seq()->lastStart = at;
    return *this;
}

// Leaves lastStart alone, so several joins in a row all start together with the last appended
// tween.
Sequence& Sequence::Join(const Tween& tween) {
    if (core_) seq()->Place(seq()->lastStart, tween.core(), true);
    return *this;
}

Sequence& Sequence::Insert(float at, const Tween& tween) {
    // A negative time is raised to 0. lastStart is not moved, so a Join after an Insert still goes
    // with the tween appended before it.
    if (core_) seq()->Place(std::max(0.0f, at), tween.core(), false);
    return *this;
}

Sequence& Sequence::Prepend(const Tween& tween) {
    if (!core_) return *this;
    const auto& c = tween.core();
    // The conditions are tested before anything moves, because Shift pushes back all that is
    // already placed; a refusal after it would leave an empty gap at the front.
    bool placeable = c && c != core_ && !c->killed && !c->parent && !core_->started && !core_->valuesReady;
    if (!placeable) {
        seq()->Place(0, c, false); // refuses and says why
        return *this;
    }
    // Room is made for the delay once plus every round: a delay of 0.5 and 3 rounds of 2 seconds
    // shift the rest by 6.5. An endless tween, stored as -1, counts as one round.
    seq()->Shift(c->delay + c->duration * std::max(1, c->loops));
    seq()->Place(0, c, false);
    // A following Join then plays alongside the prepended tween.
    seq()->lastStart = 0;
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    if (core_ && !core_->started) {
        // The gap counts as the last item: adding 1 second to a length of 3 makes a following Join
        // start at 3 and a following Append at 4.
        seq()->lastStart = core_->duration;
        core_->duration += std::max(0.0f, seconds);
    }
    return *this;
}

Sequence& Sequence::PrependInterval(float seconds) {
    // Clamped so that a negative interval cannot pull items to before the start; after the
    // sequence has started, the call is ignored.
    if (core_ && !core_->started) seq()->Shift(std::max(0.0f, seconds));
    return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> callback) {
    // The callback sits at the current end, and lastStart stays as it was, so Join still refers to
    // the last tween or interval.
    if (core_) seq()->PlaceCallback(core_->duration, std::move(callback));
    return *this;
}

Sequence& Sequence::InsertCallback(float at, std::function<void()> callback) {
    if (core_) seq()->PlaceCallback(at, std::move(callback));
    return *this;
}

} // namespace eng
