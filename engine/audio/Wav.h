#pragma once
// Writes a clip as a RIFF/WAVE file image in memory, the form SDL_mixer loads from a memory stream.
#include "engine/audio/Clip.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace eng {

class Wav {
public:
    // The clip as a 16-bit PCM WAVE image (44-byte header, then the samples little-endian).
    static std::vector<std::uint8_t> Encode(const Clip& clip);
    // The clip from firstFrame on; with wrap, the frames before firstFrame follow at the end, so the image
    // loops exactly like the clip but begins elsewhere.
    static std::vector<std::uint8_t> Encode(const Clip& clip, std::size_t firstFrame, bool wrap);
};

} // namespace eng
