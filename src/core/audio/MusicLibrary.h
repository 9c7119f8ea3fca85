#pragma once
// Music tracks by name, one clip each.
#include <vector>

#include "core/audio/TrackLibrary.h"

namespace game {

class MusicLibrary : public TrackLibrary {
    ENG_COMPONENT(MusicLibrary)
public:
    using MusicGroup = Track;

    // The tracks; left empty, they are the synthesised music tracks of the sound table.
    std::vector<MusicGroup> musicGroups;

protected:
    std::vector<Track>& Tracks() override { return musicGroups; }
    const eng::ClipBank* SynthesisedTracks() override;
};

} // namespace game
