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

const SoundBank& AudioOutput::bank() {
    if (!bank_) {
        const std::string file = eng::Engine::Get().dataDir() + "/" + kSoundTableFile;
        bank_ = SoundBank::Synthesise(SoundTable::Load(file));
    }
    return *bank_;
}

} // namespace game
