#pragma once
// Filling a library's dictionary from its editor array, shared by the sound, music and ambient libraries:
// groups go in array order under their names; a second group of the same name and a group without a clip
// are bad data, logged and left out so the rest of the library still loads.
#include <map>
#include <string>
#include <vector>

#include "engine/audio/Clip.h"
#include "engine/core/Log.h"

namespace game::cliplibrary {

inline eng::Clip Usable(const eng::Clip& clip) { return clip; }
// A group's clips without the empty ones, so a pick never lands on silence.
inline std::vector<eng::Clip> Usable(const std::vector<eng::Clip>& clips) {
    std::vector<eng::Clip> usable;
    for (const eng::Clip& clip : clips)
        if (!clip.Empty()) usable.push_back(clip);
    return usable;
}
inline bool IsEmpty(const eng::Clip& clip) { return clip.Empty(); }
inline bool IsEmpty(const std::vector<eng::Clip>& clips) { return clips.empty(); }

// Group has `name` and `clip` (one clip or a list of clips); Value is the dictionary's value type.
template <class Group, class Value> void Fill(const char* library, const std::vector<Group>& groups,
                                              std::map<std::string, Value, std::less<>>& dictionary) {
    for (const Group& group : groups) {
        Value clips = Usable(group.clip);
        if (IsEmpty(clips)) {
            eng::Log::Error("{}: group \"{}\" has no clip; it is left out", library, group.name);
            continue;
        }
        if (!dictionary.emplace(group.name, std::move(clips)).second)
            eng::Log::Error("{}: a second group named \"{}\"; only the first is kept", library, group.name);
    }
}

} // namespace game::cliplibrary
