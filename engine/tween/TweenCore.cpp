/*
 * Moves tweens and sequences along their time. Advance uses up the delay and hands the rest to
 * Goto, which splits the step into loops; each piece is eased by TimelineAt and passed to Render
 * as a from and a to time. A sequence's Render drives its children through their own Goto, in
 * order of start time. Callbacks may kill the tween, so killed is tested again wherever work
 * follows one.
 */
#include "engine/tween/TweenCore.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace eng::detail {

namespace {
// Tolerance in seconds for summed frame times: ten steps of 0.1 add up to slightly less than 1 and
// must still end a tween of one second.
constexpr double kEps = 1e-7;
} // namespace

void TweenCore::Advance(double dt) {
    if (killed || !playing) return;
    if (delayElapsed < delay) {
        delayElapsed += dt;
        if (delayElapsed < delay - kEps) return;
        // Time left over from the delay goes into the motion: with a delay of 0.5, 0.4 elapsed and
        // a step of 0.25, the tween moves by 0.15.
        dt = std::max(0.0, delayElapsed - delay);
        delayElapsed = delay;
    }
    // Restart and Rewind leave this flag set, so onStart runs once in the tween's life.
    if (!started) {
        started = true;
        EnsureValues();
        Fire(onStart);
        if (killed || !playing) return;
    }
    Goto(position + dt, true);
}

// Maps time within a loop to eased time on the same scale. Odd Yoyo loops are mirrored before
// easing, so the way back retraces the same curve: with duration 2, loop 1 and local 0.5, u goes
// from 0.25 to 0.75, and a linear ease gives 1.5.
double TweenCore::TimelineAt(int loopIndex, double local) const {
    double u = duration > 0 ? local / duration : 1.0;
    if (loopType == LoopType::Yoyo && loopIndex % 2 == 1) u = 1.0 - u;
    return static_cast<double>(EaseAt(static_cast<float>(u))) * duration;
}

void TweenCore::RenderLoop(int loopIndex, double fromLocal, double toLocal, bool fresh) {
    Render(TimelineAt(loopIndex, fromLocal), TimelineAt(loopIndex, toLocal), fresh, loopIndex);
}

void TweenCore::Goto(double target, bool withCallbacks) {
    if (killed) return;
    EnsureValues();
    const bool finite = loops >= 0;
    const double total = TotalDuration();
    if (target < 0) target = 0;
    bool ends = finite && target >= total - kEps;
    if (ends) target = total;

    // Handled apart because the loop arithmetic below divides by the duration; even an endless
    // tween completes here.
    if (duration <= kEps) {
        // Instant tweens show their end at once and complete.
        Render(0, duration, freshLoop, 0);
        freshLoop = false;
        position = 0;
        completedLoops = finite ? loops : 0;
        ends = true;
    } else if (target >= position) {
        int curLoop = completedLoops;
        double local = position - curLoop * duration;
        // A completed tween counts all its loops, so its place is restated as the end of the last
        // one: 3 loops done becomes loop 2 at full duration.
        if (finite && curLoop >= loops) {
            curLoop = loops - 1;
            local = duration;
        }
        int lastLoop = ends ? loops - 1 : static_cast<int>(std::floor(target / duration + 1e-9));
        // Every loop crossed is played to its end, so no step is lost in a long frame. With
        // duration 1, going from 0.5 to 2.25 renders 0.5 to 1, 0 to 1 and 0 to 0.25, with two
        // onStepComplete calls.
        while (curLoop < lastLoop) {
            RenderLoop(curLoop, local, duration, freshLoop);
            ++curLoop;
            completedLoops = curLoop;
            local = 0;
            freshLoop = true;
            if (withCallbacks) Fire(onStepComplete);
            if (killed) return;
        }
        double endLocal = ends ? duration : target - lastLoop * duration;
        RenderLoop(lastLoop, local, endLocal, freshLoop);
        freshLoop = false;
        position = target;
        completedLoops = ends ? loops : lastLoop;
    } else {
        // Backward jumps (rewinds, sequences playing back) run no loop callbacks.
        int curLoop = completedLoops;
        double curLocal = position - curLoop * duration;
        if (finite && curLoop >= loops) {
            curLoop = loops - 1;
            curLocal = duration;
        }
        int loop = static_cast<int>(std::floor(target / duration + 1e-9));
        if (finite && loop >= loops) loop = loops - 1;
        double local = target - loop * duration;
        // Loops in between are skipped: with duration 1, going from 2.5 to 0.25 renders only loop
        // 0, from 1 back to 0.25.
        RenderLoop(loop, loop == curLoop ? curLocal : duration, local, false);
        position = target;
        completedLoops = loop;
        complete = false;
        freshLoop = local <= kEps;
    }
    if (killed) return;
    if (withCallbacks) Fire(onUpdate);
    if (killed) return;
    if (ends && !complete) {
        complete = true;
        playing = false;
        if (withCallbacks) {
            Fire(onStepComplete);
            if (killed) return;
            Fire(onComplete);
            if (killed) return;
        }
        // Children of a sequence stay alive, since its next loop plays them again.
        if (autoKill && !parent) {
            killed = true;
            Fire(onKill);
        }
    }
}

