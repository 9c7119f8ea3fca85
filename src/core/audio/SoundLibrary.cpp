/*
 * Fills the sound groups from the editor's array, or from the synthesised bank when that is empty,
 * and answers a name with one random take. Until the bank is ready, each request tries the fill
 * again and returns nullptr.
 */
#include "core/audio/SoundLibrary.h"

#include "core/audio/AudioOutput.h"
#include "core/audio/ClipLibrary.h"
#include "core/util/Random.h"

namespace game {

ENG_REGISTER_COMPONENT(SoundLibrary, nullptr);

void SoundLibrary::FillDictionary() {
    if (filled_) return;
    if (soundGroups.empty()) {
        const SoundBank* made = eng::Engine::Get().GetService<AudioOutput>().ReadyBank();
        if (!made) return;
        const eng::ClipBank& bank = made->sounds;
        for (const std::string& name : bank.GroupNames()) {
            auto clips = bank.Group(name);
            soundGroups.push_back({name, std::vector<eng::Clip>(clips.begin(), clips.end())});
        }
    }
    filled_ = true;
    cliplibrary::Fill(TypeName(), soundGroups, groupDictionary);
}

const eng::Clip* SoundLibrary::GetClipFromName(const std::string& name) {
    FillDictionary();
    if (!filled_) {
        const auto& takes = eng::Engine::Get().GetService<AudioOutput>().table().sounds;
        // Draws with the table's take count in place of the pick made once the clips exist. A name
        // outside the table draws nothing, just as an unknown group draws nothing below.
        if (auto group = takes.find(name); group != takes.end()) Random::Range(0, group->second);
        return nullptr;
    }
    auto it = groupDictionary.find(name);
    if (it == groupDictionary.end() || it->second.empty()) return nullptr;
    const int take = Random::Range(0, static_cast<int>(it->second.size()));
    return &it->second[static_cast<std::size_t>(take)];
}

} // namespace game
