/*
 * Does an audio device's bookkeeping without making a sound: play calls record what was asked, and
 * time passes only through Update. Music is one optional record with a playing flag, a remaining
 * delay and a position; loops carry just a delay. A one-shot's loudness is fixed when it is
 * played, while that of music and loops is worked out on request, so later volume changes show.
 */
#include "engine/audio/SilentAudioDevice.h"

#include "engine/audio/MusicStart.h"
#include "engine/core/Log.h"

#include <algorithm>
#include <cmath>

namespace eng {

void SilentAudioDevice::Shutdown() {
    StopMusic();
    loops_.clear();
}

void SilentAudioDevice::Update(float dt) {
    if (!std::isfinite(dt) || dt <= 0.0f) return;
    if (music_ && musicPlaying_) {
        float run = dt;
        // The delay uses up the frame first and only the rest moves the track: with 0.3 s left and
        // dt 0.5, the position advances 0.2 s.
        if (musicDelayLeft_ > 0.0f) {
            const float wait = std::min(musicDelayLeft_, run);
            musicDelayLeft_ -= wait;
            run -= wait;
        }
        if (musicDelayLeft_ <= 0.0f && run > 0.0f) {
            musicPosition_ += run;
            const float duration = music_->duration;
            // In a 10 s clip, reaching 10.5 wraps to 0.5 when looping. Otherwise the position
            // stays at 10 and music_ is kept, so the finished clip can still be named.
            if (musicPosition_ >= duration) {
                if (music_->loop && duration > 0.0f) {
                    musicPosition_ = std::fmod(musicPosition_, duration);
                } else {
                    musicPosition_ = duration;
                    musicPlaying_ = false;
                }
            }
        }
    }
    for (Loop& loop : loops_) loop.delayLeft = std::max(0.0f, loop.delayLeft - dt);
}

void SilentAudioDevice::PlayOneShot(const Clip& clip, const std::string& channel, float volume) {
    if (clip.Empty()) {
        Log::Debug("One-shot of the empty clip '{}' plays nothing", clip.Name());
        return;
    }
    volumes_.Resolve(channel);
    oneShots_.push_back({clip.Name(), channel, volume, volumes_.Effective(channel, volume)});
    // Only the history is trimmed; after 300 plays it holds 256 entries while the count says 300.
    if (oneShots_.size() > kOneShotHistory) oneShots_.pop_front();
    ++oneShotCount_;
}

void SilentAudioDevice::ClearOneShots() {
    oneShots_.clear();
    oneShotCount_ = 0;
}

void SilentAudioDevice::PlayMusic(const Clip& clip, const std::string& channel, float startSecond, bool loop,
                                  float delaySeconds) {
    // An empty clip also ends whatever music was on the track.
    if (clip.Empty()) {
        Log::Debug("Music of the empty clip '{}' leaves the track without a clip", clip.Name());
        StopMusic();
        return;
    }
    volumes_.Resolve(channel);
    const MusicStart start = MusicStart::For(clip.Duration(), startSecond, loop, delaySeconds);
    music_ = Music{clip.Name(), channel, start.position, loop, start.delay, clip.Duration()};
    musicPosition_ = start.position;
    musicDelayLeft_ = start.delay;
    musicPlaying_ = !start.finished;
    ++musicStarts_;
}

void SilentAudioDevice::StopMusic() {
    music_.reset();
    musicPlaying_ = false;
    musicPosition_ = 0.0f;
    musicDelayLeft_ = 0.0f;
}

float SilentAudioDevice::MusicVolume() const { return music_ ? volumes_.Effective(music_->channel, 1.0f) : 0.0f; }

LoopId SilentAudioDevice::PlayLoop(const Clip& clip, const std::string& channel, float volume, float delaySeconds) {
    if (clip.Empty()) {
        Log::Debug("Loop of the empty clip '{}' plays nothing", clip.Name());
        // Real ids count up from 1, so 0 means no loop was started.
        return 0;
    }
    volumes_.Resolve(channel);
    const LoopId id = nextLoopId_++;
    loops_.push_back({id, clip.Name(), channel, volume, MusicStart::SafeDelay(delaySeconds)});
    return id;
}

void SilentAudioDevice::StopLoop(LoopId id) {
    std::erase_if(loops_, [id](const Loop& loop) { return loop.id == id; });
}

float SilentAudioDevice::LoopVolume(LoopId id) const {
    const Loop* loop = FindLoop(id);
    return loop ? volumes_.Effective(loop->channel, loop->volume) : 0.0f;
}

const SilentAudioDevice::Loop* SilentAudioDevice::FindLoop(LoopId id) const {
    // The pointer aims into loops_, so it must not be kept across PlayLoop, StopLoop or Shutdown.
    for (const Loop& loop : loops_)
        if (loop.id == id) return &loop;
    return nullptr;
}

} // namespace eng