bool TweenCore::BackToStart() {
    if (killed) return false;
    if (TargetGone()) {
        KillQuietly();
        return false;
    }
    // Without start values nothing has moved yet, and Goto would read them too early. The fields
    // are reset by hand because Goto at position 0 does not take its backward branch.
    if (valuesReady) Goto(0, false);
    position = 0;
    completedLoops = 0;
    complete = false;
    freshLoop = true;
    return true;
}

void TweenCore::Restart(bool includeDelay) {
    if (!BackToStart()) return;
    delayElapsed = includeDelay ? 0 : delay;
    bool wasPlaying = playing;
    playing = true;
    if (!wasPlaying) Fire(onPlay);
}

void TweenCore::Rewind() {
    if (!BackToStart()) return;
    delayElapsed = 0;
    playing = false;
}

void TweenCore::Complete() {
    if (killed || loops < 0 || complete) return;
    if (TargetGone()) {
        KillQuietly();
        return;
    }
    delayElapsed = delay;
    if (!started) {
        started = true;
        EnsureValues();
        Fire(onStart);
        if (killed) return;
    }
    Goto(TotalDuration(), true);
}

void TweenCore::Kill(bool withComplete) {
    if (killed) return;
    if (TargetGone()) {
        KillQuietly();
        return;
    }
    if (withComplete) Complete();
    // Complete may already have killed an autoKill tween and fired onKill, which must not run
    // twice.
    if (killed) return;
    killed = true;
    playing = false;
    Fire(onKill);
}

void TweenCore::Pause() {
    if (killed || !playing) return;
    playing = false;
    Fire(onPause);
}

void TweenCore::Play() {
    if (killed || playing || complete) return;
    playing = true;
    Fire(onPlay);
}

// ---------------------------------------------------------------- sequences

bool SequenceCore::Place(double at, const std::shared_ptr<TweenCore>& child, bool asJoin) {
    (void)asJoin;
    if (!child || child.get() == this || child->killed || child->parent) {
        Log::Warning("A tween that is killed or already in a sequence cannot be added to a sequence");
        return false;
    }
    if (started || valuesReady) {
        Log::Warning("A sequence that has started cannot take more tweens");
        return false;
    }
    if (child->loops < 0) {
        Log::Warning("An endless tween plays once inside a sequence");
        child->loops = 1;
    }
    child->parent = this;
    child->playing = true;
    // The delay becomes part of the place: inserted at 1 with delay 0.5, two loops of 1 second
    // start at 1.5 and stretch the sequence to at least 3.5.
    double start = std::max(0.0, at) + child->delay;
    child->delay = 0;
    child->delayElapsed = 0;
    Entry entry;
    entry.start = start;
    entry.child = child;
    // Entries with equal start times keep the order they were added in, so a callback placed after
    // a tween also runs after it.
    auto pos =
        std::upper_bound(entries.begin(), entries.end(), start, [](double s, const Entry& e) { return s < e.start; });
    entries.insert(pos, std::move(entry));
    duration = std::max(duration, start + child->TotalDuration());
    if (!targetLife && child->targetLife) {
        // A sequence of moves on one object ends with that object.
        targetLife = child->targetLife;
        targetKey = child->targetKey;
    }
    return true;
}

