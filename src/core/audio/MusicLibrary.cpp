/*
 * Supplies the music library with the music part of the shared sound bank, or nullptr until it is
 * ready.
 */
#include "core/audio/MusicLibrary.h"

#include "core/audio/AudioOutput.h"

namespace game {

ENG_REGISTER_COMPONENT(MusicLibrary, nullptr);

const eng::ClipBank* MusicLibrary::SynthesisedTracks() {
    const SoundBank* bank = eng::Engine::Get().GetService<AudioOutput>().ReadyBank();
    return bank ? &bank->music : nullptr;
}

} // namespace game
