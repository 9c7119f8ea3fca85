#pragma once
// The window's audio back end on SDL_mixer: one-shots and loops as chunks on mixer channels, the music track as
// a streamed in-memory WAVE so it can start at any second. When no audio device opens (no sound card, a CI
// machine) it logs one warning and carries on as a SilentAudioDevice, so the game never fails for want of sound.
// Main thread only; shut it down before SDL_Quit.
#include "engine/audio/AudioDevice.h"

#include <memory>

namespace eng {

class SdlAudioDevice final : public AudioDevice {
public:
    SdlAudioDevice();
    ~SdlAudioDevice() override;
    SdlAudioDevice(const SdlAudioDevice&) = delete;
    SdlAudioDevice& operator=(const SdlAudioDevice&) = delete;

    bool Init() override;
    void Shutdown() override;
    void Update(float dt) override;

    void SetMasterVolume(float volume) override;
    float MasterVolume() const override;
    void SetChannelVolume(const std::string& channel, float volume) override;
    float ChannelVolume(const std::string& channel) const override;

    void PlayOneShot(const Clip& clip, const std::string& channel, float volume) override;

    void PlayMusic(const Clip& clip, const std::string& channel, float startSecond, bool loop,
                   float delaySeconds) override;
    void StopMusic() override;
    bool IsMusicPlaying() const override;
    std::string MusicClipName() const override;
    float MusicPosition() const override;

    LoopId PlayLoop(const Clip& clip, const std::string& channel, float volume, float delaySeconds) override;
    void StopLoop(LoopId id) override;
    bool IsLoopPlaying(LoopId id) const override;

    // True while a real audio device is open (false before Init, after Shutdown, or when it could not open).
    bool IsOpen() const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

} // namespace eng
