#pragma once
// Typed reads and writes of the profile's preference store, in the encodings of the key table. A value
// that is not in its key's encoding reads as the key's default and says so in the log.
#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/events/EventID.h"
#include "core/events/EventPayload.h"
#include "core/profile/DateTimeText.h"
#include "core/profile/ProfileEncoding.h"
#include "core/profile/ProfileKeys.h"

namespace game::ProfileStore {

bool Has(const std::string& key);
void Delete(const std::string& key);

int GetInt(const std::string& key, int fallback);
void SetInt(const std::string& key, int value);
inline int Get(const ProfileKeys::IntKey& k) { return GetInt(std::string(k.name), k.fallback); }
inline void Set(const ProfileKeys::IntKey& k, int value) { SetInt(std::string(k.name), value); }

bool GetFlag(const std::string& key, bool fallback);
void SetFlag(const std::string& key, bool value);
inline bool Get(const ProfileKeys::FlagKey& k) { return GetFlag(std::string(k.name), k.fallback); }
inline void Set(const ProfileKeys::FlagKey& k, bool value) { SetFlag(std::string(k.name), value); }

bool GetBoolText(const std::string& key, std::string_view fallback);
void SetBoolText(const std::string& key, bool value);
inline bool Get(const ProfileKeys::BoolTextKey& k) { return GetBoolText(std::string(k.name), k.fallback); }
inline void Set(const ProfileKeys::BoolTextKey& k, bool value) { SetBoolText(std::string(k.name), value); }

std::string GetText(const std::string& key, std::string_view fallback);
void SetText(const std::string& key, const std::string& value);

std::vector<int> GetIntList(const std::string& key, std::string_view fallback);
void SetIntList(const std::string& key, std::span<const int> values);
// A fixed-length list; a damaged text reads as the fallback's slots.
std::array<int, 4> GetIntList4(const std::string& key, std::string_view fallback);

// The stored date-time; none when the key is absent or its text does not parse (logged).
std::optional<DateTime> GetDate(const std::string& key);
void SetDate(const std::string& key, DateTime value);

// Posts a bus event when an engine runs (the bus lives in its scenes); a profile used without an engine
// has no listeners to tell.
void Post(EventID id, const EventPayload& payload = {});
// Shows a refusal notice to the player through Config::NoticeHook; to the log while no screen shows it.
void Notice(const std::string& content);

} // namespace game::ProfileStore
