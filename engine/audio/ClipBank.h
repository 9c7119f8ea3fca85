#pragma once
// Clips filed under group names: a group holds one clip (a music track) or several takes of one sound.
#include "engine/audio/Clip.h"

#include <cstddef>
#include <map>
#include <span>
#include <string>
#include <vector>

namespace eng {

class ClipBank {
public:
    // Adds a clip to a group, making the group on first use; an empty clip is logged and left out.
    void Add(const std::string& group, Clip clip);
    // Adds `takes` synthesised takes of the sound a group's name makes (see Synth::Effect).
    void AddSynthEffect(const std::string& group, int takes);
    // Adds the synthesised track a name makes, `seconds` long (see Synth::Music).
    void AddSynthMusic(const std::string& name, float seconds);

    // The group's clips, in the order added; empty when no group has that name.
    std::span<const Clip> Group(const std::string& group) const;
    // The group's first clip, or nullptr when no group has that name.
    const Clip* First(const std::string& group) const;
    bool Has(const std::string& group) const { return groups_.count(group) != 0; }
    // Every group name, sorted.
    std::vector<std::string> GroupNames() const;
    // Bytes of sample memory held by the bank's clips.
    std::size_t MemoryBytes() const;

private:
    std::map<std::string, std::vector<Clip>, std::less<>> groups_;
};

} // namespace eng
