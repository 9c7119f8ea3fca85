/*
 * Builds the name-to-clip dictionary once, from the track array or, when that is empty, from the
 * subclass's synthesised bank. A look-up does not trigger the fill, so a request made before
 * FillDictionary succeeds finds nothing.
 */
#include "core/audio/TrackLibrary.h"

#include "core/audio/ClipLibrary.h"

namespace game {

void TrackLibrary::FillDictionary() {
    if (filled_) return;
    std::vector<Track>& tracks = Tracks();
    if (tracks.empty()) {
        const eng::ClipBank* bank = SynthesisedTracks();
        if (!bank) return;
        for (const std::string& name : bank->GroupNames())
            if (const eng::Clip* clip = bank->First(name)) tracks.push_back({name, *clip});
    }
    filled_ = true;
    cliplibrary::Fill(TypeName(), tracks, groupDictionary);
}

const eng::Clip* TrackLibrary::GetClipFromName(const std::string& name) const {
    auto it = groupDictionary.find(name);
    return it == groupDictionary.end() ? nullptr : &it->second;
}

} // namespace game
