#pragma once
// Tracks by name, one clip each: what the music and the ambient libraries share.
#include <map>
#include <string>
#include <vector>

#include "engine/audio/ClipBank.h"
#include "engine/core/Reflection.h"

namespace game {

class TrackLibrary : public eng::Component {
public:
    struct Track {
        std::string name;
        eng::Clip clip;
    };

    std::map<std::string, eng::Clip, std::less<>> groupDictionary;

    void Awake() override { FillDictionary(); }

    // Adds every track, in array order, under its name; left empty, the array is first filled with the
    // synthesised tracks. Runs once; the manager calls it too, so the dictionary is full before its first
    // request whatever order the components woke in. Until the synthesised tracks are made it does nothing
    // and is tried again.
    void FillDictionary();
    // True once the dictionary is filled.
    bool Ready() const { return filled_; }

    // The track's clip; nullptr when no track has that name.
    const eng::Clip* GetClipFromName(const std::string& name) const;

protected:
    virtual std::vector<Track>& Tracks() = 0;
    // The tracks synthesised from the sound table for this library; nullptr while they are being made.
    virtual const eng::ClipBank* SynthesisedTracks() = 0;

private:
    bool filled_ = false;
};

} // namespace game
