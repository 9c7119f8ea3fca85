#pragma once
// Stored ints held to the range the game can use. A value outside it (a damaged or hand-edited store)
// is read as a safe value and reported once per key and value, so a value read every frame does not
// fill the log. Nothing is written back: the stored value stays as it is.
#include <string>

#include "core/profile/ProfileKeys.h"

namespace game::ProfileRanges {

// The stored int when it lies in lo..hi, else `fallback`.
int GetInRange(const std::string& key, int fallback, int lo, int hi);
inline int GetInRange(const ProfileKeys::IntKey& k, int lo, int hi) {
    return GetInRange(std::string(k.name), k.fallback, lo, hi);
}

// The stored int moved into lo..hi.
int GetClamped(const std::string& key, int fallback, int lo, int hi);
inline int GetClamped(const ProfileKeys::IntKey& k, int lo, int hi) {
    return GetClamped(std::string(k.name), k.fallback, lo, hi);
}

// Reports a value that is read as `used` instead of `stored` (once per key and stored value).
void ReportOutOfRange(const std::string& key, const std::string& stored, const std::string& used);
// Starts a new run's reports (the profile calls it when it opens).
void ForgetReported();

} // namespace game::ProfileRanges
