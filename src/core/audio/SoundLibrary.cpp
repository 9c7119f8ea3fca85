#include "core/audio/SoundLibrary.h"

#include "core/audio/AudioOutput.h"
#include "core/audio/ClipLibrary.h"
#include "core/util/Random.h"

namespace game {

ENG_REGISTER_COMPONENT(SoundLibrary, nullptr);

void SoundLibrary::FillDictionary() {
    if (filled_) return;
    filled_ = true;
    if (soundGroups.empty()) {
        const eng::ClipBank& bank = eng::Engine::Get().GetService<AudioOutput>().bank().sounds;
        for (const std::string& name : bank.GroupNames()) {
            auto clips = bank.Group(name);
            soundGroups.push_back({name, std::vector<eng::Clip>(clips.begin(), clips.end())});
        }
    }
    cliplibrary::Fill(TypeName(), soundGroups, groupDictionary);
}

const eng::Clip* SoundLibrary::GetClipFromName(const std::string& name) {
    auto it = groupDictionary.find(name);
    if (it == groupDictionary.end() || it->second.empty()) return nullptr;
    const int take = Random::Range(0, static_cast<int>(it->second.size()));
    return &it->second[static_cast<std::size_t>(take)];
}

} // namespace game
