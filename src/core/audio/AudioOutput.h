#pragma once
// What the game sounds through, one per engine: the audio device of this run and the clips synthesised
// for it. The back end is chosen here and nowhere else: SDL_mixer in a window, silent when headless.
#include <memory>
#include <optional>

#include "core/audio/SoundBank.h"
#include "engine/audio/AudioDevice.h"
#include "engine/core/Engine.h"

namespace game {

class AudioOutput : public eng::Engine::Service {
public:
    // The sound table, under the designer data folder.
    static constexpr const char* kSoundTableFile = "assets/sounds.json";

    AudioOutput() = default;
    ~AudioOutput() override;
    AudioOutput(const AudioOutput&) = delete;
    AudioOutput& operator=(const AudioOutput&) = delete;

    // Opens the device for this run if it is not open yet: the SDL_mixer device in a window (silent, with a
    // warning, when no sound card opens), the silent device when the engine is headless. Start-up calls it so
    // the device opens before the first scene rather than at the first sound.
    eng::AudioDevice& device();

    // The game's clips, read from the sound table and synthesised on first use.
    const SoundBank& bank();

private:
    std::unique_ptr<eng::AudioDevice> device_;
    std::optional<SoundBank> bank_;
};

} // namespace game
