#include "engine/audio/Wav.h"

#include <algorithm>

namespace eng {
namespace {

void PutU16(std::vector<std::uint8_t>& out, std::uint16_t v) {
    out.push_back(static_cast<std::uint8_t>(v & 0xff));
    out.push_back(static_cast<std::uint8_t>(v >> 8));
}

void PutU32(std::vector<std::uint8_t>& out, std::uint32_t v) {
    for (int shift = 0; shift < 32; shift += 8) out.push_back(static_cast<std::uint8_t>((v >> shift) & 0xff));
}

void PutTag(std::vector<std::uint8_t>& out, const char* tag) { out.insert(out.end(), tag, tag + 4); }

} // namespace

std::vector<std::uint8_t> Wav::Encode(const Clip& clip) { return Encode(clip, 0, false); }

std::vector<std::uint8_t> Wav::Encode(const Clip& clip, std::size_t firstFrame, bool wrap) {
    const auto all = clip.Samples();
    const auto channels = static_cast<std::uint16_t>(clip.Channels());
    const auto rate = static_cast<std::uint32_t>(clip.SampleRate());
    const std::size_t split = std::min(firstFrame, clip.FrameCount()) * channels;
    const auto tail = all.subspan(split);
    const auto head = wrap ? all.first(split) : all.first(0);
    const auto dataBytes = static_cast<std::uint32_t>((tail.size() + head.size()) * 2);

    std::vector<std::uint8_t> out;
    out.reserve(44 + dataBytes);
    PutTag(out, "RIFF");
    PutU32(out, 36 + dataBytes);
    PutTag(out, "WAVE");
    PutTag(out, "fmt ");
    PutU32(out, 16);
    PutU16(out, 1); // integer PCM
    PutU16(out, channels);
    PutU32(out, rate);
    PutU32(out, rate * channels * 2);
    PutU16(out, static_cast<std::uint16_t>(channels * 2));
    PutU16(out, 16);
    PutTag(out, "data");
    PutU32(out, dataBytes);
    const std::size_t start = out.size();
    out.resize(start + dataBytes);
    std::uint8_t* dst = out.data() + start;
    for (auto part : {tail, head}) {
        for (std::int16_t s : part) {
            const auto u = static_cast<std::uint16_t>(s);
            *dst++ = static_cast<std::uint8_t>(u & 0xff);
            *dst++ = static_cast<std::uint8_t>(u >> 8);
        }
    }
    return out;
}

} // namespace eng
