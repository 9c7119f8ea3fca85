/*
 * Files clips in vectors keyed by group name; synthesised and ready-made clips go in through the
 * same Add, and lookups hand out views into those vectors.
 */
#include "engine/audio/ClipBank.h"

#include "engine/audio/Synth.h"
#include "engine/core/Log.h"

namespace eng {

void ClipBank::Add(const std::string& group, Clip clip) {
    // Refusing before groups_[group] runs means no group is ever made without a clip, so Has and
    // First agree.
    if (clip.Empty()) {
        Log::Warning("Clip bank: the empty clip '{}' is not added to group '{}'", clip.Name(), group);
        return;
    }
    groups_[group].push_back(std::move(clip));
}

void ClipBank::AddSynthEffect(const std::string& group, int takes) {
    for (int take = 0; take < takes; ++take) Add(group, Synth::Effect(group, take));
}

void ClipBank::AddSynthMusic(const std::string& name, float seconds) { Add(name, Synth::Music(name, seconds)); }

// The span, like First's pointer, views the vector itself, so a later Add to that group can leave
// it dangling.
std::span<const Clip> ClipBank::Group(const std::string& group) const {
    auto it = groups_.find(group);
    if (it == groups_.end()) return {};
    return it->second;
}

const Clip* ClipBank::First(const std::string& group) const {
    auto clips = Group(group);
    return clips.empty() ? nullptr : &clips.front();
}

std::vector<std::string> ClipBank::GroupNames() const {
    std::vector<std::string> names;
    names.reserve(groups_.size());
    for (const auto& [name, clips] : groups_) names.push_back(name);
    return names;
}

std::size_t ClipBank::MemoryBytes() const {
    std::size_t bytes = 0;
    for (const auto& [name, clips] : groups_)
        for (const Clip& clip : clips) bytes += clip.MemoryBytes();
    return bytes;
}

} // namespace eng
