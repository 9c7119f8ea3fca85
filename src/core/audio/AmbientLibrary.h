#pragma once
// Ambient loops by name, one clip each.
#include <vector>

#include "core/audio/TrackLibrary.h"

namespace game {

class AmbientLibrary : public TrackLibrary {
    ENG_COMPONENT(AmbientLibrary)
public:
    using AmbientGroup = Track;

    // The tracks; left empty, they are the synthesised ambient tracks of the sound table.
    std::vector<AmbientGroup> ambientGroups;

protected:
    std::vector<Track>& Tracks() override { return ambientGroups; }
    const eng::ClipBank* SynthesisedTracks() override;
};

} // namespace game
