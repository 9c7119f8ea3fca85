#pragma once
// Numbered animation tracks with queues, mixing and named events.
//
// Queue rule: an entry added with a delay above 0 starts that many seconds after the start of the entry
// before it; with 0 or less it starts at that entry's end (for a loop, the end of the loop then playing),
// minus its own mix duration, plus the delay. On an empty track it starts at once.
//
// Events: every event of a playing entry fires as its playhead crosses it, on every loop. An entry being
// mixed out keeps firing while (mix time / mix duration) is below its event threshold; with a mix of 0 a
// replaced entry fires nothing more. Callbacks (start, complete, end, event) run at the end of Update.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/SkeletonData.h"

namespace eng {

class AnimationState;
class Skeleton;
class TrackEntry;
using TrackEntryPtr = std::shared_ptr<TrackEntry>;

class TrackEntry {
public:
    const Animation* animation() const { return animation_; }
    bool IsEmptyAnimation() const;
    int trackIndex() const { return track_; }
    bool loop = false;
    float mixDuration = 0;    // seconds over which the entry before it fades out
    float eventThreshold = 0; // events of this entry still fire while mixing out below this mix fraction
    float attachmentThreshold = 0;
    float timeScale = 1; // the entry's own speed

    // Seconds this entry has played (its speed applied).
    float trackTime() const { return static_cast<float>(trackTime_); }
    // Time within the animation: wrapped for loops, held at the end otherwise.
    float animationTime() const;
    bool IsComplete() const;
    // How far the fade from the entry before it has come (1 when no mix is running).
    float mixFraction() const;
    const TrackEntryPtr& next() const { return next_; }
    const TrackEntryPtr& mixingFrom() const { return mixingFrom_; }

    std::function<void(TrackEntry&)> onStart;
    std::function<void(TrackEntry&)> onComplete; // at the end of each loop (once for no loop)
    std::function<void(TrackEntry&)> onEnd;      // the entry will not be played again
    std::function<void(TrackEntry&, const AnimationEvent&)> onEvent;

private:
    friend class AnimationState;
    double StartThreshold() const { return queueBase_ - (subtractMix_ ? mixDuration : 0.0); }

    const Animation* animation_ = nullptr;
    int track_ = 0;
    double trackTime_ = 0;
    double mixTime_ = 0;
    double queueBase_ = 0;
    bool subtractMix_ = false;
    bool started_ = false;
    bool ended_ = false;
    TrackEntryPtr next_;
    TrackEntryPtr mixingFrom_;
};

class AnimationState {
public:
    explicit AnimationState(std::shared_ptr<const SkeletonData> data);
    const SkeletonData& data() const { return *data_; }

    // Plays an animation at once, replacing the track's entry (which then mixes out) and its queue.
    // A name the data lacks leaves the track unchanged and returns null.
    TrackEntryPtr SetAnimation(int track, const std::string& animationName, bool loop);
    TrackEntryPtr SetAnimation(int track, const Animation* animation, bool loop);
    // Queues an animation after the track's last entry (see the queue rule above).
    TrackEntryPtr AddAnimation(int track, const std::string& animationName, bool loop, float delay);
    TrackEntryPtr AddAnimation(int track, const Animation* animation, bool loop, float delay);
    // Fades the track out to nothing over `mixDuration`; the track is then cleared.
    TrackEntryPtr SetEmptyAnimation(int track, float mixDuration);
    TrackEntryPtr AddEmptyAnimation(int track, float mixDuration, float delay);
    // Stops a track (its entries end now) or all of them.
    void ClearTrack(int track);
    void ClearTracks();
    // The entry playing on a track, or null.
    TrackEntryPtr GetCurrent(int track) const;
    int trackCount() const { return static_cast<int>(tracks_.size()); }

    // Moves every track by `delta` seconds (times the state's speed) and runs the callbacks.
    void Update(float delta);
    // Poses the skeleton from the timelines playing, track by track (a later track wins where both key a
    // bone), fading from an entry mixing out to the one replacing it. What no animation of the data keys is
    // left as it is, so code may move those bones; data without timelines is not touched at all.
    void Apply(Skeleton& skeleton) const;
    float timeScale = 1; // speed factor of the whole skeleton

    // One listener hears every track's events; returns a token for removal.
    int AddEventListener(std::function<void(TrackEntry&, const AnimationEvent&)> listener);
    int AddStartListener(std::function<void(TrackEntry&)> listener);
    int AddCompleteListener(std::function<void(TrackEntry&)> listener);
    int AddEndListener(std::function<void(TrackEntry&)> listener);
    void RemoveListener(int token);

    // The animation empty entries play.
    static const Animation* EmptyAnimation();

private:
    enum class Kind { Start, Complete, End, Event };
    struct Pending {
        Kind kind;
        TrackEntryPtr entry;
        AnimationEvent event;
    };
    struct Listener {
        int token;
        Kind kind;
        std::function<void(TrackEntry&)> entry;
        std::function<void(TrackEntry&, const AnimationEvent&)> event;
    };

    TrackEntryPtr NewEntry(int track, const Animation* animation, bool loop);
    TrackEntryPtr& Track(int track);
    void Advance(TrackEntry& e, double step, bool eventsAllowed);
    void AdvanceMixing(TrackEntry& to, double step);
    void EndChain(const TrackEntryPtr& e);
    void Queue(Kind kind, const TrackEntryPtr& e, const AnimationEvent* ev = nullptr);
    void Drain();
    static double TrackComplete(const TrackEntry& e);

    std::shared_ptr<const SkeletonData> data_;
    std::vector<TrackEntryPtr> tracks_;
    std::vector<Pending> pending_;
    std::vector<Listener> listeners_;
    int nextToken_ = 1;
    bool draining_ = false;
};

} // namespace eng
