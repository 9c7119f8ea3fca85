#pragma once
// Named mixer channels with volumes in 0..1 and a master volume over all of them; shared by the back ends.
#include <map>
#include <string>

namespace eng {

class ChannelVolumes {
public:
    // Sets the master volume (clamped to 0..1; a non-number counts as 0).
    void SetMaster(float volume);
    float Master() const { return master_; }
    // Sets a channel's volume, making the channel if it is new (clamped like the master).
    void Set(const std::string& channel, float volume);
    // A channel's volume; 1 for a channel never set.
    float Get(const std::string& channel) const;
    bool Has(const std::string& channel) const { return volumes_.count(channel) != 0; }
    // Makes a channel at volume 1 if nobody set it up, logging once so a misspelt name is noticed.
    void Resolve(const std::string& channel);
    // channel volume x master x scale, clamped to 0..1: what a sound on that channel is heard at.
    float Effective(const std::string& channel, float scale) const;

    // Clamps to 0..1; a non-number becomes 0 so a damaged setting is silent, not loud.
    static float Clamp01(float v);

private:
    float master_ = 1.0f;
    std::map<std::string, float, std::less<>> volumes_;
};

} // namespace eng
