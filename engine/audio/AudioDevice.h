#pragma once
// The audio platform: one-shot sounds and looping sounds on named channels, one music track, volumes per
// channel under a master volume. SdlAudioDevice plays through SDL_mixer; SilentAudioDevice only records.
#include "engine/audio/Clip.h"

#include <string>

namespace eng {

// Identifies a looping sound started with PlayLoop; 0 is never a valid id.
using LoopId = int;

class AudioDevice {
public:
    virtual ~AudioDevice() = default;

    // Opens the device. False when it could not open; the device then stays usable and plays nothing.
    virtual bool Init() = 0;
    // Stops everything and closes the device; safe to call twice.
    virtual void Shutdown() = 0;
    // Starts delayed sounds whose time has come and releases finished ones; dt in real seconds, once a frame.
    virtual void Update(float dt) = 0;

    // Master volume (0..1) over every channel; changes apply to sounds already playing.
    virtual void SetMasterVolume(float volume) = 0;
    virtual float MasterVolume() const = 0;
    // A channel's volume (0..1), making the channel if it is new; changes apply to sounds already playing.
    virtual void SetChannelVolume(const std::string& channel, float volume) = 0;
    // A channel's volume; 1 for a channel never set.
    virtual float ChannelVolume(const std::string& channel) const = 0;

    // Plays a clip once on a channel at channel x master x volume; overlapping calls overlap.
    virtual void PlayOneShot(const Clip& clip, const std::string& channel, float volume) = 0;

    // Puts a clip on the music track, replacing what was there, and starts it after delaySeconds at
    // startSecond into the clip. A looping track goes back to the clip's beginning at its end. An empty clip
    // leaves the track without a clip, as StopMusic does.
    virtual void PlayMusic(const Clip& clip, const std::string& channel, float startSecond, bool loop,
                           float delaySeconds) = 0;
    // Stops the music and takes its clip off the track.
    virtual void StopMusic() = 0;
    // True while the music plays or waits out its delay.
    virtual bool IsMusicPlaying() const = 0;
    // Name of the clip on the music track ("" when none); kept after a one-time track ends, until StopMusic.
    virtual std::string MusicClipName() const = 0;
    // Play position of the music in seconds (0 before it starts).
    virtual float MusicPosition() const = 0;

    // Starts a clip repeating on a channel after delaySeconds, until StopLoop.
    virtual LoopId PlayLoop(const Clip& clip, const std::string& channel, float volume, float delaySeconds) = 0;
    // Stops a looping sound; an unknown or finished id does nothing.
    virtual void StopLoop(LoopId id) = 0;
    // True while the loop plays or waits out its delay.
    virtual bool IsLoopPlaying(LoopId id) const = 0;
};

} // namespace eng
