/*
 * Turns the animation data on a scene object into a live tween and passes requests to play, pause
 * or restart on to it. A table maps each kind name to builder functions and is filled by static
 * registrars. EnsureTween looks the kind up, lets a builder make the tween, applies the shared
 * settings and keeps the handle; Awake, Play and Restart go through it. Calls on a subtree reach
 * components only, while calls by id also reach tweens made in code.
 */
#include "engine/tween/TweenAnimation.h"

#include <map>
#include <unordered_set>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/tween/TweenManager.h"

namespace eng {

namespace {

// Filled by static registrars before main and only read afterwards, like the component registry.
std::map<std::string, std::vector<TweenAnimation::Builder>>& Kinds() {
    // A function-local static is built on the first call, so registrars in other source files can
    // add kinds whatever order the files are initialised in.
    static std::map<std::string, std::vector<TweenAnimation::Builder>> kinds;
    return kinds;
}

using Act = void (*)(TweenAnimation&);

int ActOnSubtree(GameObject& root, Act act) {
    auto all = root.GetComponentsInChildren<TweenAnimation>(true);
    for (TweenAnimation* a : all) act(*a);
    return static_cast<int>(all.size());
}

// Configured tweens with the id, then any other live tween with it.
int ActById(const std::string& id, Act act, void (*other)(detail::TweenCore&)) {
    // Cores already handled through their component, so the second pass neither acts on them nor
    // counts them again. Two components and one tween made in code, all with the same id, give 3.
    std::unordered_set<const detail::TweenCore*> configured;
    int n = 0;
    for (TweenAnimation* a : Engine::Get().FindObjectsOfType<TweenAnimation>(true)) {
        if (a->id != id) continue;
        act(*a);
        // Read after the act, because Play and Restart may have just replaced a killed tween with
        // a new core.
        if (a->tween().core()) configured.insert(a->tween().core().get());
        ++n;
    }
    if (TweenManager* m = TweenManager::Find()) {
        // Collected first and acted on afterwards, since an act can fire callbacks that add or end
        // tweens while the manager is still being walked.
        std::vector<detail::TweenCore*> hits;
        m->ForEach([&](detail::TweenCore& t) {
            if (t.id == id && !configured.count(&t)) hits.push_back(&t);
        });
        for (detail::TweenCore* t : hits) {
            if (t->killed) continue;
            other(*t);
            ++n;
        }
    }
    return n;
}

const TweenAnimation::KindRegistrar kMove("Move", [](TweenAnimation& a) {
    return Tween::Move(a.transform(), a.endValueV3, a.duration);
});
const TweenAnimation::KindRegistrar kLocalMove("LocalMove", [](TweenAnimation& a) {
    return Tween::LocalMove(a.transform(), a.endValueV3, a.duration);
});
const TweenAnimation::KindRegistrar kRotate("Rotate", [](TweenAnimation& a) {
    return Tween::Rotate(a.transform(), a.endValueV3, a.duration, a.rotateMode);
});
const TweenAnimation::KindRegistrar kLocalRotate("LocalRotate", [](TweenAnimation& a) {
    return Tween::LocalRotate(a.transform(), a.endValueV3, a.duration, a.rotateMode);
});
const TweenAnimation::KindRegistrar kScale("Scale", [](TweenAnimation& a) {
    return Tween::Scale(a.transform(), a.endValueV3, a.duration);
});
const TweenAnimation::KindRegistrar kPunchPosition("PunchPosition", [](TweenAnimation& a) {
    return Tween::PunchPosition(a.transform(), a.endValueV3, a.duration, a.vibrato, a.elasticity);
});
const TweenAnimation::KindRegistrar kPunchRotation("PunchRotation", [](TweenAnimation& a) {
    return Tween::PunchRotation(a.transform(), a.endValueV3, a.duration, a.vibrato, a.elasticity);
});
const TweenAnimation::KindRegistrar kPunchScale("PunchScale", [](TweenAnimation& a) {
    return Tween::PunchScale(a.transform(), a.endValueV3, a.duration, a.vibrato, a.elasticity);
});
const TweenAnimation::KindRegistrar kShakePosition("ShakePosition", [](TweenAnimation& a) {
    return Tween::ShakePosition(a.transform(), a.duration, a.endValueV3, a.vibrato, a.randomness, a.fadeOut,
                                a.randomnessMode);
});
const TweenAnimation::KindRegistrar kShakeRotation("ShakeRotation", [](TweenAnimation& a) {
    return Tween::ShakeRotation(a.transform(), a.duration, a.endValueV3, a.vibrato, a.randomness, a.fadeOut,
                                a.randomnessMode);
});
const TweenAnimation::KindRegistrar kShakeScale("ShakeScale", [](TweenAnimation& a) {
    return Tween::ShakeScale(a.transform(), a.duration, a.endValueV3, a.vibrato, a.randomness, a.fadeOut,
                             a.randomnessMode);
});

} // namespace

// Builders under one name keep the order they were added in, and EnsureTween takes the first that
// returns a live tween.
void TweenAnimation::AddKind(const std::string& kind, Builder builder) { Kinds()[kind].push_back(std::move(builder)); }

// Returns true when a live tween is at hand. A finished tween that was kept still counts as live,
// so changed fields take effect only once it is killed and built again.
bool TweenAnimation::EnsureTween() {
    if (tween_.IsActive()) return true;
    auto it = Kinds().find(animationType);
    Tween t;
    if (it != Kinds().end())
        for (auto& build : it->second)
            if ((t = build(*this))) break;
    if (!t) {
        // The flag is set after the first attempt, good or bad, so a component played every frame
        // logs the problem at most once.
        if (!made_) {
            if (it == Kinds().end())
                Log::Error("TweenAnimation on \"{}\": unknown animation type \"{}\"", name(), animationType);
            else
                Log::Error("TweenAnimation on \"{}\": the object has nothing that \"{}\" animates", name(),
                           animationType);
        }
        made_ = true;
        return false;
    }
    made_ = true;
    // The kind's own target (the object, or the component it drives) ends the tween with what it moves.
    if (!t.core()->targetLife) t.SetTarget(this);
    t.SetId(id).SetDelay(delay).SetLoops(loops, loopType).SetAutoKill(autoKill);
    t.SetUpdate(lateUpdate ? TweenUpdate::Late : TweenUpdate::Normal,
                ignoreTimeScale ? TweenClock::Unscaled : TweenClock::Game);
    if (ease == Ease::Custom) t.SetEase(easeCurve);
    else t.SetEase(ease, overshoot, period);
    if (isFrom) t.From(isRelative);
    else t.SetRelative(isRelative);
    // A new tween plays by itself, so one without autoPlay is stopped here and waits for Play or
    // Restart.
    if (!autoPlay) t.Pause();
    tween_ = t;
    return true;
}

void TweenAnimation::Awake() { EnsureTween(); }

// The tween usually targets the object rather than this component, so removing the component alone
// would otherwise leave it running.
void TweenAnimation::OnDestroy() { tween_.Kill(); }

// Does not replay a finished tween that was kept, because the core's Play ignores completed
// tweens; Restart does that.
void TweenAnimation::Play() {
    if (EnsureTween()) tween_.Play();
}

void TweenAnimation::Pause() { tween_.Pause(); }

void TweenAnimation::Restart() {
    if (!tween_.IsActive()) {
        // Play is needed because a tween built with autoPlay off comes back paused.
        if (EnsureTween()) tween_.Play(); // a fresh tween is already at its start
        return;
    }
    tween_.Restart(true);
}

void TweenAnimation::Rewind() { tween_.Rewind(); }
void TweenAnimation::Complete() { tween_.Complete(); }
// The dead handle stays in tween_; the next Play or Restart finds it inactive and builds a new
// tween from the current fields.
void TweenAnimation::Kill() { tween_.Kill(); }

int TweenAnimation::PlayAll(GameObject& root) {
    return ActOnSubtree(root, [](TweenAnimation& a) { a.Play(); });
}
int TweenAnimation::PauseAll(GameObject& root) {
    return ActOnSubtree(root, [](TweenAnimation& a) { a.Pause(); });
}
int TweenAnimation::RestartAll(GameObject& root) {
    return ActOnSubtree(root, [](TweenAnimation& a) { a.Restart(); });
}
int TweenAnimation::RewindAll(GameObject& root) {
    return ActOnSubtree(root, [](TweenAnimation& a) { a.Rewind(); });
}

// Configured tweens go through the component, which can rebuild a killed one; tweens made in code
// are driven directly on their core.
int TweenAnimation::PlayById(const std::string& id) {
    return ActById(
        id, [](TweenAnimation& a) { a.Play(); }, [](detail::TweenCore& t) { t.Play(); });
}
int TweenAnimation::PauseById(const std::string& id) {
    return ActById(
        id, [](TweenAnimation& a) { a.Pause(); }, [](detail::TweenCore& t) { t.Pause(); });
}
int TweenAnimation::RestartById(const std::string& id) {
    return ActById(
        id, [](TweenAnimation& a) { a.Restart(); }, [](detail::TweenCore& t) { t.Restart(true); });
}

// The strings are the keys used in scene data, so renaming one breaks existing data. The handle
// and made_ are runtime state and stay out.
ENG_REGISTER_COMPONENT(TweenAnimation, [](Fields<TweenAnimation>& f) {
    f("id", &TweenAnimation::id);
    f("animationType", &TweenAnimation::animationType);
    f("duration", &TweenAnimation::duration);
    f("delay", &TweenAnimation::delay);
    f("ease", &TweenAnimation::ease);
    f("easeCurve", &TweenAnimation::easeCurve);
    f("overshoot", &TweenAnimation::overshoot);
    f("period", &TweenAnimation::period);
    f("loops", &TweenAnimation::loops);
    f("loopType", &TweenAnimation::loopType);
    f("isRelative", &TweenAnimation::isRelative);
    f("isFrom", &TweenAnimation::isFrom);
    f("ignoreTimeScale", &TweenAnimation::ignoreTimeScale);
    f("lateUpdate", &TweenAnimation::lateUpdate);
    f("autoPlay", &TweenAnimation::autoPlay);
    f("autoKill", &TweenAnimation::autoKill);
    f("endValueFloat", &TweenAnimation::endValueFloat);
    f("endValueV3", &TweenAnimation::endValueV3);
    f("endValueColor", &TweenAnimation::endValueColor);
    f("endValueRect", &TweenAnimation::endValueRect);
    f("rotateMode", &TweenAnimation::rotateMode);
    f("vibrato", &TweenAnimation::vibrato);
    f("elasticity", &TweenAnimation::elasticity);
    f("randomness", &TweenAnimation::randomness);
    f("fadeOut", &TweenAnimation::fadeOut);
    f("randomnessMode", &TweenAnimation::randomnessMode);
});

} // namespace eng
