#pragma once
// What the game sounds through, one per engine: the audio device of this run and the clips synthesised
// for it. The back end is chosen here and nowhere else: SDL_mixer in a window, silent when headless.
#include <memory>
#include <optional>

#include "core/audio/SoundBank.h"
#include "core/audio/SoundBankWorker.h"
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

    // Starts making the game's clips on a worker thread, so that no frame of play waits for the synthesis;
    // start-up calls it. The table is read here, on the main thread. `make` stands in for the synthesis in tests.
    void StartSynthesis(SoundBankWorker::Maker make = {});
    // The game's clips once they are made; nullptr while the worker still makes them. Never waits. Without
    // StartSynthesis the clips are made here, on first use.
    const SoundBank* ReadyBank();
    // The game's clips, waiting for the worker when it still runs.
    const SoundBank& bank();
    // The sound table the clips are made from, read on first use.
    const SoundTable& table();

private:
    std::unique_ptr<eng::AudioDevice> device_;
    std::optional<SoundTable> table_;
    std::optional<SoundBank> bank_;
    std::unique_ptr<SoundBankWorker> worker_;
};

} // namespace game
