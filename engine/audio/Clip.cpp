/*
 * Checks PCM data before holding it, so that a clip either has whole mono or stereo frames or
 * reads as empty. Float input is converted first and passes through the same checks.
 */
#include "engine/audio/Clip.h"

#include "engine/core/Log.h"

#include <algorithm>
#include <cmath>

namespace eng {

Clip::Clip(std::string name, std::vector<std::int16_t> samples, int channels, int sampleRate) : name_(std::move(name)) {
    // Checked before the modulo below, which would otherwise divide by zero for 0 channels. An
    // early return leaves data_ null and the defaults in place.
    if (channels != 1 && channels != 2) {
        Log::Warning("Clip '{}': {} channels is not mono or stereo; the clip is left empty", name_, channels);
        return;
    }
    if (sampleRate <= 0) {
        Log::Warning("Clip '{}': sample rate {} is not positive; the clip is left empty", name_, sampleRate);
        return;
    }
    if (samples.size() % static_cast<std::size_t>(channels) != 0) {
        Log::Warning("Clip '{}': {} samples do not make whole {}-channel frames; the clip is left empty", name_,
                     samples.size(), channels);
        return;
    }
    channels_ = channels;
    sampleRate_ = sampleRate;
    data_ = std::make_shared<const std::vector<std::int16_t>>(std::move(samples));
}

Clip Clip::FromFloat(std::string name, std::span<const float> samples, int channels, int sampleRate) {
    std::vector<std::int16_t> pcm(samples.size());
    for (std::size_t i = 0; i < samples.size(); ++i) {
        float s = samples[i];
        // Infinity becomes silence here, not full level; 0.5 becomes 16384 and -1 becomes -32767.
        if (!std::isfinite(s)) s = 0.0f;
        pcm[i] = static_cast<std::int16_t>(std::lround(std::clamp(s, -1.0f, 1.0f) * 32767.0f));
    }
    return Clip(std::move(name), std::move(pcm), channels, sampleRate);
}

std::span<const std::int16_t> Clip::Samples() const {
    if (!data_) return {};
    return {data_->data(), data_->size()};
}

} // namespace eng
