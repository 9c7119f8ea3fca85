#include "core/audio/MusicLibrary.h"

#include "core/audio/AudioOutput.h"

namespace game {

ENG_REGISTER_COMPONENT(MusicLibrary, nullptr);

const eng::ClipBank& MusicLibrary::SynthesisedTracks() {
    return eng::Engine::Get().GetService<AudioOutput>().bank().music;
}

} // namespace game
