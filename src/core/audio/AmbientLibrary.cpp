#include "core/audio/AmbientLibrary.h"

#include "core/audio/AudioOutput.h"

namespace game {

ENG_REGISTER_COMPONENT(AmbientLibrary, nullptr);

const eng::ClipBank& AmbientLibrary::SynthesisedTracks() {
    return eng::Engine::Get().GetService<AudioOutput>().bank().ambient;
}

} // namespace game
