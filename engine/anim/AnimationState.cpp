/*
 * Plays animations on numbered tracks, where each track holds a current entry with two chains
 * hanging from it: entries waiting to play (next_) and entries fading out beneath it
 * (mixingFrom_). The set and add calls only relink these chains; Update moves the time, hands a
 * track over to its queued entry and drops finished mixes. Starts, ends, completions and events
 * met on the way are collected in pending_, and Drain delivers them once the tracks are consistent
 * again, so callbacks may change tracks freely.
 */
#include "engine/anim/AnimationState.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/Log.h"

namespace eng {

// ---------------------------------------------------------------- entries

bool TrackEntry::IsEmptyAnimation() const { return animation_ == AnimationState::EmptyAnimation(); }

// Track time keeps growing, so a loop wraps it (2.5 on a 1 second loop gives 0.5) and a one-shot
// holds its last pose. The early return also keeps fmod from dividing by zero.
float TrackEntry::animationTime() const {
    double d = animation_ ? animation_->duration : 0;
    if (d <= 0) return 0;
    if (loop) return static_cast<float>(std::fmod(trackTime_, d));
    return static_cast<float>(std::min(trackTime_, d));
}

// Stays true for a loop once its first pass is over, and holds at once for an animation of zero
// length.
bool TrackEntry::IsComplete() const { return animation_ && trackTime_ >= animation_->duration; }

// The entry's own weight over the one beneath: 0.1 seconds into a 0.4 second mix gives 0.25. With
// nothing beneath, or no mix time, it has full weight.
float TrackEntry::mixFraction() const {
    if (!mixingFrom_ || mixDuration <= 0) return 1;
    return static_cast<float>(std::min(1.0, mixTime_ / mixDuration));
}

// ---------------------------------------------------------------- state

AnimationState::AnimationState(std::shared_ptr<const SkeletonData> data) : data_(std::move(data)) {}

// IsEmptyAnimation compares addresses, so this one static object must be the only empty animation
// in use.
const Animation* AnimationState::EmptyAnimation() {
    static const Animation empty{"<empty>", 0, {}};
    return &empty;
}

TrackEntryPtr AnimationState::NewEntry(int track, const Animation* animation, bool loop) {
    auto e = std::make_shared<TrackEntry>();
    e->animation_ = animation;
    e->track_ = track;
    e->loop = loop;
    return e;
}

// Callers must reject negative tracks first. The reference is valid only until the track list
// grows again.
TrackEntryPtr& AnimationState::Track(int track) {
    if (static_cast<size_t>(track) >= tracks_.size()) tracks_.resize(static_cast<size_t>(track) + 1);
    return tracks_[static_cast<size_t>(track)];
}

// An unknown name leaves the track playing as it was.
TrackEntryPtr AnimationState::SetAnimation(int track, const std::string& animationName, bool loop) {
    const Animation* a = data_ ? data_->FindAnimation(animationName) : nullptr;
    if (!a) {
        Log::Warning("Skeleton \"{}\" has no animation \"{}\"", data_ ? data_->name() : "", animationName);
        return nullptr;
    }
    return SetAnimation(track, a, loop);
}

// Nothing is announced here: the next Update queues the start. An entry replaced before that
// reports neither a start nor an end.
TrackEntryPtr AnimationState::SetAnimation(int track, const Animation* animation, bool loop) {
    if (track < 0 || !animation) return nullptr;
    auto entry = NewEntry(track, animation, loop);
    TrackEntryPtr& slot = Track(track);
    if (TrackEntryPtr cur = slot) {
        cur->next_.reset(); // what was queued behind it will not play
        // An entry that never played is replaced outright; a playing one mixes out.
        entry->mixingFrom_ = cur->started_ ? cur : cur->mixingFrom_;
    }
    slot = entry;
    return entry;
}

TrackEntryPtr AnimationState::AddAnimation(int track, const std::string& animationName, bool loop, float delay) {
    const Animation* a = data_ ? data_->FindAnimation(animationName) : nullptr;
    if (!a) {
        Log::Warning("Skeleton \"{}\" has no animation \"{}\"", data_ ? data_->name() : "", animationName);
        return nullptr;
    }
    return AddAnimation(track, a, loop, delay);
}

// The track time at which the entry next completes: a 2 second loop at 5 gives 2 * (1 + 2) = 6. A
// one-shot already past its end gives its present time, so what follows it is due at once.
double AnimationState::TrackComplete(const TrackEntry& e) {
    double d = e.animation_ ? e.animation_->duration : 0;
    if (d > 0) {
        if (e.loop) return d * (1 + std::floor(e.trackTime_ / d)); // the end of the loop playing now
        if (e.trackTime_ < d) return d;
    }
    return e.trackTime_;
}

// Queues behind the last waiting entry. On an empty track the entry becomes current immediately
// and the delay is dropped.
TrackEntryPtr AnimationState::AddAnimation(int track, const Animation* animation, bool loop, float delay) {
    if (track < 0 || !animation) return nullptr;
    auto entry = NewEntry(track, animation, loop);
    TrackEntryPtr& slot = Track(track);
    if (!slot) {
        slot = entry; // nothing to wait for
        return entry;
    }
    TrackEntry* last = slot.get();
    while (last->next_) last = last->next_.get();
    last->next_ = entry;
    // A positive delay is a point in the previous entry's track time. Zero or less counts from
    // that entry's completion, so -0.5 behind a fresh 2 second one-shot gives a base of 1.5.
    if (delay > 0) {
        entry->queueBase_ = delay;
        entry->subtractMix_ = false;
    } else {
        // The mix is subtracted when the start is checked, so a mix set after queueing still counts.
        entry->queueBase_ = TrackComplete(*last) + delay;
        entry->subtractMix_ = true;
    }
    return entry;
}

// Fades a track out: the empty animation keys nothing, so the old pose mixes away beneath it, and
// Update then frees the track.
TrackEntryPtr AnimationState::SetEmptyAnimation(int track, float mixDuration) {
    auto e = SetAnimation(track, EmptyAnimation(), false);
    if (e) e->mixDuration = mixDuration;
    return e;
}

TrackEntryPtr AnimationState::AddEmptyAnimation(int track, float mixDuration, float delay) {
    auto e = AddAnimation(track, EmptyAnimation(), false, delay);
    if (e) e->mixDuration = mixDuration;
    return e;
}

void AnimationState::ClearTrack(int track) {
    if (track < 0 || static_cast<size_t>(track) >= tracks_.size() || !tracks_[static_cast<size_t>(track)]) return;
    TrackEntryPtr cur = std::move(tracks_[static_cast<size_t>(track)]);
    // The slot is emptied before the callbacks run, so an animation started from an end callback
    // is kept.
    tracks_[static_cast<size_t>(track)].reset();
    EndChain(cur);
    Drain();
}

void AnimationState::ClearTracks() {
    for (size_t i = 0; i < tracks_.size(); ++i) {
        if (!tracks_[i]) continue;
        TrackEntryPtr cur = std::move(tracks_[i]);
        tracks_[i].reset();
        EndChain(cur);
    }
    // Draining waits until every track is empty; otherwise this loop could clear what a callback
    // had just started on a later track.
    Drain();
}

TrackEntryPtr AnimationState::GetCurrent(int track) const {
    if (track < 0 || static_cast<size_t>(track) >= tracks_.size()) return nullptr;
    return tracks_[static_cast<size_t>(track)];
}

// Ends an entry and all those fading beneath it, and drops what they had queued. The ended_ flag
// limits each entry to one end callback, and one that never started gets none.
void AnimationState::EndChain(const TrackEntryPtr& e) {
    for (TrackEntryPtr p = e; p; p = p->mixingFrom_) {
        p->next_.reset();
        if (p->ended_) continue;
        p->ended_ = true;
        if (p->started_) Queue(Kind::End, p);
    }
}

void AnimationState::Advance(TrackEntry& e, double step, bool eventsAllowed) {
    const double t0 = e.trackTime_;
    const double t1 = t0 + step * std::max(0.0f, e.timeScale);
    // Stored before the early return because entries of zero length must age too: Update removes
    // an empty one by its track time.
    e.trackTime_ = t1;
    const Animation* a = e.animation_;
    if (!a || a->duration <= 0 || t1 <= t0) return;
    const double d = a->duration;
    auto self = tracks_[static_cast<size_t>(e.track_)];
    // The entry may be mixing out, so find its shared pointer along the chain.
    while (self && self.get() != &e) self = self->mixingFrom_;
    if (!self) return;
    auto fireRange = [&](double base) {
        if (!eventsAllowed) return;
        for (const AnimationEvent& ev : a->events) {
            double at = base + ev.time;
            // The range includes its start but not its end, so steps 0 to 1 and 1 to 2 fire an
            // event at 1 once, in the second.
            if (at >= t0 && at < t1) Queue(Kind::Event, self, &ev);
        }
    };
    if (e.loop) {
        // A long step may cross several loops: from 0.5 to 2.5 on a 1 second loop, passes 0, 1 and
        // 2 are visited and completions are queued for the ends at 1 and 2.
        for (double loop = std::floor(t0 / d); loop * d < t1; loop += 1) {
            double base = loop * d;
            fireRange(base);
            double end = base + d;
            if (end > t0 && end <= t1) Queue(Kind::Complete, self);
        }
    } else {
        fireRange(0);
        if (t0 < d && t1 >= d) Queue(Kind::Complete, self);
    }
}

void AnimationState::AdvanceMixing(TrackEntry& to, double step) {
    TrackEntryPtr from = to.mixingFrom_;
    if (!from) return;
    // The deepest mix moves first, while the chain is still whole.
    AdvanceMixing(*from, step);
    to.mixTime_ += step;
    double fraction = to.mixDuration > 0 ? std::min(1.0, to.mixTime_ / to.mixDuration) : 1.0;
    // This must come before the unlinking below, since Advance finds the entry by walking the
    // chain. Past the threshold its events go silent, but its completions are still queued.
    Advance(*from, step, fraction < from->eventThreshold);
    if (to.mixTime_ >= to.mixDuration) {
        to.mixingFrom_.reset();
        EndChain(from);
    }
}

void AnimationState::Update(float delta) {
    // A negative delta or time scale counts as zero; time does not run backwards.
    const double d = std::max(0.0, static_cast<double>(delta) * std::max(0.0f, timeScale));
    for (size_t i = 0; i < tracks_.size(); ++i) {
        if (!tracks_[i]) continue;
        double remaining = d;
        // One update may pass through several queued entries. With the current one at 0.9, the
        // next due at 1.0 and 0.3 to spend, 0.1 goes to the first pass and 0.2 to the next. The
        // limit bounds the switches in one call.
        for (int guard = 0; guard < 1000; ++guard) {
            TrackEntryPtr cur = tracks_[i];
            if (!cur->started_) {
                cur->started_ = true;
                Queue(Kind::Start, cur);
            }
            TrackEntryPtr next = cur->next_;
            double step = remaining;
            bool switching = false;
            if (next) {
                double gap = next->StartThreshold() - cur->trackTime_;
                // The gap is in the entry's own time, so at speed 2 a gap of 0.5 takes 0.25 of the
                // update. A stopped entry never reaches it, while an overdue switch happens with a
                // step of zero.
                double needed = gap <= 0
                    ? 0
                    : (cur->timeScale > 0 ? gap / cur->timeScale : std::numeric_limits<double>::infinity());
                if (needed <= remaining) {
                    step = needed;
                    switching = true;
                }
            }
            Advance(*cur, step, true);
            AdvanceMixing(*cur, step);
            remaining -= step;
            if (!switching) break;
            // The queued entry takes over; the one before it mixes out under it.
            cur->next_.reset();
            next->mixingFrom_ = cur;
            tracks_[i] = next;
        }
        TrackEntryPtr cur = tracks_[i];
        // Kept while something still fades beneath it or waits behind it, as freeing the track
        // would lose both.
        if (cur && cur->IsEmptyAnimation() && !cur->mixingFrom_ && !cur->next_ && cur->trackTime_ >= cur->mixDuration) {
            tracks_[i].reset(); // faded out to nothing
            EndChain(cur);
        }
    }
    Drain();
}

// ---------------------------------------------------------------- callbacks

int AnimationState::AddEventListener(std::function<void(TrackEntry&, const AnimationEvent&)> listener) {
    // One counter numbers listeners of all kinds, so RemoveListener needs only the token.
    listeners_.push_back({nextToken_, Kind::Event, {}, std::move(listener)});
    return nextToken_++;
}
int AnimationState::AddStartListener(std::function<void(TrackEntry&)> listener) {
    listeners_.push_back({nextToken_, Kind::Start, std::move(listener), {}});
    return nextToken_++;
}
int AnimationState::AddCompleteListener(std::function<void(TrackEntry&)> listener) {
    listeners_.push_back({nextToken_, Kind::Complete, std::move(listener), {}});
    return nextToken_++;
}
int AnimationState::AddEndListener(std::function<void(TrackEntry&)> listener) {
    listeners_.push_back({nextToken_, Kind::End, std::move(listener), {}});
    return nextToken_++;
}
void AnimationState::RemoveListener(int token) {
    std::erase_if(listeners_, [token](const Listener& l) { return l.token == token; });
}

void AnimationState::Queue(Kind kind, const TrackEntryPtr& e, const AnimationEvent* ev) {
    // The entry is held by shared pointer and the event is copied, so both outlast a track change
    // made before delivery.
    Pending p{kind, e, {}};
    if (ev) p.event = *ev;
    pending_.push_back(std::move(p));
}

void AnimationState::Drain() {
    if (draining_) return; // callbacks that change tracks queue more; this loop picks them up
    draining_ = true;
    for (size_t k = 0; k < pending_.size(); ++k) {
        // Taken by copy and by index because callbacks can append to pending_ and move its
        // storage.
        Pending p = pending_[k];
        TrackEntry& e = *p.entry;
        // Copies: a callback may replace itself or remove listeners while it runs.
        switch (p.kind) {
        case Kind::Start:
            if (auto fn = e.onStart) fn(e);
            break;
        case Kind::Complete:
            if (auto fn = e.onComplete) fn(e);
            break;
        case Kind::End:
            if (auto fn = e.onEnd) fn(e);
            break;
        case Kind::Event:
            if (auto fn = e.onEvent) fn(e, p.event);
            break;
        }
        // A listener removed during this item is still called for it; one added hears from the
        // next item on.
        auto listeners = listeners_;
        for (const Listener& l : listeners) {
            if (l.kind != p.kind) continue;
            if (p.kind == Kind::Event) l.event(e, p.event);
            else l.entry(e);
        }
    }
    pending_.clear();
    draining_ = false;
}

} // namespace eng
