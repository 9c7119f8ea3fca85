/*
 * Checks stored ints against a range on each read and logs a value that had to be replaced,
 * remembering the key and value pairs already logged.
 */
#include "core/profile/ProfileRanges.h"

#include <algorithm>
#include <set>
#include <utility>

#include "core/profile/ProfileStore.h"
#include "engine/core/Log.h"

namespace game::ProfileRanges {

namespace {

// Which damaged values have been reported in this run.
std::set<std::pair<std::string, std::string>>& Reported() {
    static std::set<std::pair<std::string, std::string>> reported;
    return reported;
}

} // namespace

void ReportOutOfRange(const std::string& key, const std::string& stored, const std::string& used) {
    // emplace reports whether the pair was new. A known pair ends here, while the same key with
    // another bad value is logged again.
    if (!Reported().emplace(key, stored).second) return;
    eng::Log::Warning("Profile: \"{}\" holds {}, outside what the game can use; reading {}", key,
                      eng::Log::Excerpt(stored), used);
}

void ForgetReported() { Reported().clear(); }

int GetInRange(const std::string& key, int fallback, int lo, int hi) {
    const int value = ProfileStore::GetInt(key, fallback);
    if (value >= lo && value <= hi) return value;
    // The fallback is returned without a range check of its own, so the caller must pass one that
    // fits lo..hi.
    ReportOutOfRange(key, std::to_string(value), std::to_string(fallback));
    return fallback;
}

int GetClamped(const std::string& key, int fallback, int lo, int hi) {
    const int value = ProfileStore::GetInt(key, fallback);
    // std::clamp is undefined when its upper bound is below its lower one, so max lifts hi to lo:
    // with lo 5 and hi 3 every value reads as 5.
    const int clamped = std::clamp(value, lo, std::max(lo, hi));
    if (clamped != value) ReportOutOfRange(key, std::to_string(value), std::to_string(clamped));
    return clamped;
}

} // namespace game::ProfileRanges
