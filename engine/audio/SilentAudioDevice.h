#pragma once
// The headless audio back end: plays nothing, but keeps the state a listener could observe (what was played,
// on which channel, how loud; the music's clip, start second and position) so tests can check the sound rules.
#include "engine/audio/AudioDevice.h"
#include "engine/audio/ChannelVolumes.h"

#include <cstddef>
#include <deque>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace eng {

class SilentAudioDevice final : public AudioDevice {
public:
    // How many one-shots are remembered, so a long headless run keeps bounded memory.
    static constexpr std::size_t kOneShotHistory = 256;

    struct OneShot {
        std::string clip;
        std::string channel;
        float volume = 1.0f;          // as asked by the caller
        float effectiveVolume = 1.0f; // channel x master x volume at the time it was played
    };
    struct Music {
        std::string clip;
        std::string channel;
        float startSecond = 0.0f;
        bool loop = false;
        float delaySeconds = 0.0f;
        float duration = 0.0f;
    };
    struct Loop {
        LoopId id = 0;
        std::string clip;
        std::string channel;
        float volume = 1.0f;
        float delayLeft = 0.0f;
    };

    SilentAudioDevice() = default;
    // Starts with channels and master already set (a back end handing over to silence keeps its volumes).
    explicit SilentAudioDevice(ChannelVolumes volumes) : volumes_(std::move(volumes)) {}

    bool Init() override { return true; }
    void Shutdown() override;
    void Update(float dt) override;

    void SetMasterVolume(float volume) override { volumes_.SetMaster(volume); }
    float MasterVolume() const override { return volumes_.Master(); }
    void SetChannelVolume(const std::string& channel, float volume) override { volumes_.Set(channel, volume); }
    float ChannelVolume(const std::string& channel) const override { return volumes_.Get(channel); }

    void PlayOneShot(const Clip& clip, const std::string& channel, float volume) override;

    void PlayMusic(const Clip& clip, const std::string& channel, float startSecond, bool loop,
                   float delaySeconds) override;
    void StopMusic() override;
    bool IsMusicPlaying() const override { return music_ && musicPlaying_; }
    std::string MusicClipName() const override { return music_ ? music_->clip : std::string(); }
    float MusicPosition() const override { return music_ ? musicPosition_ : 0.0f; }

    LoopId PlayLoop(const Clip& clip, const std::string& channel, float volume, float delaySeconds) override;
    void StopLoop(LoopId id) override;
    bool IsLoopPlaying(LoopId id) const override { return FindLoop(id) != nullptr; }

    // The remembered one-shots, oldest first.
    const std::deque<OneShot>& OneShots() const { return oneShots_; }
    // Every one-shot played since the start or the last ClearOneShots, remembered or not.
    std::size_t OneShotCount() const { return oneShotCount_; }
    void ClearOneShots();
    // The music track as last started, while a clip is on it.
    const std::optional<Music>& CurrentMusic() const { return music_; }
    // How many times PlayMusic put a clip on the track (a restart counts again).
    int MusicStartCount() const { return musicStarts_; }
    // What the music is heard at now: its channel x master; 0 without music.
    float MusicVolume() const;
    // The loops playing or waiting, in start order.
    const std::vector<Loop>& Loops() const { return loops_; }
    // What a loop is heard at now; 0 for an unknown id.
    float LoopVolume(LoopId id) const;

private:
    const Loop* FindLoop(LoopId id) const;

    ChannelVolumes volumes_;
    std::deque<OneShot> oneShots_;
    std::size_t oneShotCount_ = 0;
    std::optional<Music> music_;
    bool musicPlaying_ = false;
    float musicDelayLeft_ = 0.0f;
    float musicPosition_ = 0.0f;
    int musicStarts_ = 0;
    std::vector<Loop> loops_;
    LoopId nextLoopId_ = 1;
};

} // namespace eng
