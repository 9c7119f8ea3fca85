/*
 * Opens the audio device, reads the sound table and obtains the clip bank, each on first request
 * and then kept. The bank comes from the worker when StartSynthesis ran before it was needed, and
 * is otherwise synthesised on the calling thread. Once bank_ holds the clips, the worker is
 * dropped.
 */
#include "core/audio/AudioOutput.h"

#include "engine/audio/SdlAudioDevice.h"
#include "engine/audio/SilentAudioDevice.h"
#include "engine/core/Log.h"

namespace game {

AudioOutput::~AudioOutput() {
    if (device_) device_->Shutdown();
}

eng::AudioDevice& AudioOutput::device() {
    if (!device_) {
        if (eng::Engine::Get().headless()) device_ = std::make_unique<eng::SilentAudioDevice>();
        else device_ = std::make_unique<eng::SdlAudioDevice>();
        device_->Init(); // a device that cannot open logs it and plays nothing
    }
    return *device_;
}

const SoundTable& AudioOutput::table() {
    if (!table_) table_ = SoundTable::Load(eng::Engine::Get().dataDir() + "/" + kSoundTableFile);
    return *table_;
}

void AudioOutput::StartSynthesis(SoundBankWorker::Maker make) {
    // With a bank made or a worker running there is nothing left to start, so a repeated call has
    // no effect.
    if (bank_ || worker_) return;
    if (!make) make = [](const SoundTable& t, const std::atomic<bool>& stop) { return SoundBank::Synthesise(t, stop); };
    worker_ = std::make_unique<SoundBankWorker>(table(), std::move(make));
}

const SoundBank* AudioOutput::ReadyBank() {
    if (bank_) return &*bank_;
    if (!worker_) return &bank();
    std::optional<SoundBank> made = worker_->TakeIfDone();
    if (!made) return nullptr;
    bank_ = std::move(made);
    // TakeIfDone has already joined the thread, so destroying the worker here does not hold up the
    // frame.
    worker_.reset();
    eng::Log::Info("Sounds: the clips are ready");
    return &*bank_;
}

const SoundBank& AudioOutput::bank() {
    if (!bank_) {
        if (worker_) bank_ = worker_->Wait();
        else bank_ = SoundBank::Synthesise(table());
        worker_.reset();
    }
    return *bank_;
}

} // namespace game