void SequenceCore::PlaceCallback(double at, std::function<void()> callback) {
    if (started || valuesReady) {
        Log::Warning("A sequence that has started cannot take more callbacks");
        return;
    }
    Entry entry;
    entry.start = std::max(0.0, at);
    entry.callback = std::move(callback);
    auto pos = std::upper_bound(entries.begin(), entries.end(), entry.start,
                                [](double s, const Entry& e) { return s < e.start; });
    duration = std::max(duration, entry.start);
    entries.insert(pos, std::move(entry));
}

void SequenceCore::Shift(double by) {
    for (auto& e : entries) e.start += by;
    duration += by;
    lastStart += by;
}

// Start values are read when the sequence first reaches the child, so a second move on one object
// begins where the first left it.
void SequenceCore::Drive(TweenCore& child, double local) {
    if (child.killed || child.TargetGone()) return;
    if (!child.started) {
        child.started = true;
        child.EnsureValues();
        Fire(child.onStart);
        if (child.killed) return;
    }
    child.Goto(std::min(local, child.TotalDuration()), true);
}

void SequenceCore::RewindChildren() {
    // Last first, so the earliest piece's start values are the ones left showing.
    for (size_t i = entries.size(); i-- > 0;) {
        TweenCore* c = entries[i].child.get();
        if (!c || !c->valuesReady || c->killed || c->TargetGone()) continue;
        c->Goto(0, false);
        c->complete = false;
        c->completedLoops = 0;
        c->freshLoop = true;
    }
}

void SequenceCore::Render(double prev, double now, bool fresh, int loopIndex) {
    // Each new Restart round first puts the children back; Yoyo needs no rewind, as its time runs
    // backwards instead.
    if (fresh && loopIndex > 0 && loopType == LoopType::Restart) {
        RewindChildren();
        prev = 0;
    }
    // Eases that overshoot, such as back eases, can give times outside the timeline.
    now = std::clamp(now, 0.0, duration);
    prev = std::clamp(prev, 0.0, duration);
    if (now >= prev) {
        for (size_t i = 0; i < entries.size(); ++i) {
            Entry& e = entries[i];
            if (e.callback) {
                // The start of the step is excluded and its end included, so a callback at 1.0
                // runs in the step 0.9 to 1.0 but not in 1.0 to 1.1. One at 0 could never match,
                // hence the fresh test.
                if ((prev < e.start && e.start <= now) || (fresh && e.start <= 0)) e.callback();
            } else {
                TweenCore& c = *e.child;
                if (now < e.start) continue;
                // Leaves alone a child that finished before this step, so it does not overwrite
                // what a later piece has moved.
                if (c.complete && prev >= e.start + c.TotalDuration()) continue;
                Drive(c, now - e.start);
            }
            if (killed) return;
        }
    } else {
        // Going back runs last to first, so where pieces share a value the earliest writes last
        // and its value shows.
        for (size_t i = entries.size(); i-- > 0;) {
            Entry& e = entries[i];
            if (e.callback) {
                if (now <= e.start && e.start < prev) e.callback();
            } else {
                TweenCore& c = *e.child;
                if (prev <= e.start && c.position <= 0) continue;
                if (!c.valuesReady || c.killed || c.TargetGone()) continue;
                c.Goto(std::max(0.0, now - e.start), true);
            }
            if (killed) return;
        }
    }
}

} // namespace eng::detail
