/*
 * Turns a channel's level, the master and a sound's own scale into one loudness in 0..1; setters
 * clamp on the way in.
 */
#include "engine/audio/ChannelVolumes.h"

#include "engine/core/Log.h"

#include <algorithm>
#include <cmath>

namespace eng {

// std::clamp would hand a NaN straight back, so it is caught first.
float ChannelVolumes::Clamp01(float v) { return std::isnan(v) ? 0.0f : std::clamp(v, 0.0f, 1.0f); }

void ChannelVolumes::SetMaster(float volume) { master_ = Clamp01(volume); }

void ChannelVolumes::Set(const std::string& channel, float volume) { volumes_[channel] = Clamp01(volume); }

float ChannelVolumes::Get(const std::string& channel) const {
    auto it = volumes_.find(channel);
    return it == volumes_.end() ? 1.0f : it->second;
}

void ChannelVolumes::Resolve(const std::string& channel) {
    if (Has(channel)) return;
    Log::Warning("Audio channel '{}' was never set up; it plays at volume 1", channel);
    volumes_[channel] = 1.0f;
}

float ChannelVolumes::Effective(const std::string& channel, float scale) const {
    // Example: channel 0.5, master 0.5, scale 0.8 gives 0.2.
    return Clamp01(Get(channel) * master_ * Clamp01(scale));
}

} // namespace eng
