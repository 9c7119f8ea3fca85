#pragma once
// A named piece of PCM sound: 16-bit samples, mono or stereo, shared read-only between copies.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace eng {

class Clip {
public:
    static constexpr int kDefaultSampleRate = 44100;

    // An empty clip (no name, no samples); plays nothing.
    Clip() = default;
    // A clip from interleaved 16-bit samples; bad shapes (channels not 1 or 2, rate not positive, a partial frame)
    // are logged and give an empty clip with the name kept.
    Clip(std::string name, std::vector<std::int16_t> samples, int channels = 1, int sampleRate = kDefaultSampleRate);
    // A clip from interleaved float samples in -1..1 (values outside are clipped).
    static Clip FromFloat(std::string name, std::span<const float> samples, int channels = 1,
                          int sampleRate = kDefaultSampleRate);

    const std::string& Name() const { return name_; }
    int Channels() const { return channels_; }
    int SampleRate() const { return sampleRate_; }
    // Number of sample frames (one sample per channel each).
    std::size_t FrameCount() const { return data_ ? data_->size() / static_cast<std::size_t>(channels_) : 0; }
    // Length in seconds.
    float Duration() const { return static_cast<float>(FrameCount()) / static_cast<float>(sampleRate_); }
    bool Empty() const { return FrameCount() == 0; }
    // Interleaved samples.
    std::span<const std::int16_t> Samples() const;
    // The shared sample buffer: equal for a clip and its copies, so back ends can cache per clip.
    const std::shared_ptr<const std::vector<std::int16_t>>& Data() const { return data_; }
    // Bytes of sample memory this clip holds (shared copies count once each).
    std::size_t MemoryBytes() const { return data_ ? data_->size() * sizeof(std::int16_t) : 0; }

private:
    std::string name_;
    int channels_ = 1;
    int sampleRate_ = kDefaultSampleRate;
    std::shared_ptr<const std::vector<std::int16_t>> data_;
};

} // namespace eng
