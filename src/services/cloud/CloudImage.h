#pragma once
// The profile's image in the cloud record: built from the profile for a save, read back (and checked)
// from a loaded record, and weighed against another image to tell which holds more progress.
#include <optional>
#include <string>

#include "core/profile/Config.h"
#include "engine/sdk/CloudSave.h"

namespace game::CloudImage {

// The image of the current profile: balances, unlocked levels, one record per hero of the catalogue and
// one per reached map of each unlocked difficulty. `savedAt` goes into "DataTime".
Config::PlayerData FromProfile(const std::string& savedAt);

// The ten keys, each value as JSON text.
eng::sdk::CloudRecord ToRecord(const Config::PlayerData& image);

// The image a loaded record holds; none, with the reason, when a key other than "DataTime" is missing
// or a value is not of its form (the arrays are read as JSON arrays of records).
struct ReadResult {
    std::optional<Config::PlayerData> image;
    std::string error; // names the key, never its value
};
ReadResult FromRecord(const eng::sdk::CloudRecord& record);

// A record with no "Gold" key: the player has no cloud copy yet.
bool IsEmpty(const eng::sdk::CloudRecord& record);

// Negative when `a` holds less progress than `b`, 0 when as much, positive when more: the further
// unlocked level (Normal, then Hard, then Hell), then more stars, then more gold.
int CompareProgress(const Config::PlayerData& a, const Config::PlayerData& b);

} // namespace game::CloudImage
