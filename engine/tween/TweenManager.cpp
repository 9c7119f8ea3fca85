/*
 * Steps the running tweens from two engine stage hooks, one for the tween pass and one for the
 * late pass. Both walk active_, and each tween takes its step from its own clock. Tweens added
 * during a walk wait in pending_. passDepth_ counts nested walks; when the outermost ends, Compact
 * drops dead entries and lets the waiting ones in.
 */
#include "engine/tween/TweenManager.h"

#include <algorithm>

namespace eng {

TweenManager::TweenManager() : engine_(Engine::Get()) {
    engine_.AddStageHook(FrameStage::Tweens, [this] { Update(TweenUpdate::Normal); });
    // Late tweens run after the late updates; the camera stage is the first point after them.
    engine_.AddStageHook(FrameStage::Camera, [this] { UpdateLateOnce(); });
}

TweenManager& TweenManager::Get() { return Engine::Get().GetService<TweenManager>(); }

TweenManager* TweenManager::Find() {
    Engine* e = Engine::TryGet();
    return e ? e->FindService<TweenManager>() : nullptr;
}

void TweenManager::Add(std::shared_ptr<detail::TweenCore> tween) {
    if (!tween) return;
    // Callbacks run by a step can create tweens. While a walk is open they wait here, so active_
    // keeps its size and order until the walk ends.
    if (passDepth_ > 0) pending_.push_back(std::move(tween));
    else active_.push_back(std::move(tween));
}

void TweenManager::Update(TweenUpdate pass) {
    const Clocks& clocks = engine_.clocks();
    ++passDepth_;
    const size_t count = active_.size();
    for (size_t i = 0; i < count; ++i) {
        detail::TweenCore& t = *active_[i];
        if (t.killed || t.parent || t.update != pass) continue;
        // Tested before the playing flag, so a paused tween whose target has died is dropped too.
        if (t.TargetGone()) {
            t.KillQuietly();
            continue;
        }
        if (!t.playing) continue;
        double dt = t.clock == TweenClock::Unscaled ? clocks.unscaledDeltaTime : clocks.deltaTime;
        t.Advance(dt);
    }
    --passDepth_;
    if (passDepth_ == 0) Compact();
}

void TweenManager::UpdateLateOnce() {
    if (lateFrame_ == engine_.clocks().frameCount) return;
    // Marked before the pass runs, so a callback that asks for the late pass again does not start
    // a second one.
    lateFrame_ = engine_.clocks().frameCount;
    Update(TweenUpdate::Late);
}

// Called at depth 0, because erasing shifts the indices that open walks use.
void TweenManager::Compact() {
    std::erase_if(active_, [](const std::shared_ptr<detail::TweenCore>& t) { return t->killed || t->parent; });
    for (auto& t : pending_)
        if (!t->killed && !t->parent) active_.push_back(std::move(t));
    pending_.clear();
}

int TweenManager::ForEach(const std::function<void(detail::TweenCore&)>& fn) {
    ++passDepth_;
    int n = 0;
    const size_t count = active_.size();
    for (size_t i = 0; i < count; ++i) {
        detail::TweenCore& t = *active_[i];
        if (t.killed || t.parent) continue;
        if (t.TargetGone()) {
            t.KillQuietly();
            continue;
        }
        fn(t);
        ++n;
    }
    // Tweens made earlier in this pass are already live for control calls.
    for (size_t i = 0; i < pending_.size(); ++i) {
        // The size of pending_ is read again each turn, so tweens added by fn itself are visited
        // as well.
        detail::TweenCore& t = *pending_[i];
        if (t.killed || t.parent || t.TargetGone()) continue;
        fn(t);
        ++n;
    }
    --passDepth_;
    if (passDepth_ == 0) Compact();
    return n;
}

int TweenManager::activeCount() const {
    int n = 0;
    for (auto& t : active_)
        if (!t->killed && !t->parent && !t->TargetGone()) ++n;
    for (auto& t : pending_)
        if (!t->killed && !t->parent && !t->TargetGone()) ++n;
    return n;
}

} // namespace eng
