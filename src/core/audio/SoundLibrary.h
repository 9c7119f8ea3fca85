#pragma once
// Sound effects by group name: each group holds several takes of one sound, and a play picks one at random
// so repeated sounds (steps, shots, hits) do not all sound alike.
#include <map>
#include <string>
#include <vector>

#include "engine/audio/Clip.h"
#include "engine/core/Reflection.h"

namespace game {

class SoundLibrary : public eng::Component {
    ENG_COMPONENT(SoundLibrary)
public:
    struct SoundGroup {
        std::string name;
        std::vector<eng::Clip> clip;
    };

    // The groups; left empty, they are the synthesised groups of the sound table.
    std::vector<SoundGroup> soundGroups;
    std::map<std::string, std::vector<eng::Clip>, std::less<>> groupDictionary;

    void Awake() override { FillDictionary(); }

    // Adds every group, in array order, under its name. Runs once; the manager calls it too, so the
    // dictionary is full before its first request whatever order the components woke in. Left empty, the
    // groups wait for the synthesised clips: until those are made this does nothing and is tried again.
    void FillDictionary();
    // True once the dictionary is filled.
    bool Ready() const { return filled_; }

    // One clip of the group, each equally likely; nullptr when no group has that name, or while the
    // synthesised clips are not made yet (the random pick is drawn all the same, so a sound heard or not
    // never changes the game's later draws).
    const eng::Clip* GetClipFromName(const std::string& name);

private:
    bool filled_ = false;
};

} // namespace game
