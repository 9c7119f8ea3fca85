/*
 * Supplies the sound bank's ambient clips as this library's synthesised tracks, or null while no
 * bank is ready.
 */
#include "core/audio/AmbientLibrary.h"

#include "core/audio/AudioOutput.h"

namespace game {

ENG_REGISTER_COMPONENT(AmbientLibrary, nullptr);

const eng::ClipBank* AmbientLibrary::SynthesisedTracks() {
    const SoundBank* bank = eng::Engine::Get().GetService<AudioOutput>().ReadyBank();
    return bank ? &bank->ambient : nullptr;
}

} // namespace game
