#pragma once
// Internals of tweens: the timeline state shared by value tweens and sequences. Game code uses Tween.h.
#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/tween/AnimationCurve.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Vibration.h"

namespace eng {

// Which clock drives a tween: game time (stops at time scale 0) or unscaled time.
enum class TweenClock { Game = 0, Unscaled = 1 };
// When in the frame a tween moves: the tween pass, or after the late updates (before the camera).
enum class TweenUpdate { Normal = 0, Late = 1 };

namespace detail {

class SequenceCore;

class TweenCore {
public:
    virtual ~TweenCore() = default;

    // ---- settings
    std::string id;
    std::shared_ptr<Life> targetLife; // the tween ends quietly once this is dead
    const void* targetKey = nullptr;  // identity for control by target
    double duration = 0;              // one loop, seconds
    double delay = 0;                 // before the first loop
    int loops = 1;                    // -1: endless
    LoopType loopType = LoopType::Restart;
    Ease ease = Ease::Unset;
    float overshoot = kDefaultOvershoot;
    float period = 0;
    std::shared_ptr<const AnimationCurve> curve;
    TweenClock clock = TweenClock::Game;
    TweenUpdate update = TweenUpdate::Normal;
    bool relative = false;
    bool autoKill = true;

    std::function<void()> onStart, onPlay, onPause, onUpdate, onStepComplete, onComplete, onKill;

    // ---- state
    double position = 0; // time played since the delay ended, all loops
    double delayElapsed = 0;
    int completedLoops = 0;
    bool playing = true;
    bool started = false;     // the start callback ran
    bool valuesReady = false; // start and end values are captured
    bool complete = false;
    bool killed = false;
    bool freshLoop = true; // the current loop has not been drawn yet
    SequenceCore* parent = nullptr;

    bool TargetGone() const { return targetLife && !targetLife->alive; }
    double TotalDuration() const { return loops < 0 ? std::numeric_limits<double>::infinity() : duration * loops; }
    float EaseAt(float t) const {
        if (ease == Ease::Custom && curve) return curve->EvaluateNormalized(t);
        return EaseValue(ease, t, overshoot, period);
    }

    // Moves the tween by a clock step (delay first).
    void Advance(double dt);
    // Jumps to a position of the whole timeline; forward moves run loop and completion callbacks.
    void Goto(double newPosition, bool withCallbacks);
    void EnsureValues() {
        if (!valuesReady) {
            valuesReady = true;
            Startup();
        }
    }

    void Restart(bool includeDelay);
    void Rewind();
    void Complete();
    void Kill(bool withComplete);
    // Ends at once with no callbacks: the target has gone.
    void KillQuietly() {
        killed = true;
        playing = false;
    }
    void Pause();
    void Play();
    // Turns the tween around so it plays from its end value to the current one; false if it cannot.
    virtual bool MakeFrom(bool fromRelative) {
        (void)fromRelative;
        return false;
    }

protected:
    // Reads the start values (when the tween first starts, after its delay).
    virtual void Startup() {}
    // Shows the tween at `now` on its loop's timeline (eased seconds); `prev` is where it was.
    virtual void Render(double prev, double now, bool fresh, int loopIndex) = 0;

private:
    void RenderLoop(int loopIndex, double fromLocal, double toLocal, bool fresh);
    // Back to the start values at position 0; false when the tween is, or is now, killed.
    bool BackToStart();
    double TimelineAt(int loopIndex, double local) const;

protected:
    static void Fire(const std::function<void()>& fn) {
        if (fn) fn();
    }
};

// Interpolation and addition for each tweened value type.
template <class T> struct TweenMath {
    static T Lerp(const T& a, const T& b, float t) { return a + (b - a) * t; }
    static T Add(const T& a, const T& b) { return a + b; }
};
template <> struct TweenMath<int> {
    static int Lerp(int a, int b, float t) {
        return static_cast<int>(std::lround(a + (b - a) * static_cast<double>(t)));
    }
    static int Add(int a, int b) { return a + b; }
};
template <> struct TweenMath<Color> {
    static Color Lerp(const Color& a, const Color& b, float t) { return Color::Lerp(a, b, t); }
    static Color Add(const Color& a, const Color& b) { return {a.r + b.r, a.g + b.g, a.b + b.b, a.a + b.a}; }
};
template <> struct TweenMath<Rect> {
    static Rect Lerp(const Rect& a, const Rect& b, float t) {
        return {eng::Lerp(a.x, b.x, t), eng::Lerp(a.y, b.y, t), eng::Lerp(a.width, b.width, t),
                eng::Lerp(a.height, b.height, t)};
    }
    static Rect Add(const Rect& a, const Rect& b) {
        return {a.x + b.x, a.y + b.y, a.width + b.width, a.height + b.height};
    }
};

// A value driven through a getter and a setter from its value at start to an end value.
template <class T> class ValueCore : public TweenCore {
public:
    std::function<T()> getter;
    std::function<void(T)> setter;
    T endSpec{};
    T startValue{};
    T endValue{};

    // Plays from `endSpec` (or current + endSpec) to the current value; shows the start at once.
    bool MakeFrom(bool fromRelative) override {
        if (valuesReady || TargetGone()) return false;
        T current = getter();
        startValue = fromRelative ? TweenMath<T>::Add(current, endSpec) : endSpec;
        endValue = current;
        valuesReady = true;
        setter(startValue);
        return true;
    }

protected:
    void Startup() override {
        startValue = getter();
        endValue = relative ? TweenMath<T>::Add(startValue, endSpec) : endSpec;
    }
    void Render(double, double now, bool, int) override {
        float f = duration > 0 ? static_cast<float>(now / duration) : 1.0f;
        setter(TweenMath<T>::Lerp(startValue, endValue, f));
    }
};

// Swings a vector value along a punch or shake path and brings it back to where it started.
class VibrationCore : public TweenCore {
public:
    std::function<Vector3()> getter;
    std::function<void(Vector3)> setter;
    VibrationPath path;
    Vector3 rest{};

protected:
    void Startup() override { rest = getter(); }
    void Render(double, double now, bool, int) override {
        float f = duration > 0 ? static_cast<float>(now / duration) : 1.0f;
        setter(rest + path.Sample(f));
    }
};

// Nothing to draw: delayed calls and plain timers.
class TimerCore : public TweenCore {
protected:
    void Render(double, double, bool, int) override {}
};

// Children and callbacks placed on one timeline.
class SequenceCore : public TweenCore {
public:
    struct Entry {
        double start = 0;
        std::shared_ptr<TweenCore> child; // or
        std::function<void()> callback;
    };
    std::vector<Entry> entries; // ordered by start
    double lastStart = 0;       // where the last appended piece began (for joins)

    // False when the tween cannot be nested (killed, already nested, or this sequence has started).
    bool Place(double at, const std::shared_ptr<TweenCore>& child, bool asJoin);
    void PlaceCallback(double at, std::function<void()> callback);
    void Shift(double by);

protected:
    void Render(double prev, double now, bool fresh, int loopIndex) override;

private:
    void RewindChildren();
    static void Drive(TweenCore& child, double local);
};

} // namespace detail
} // namespace eng
