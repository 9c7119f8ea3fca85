/*
 * Turns typed reads and writes of profile keys into calls on the one preference store that
 * Config::Store() returns. Ints and flags go through as ints, while True/False texts, int lists
 * and dates are stored as strings and parsed again on each read. A text that does not parse is
 * logged and replaced by a default for that read only, so the warning returns on the next read.
 * Events and player notices leave the profile here too.
 */
#include "core/profile/ProfileStore.h"

#include "core/events/EventDispatcher.h"
#include "core/profile/Config.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/prefs/PreferenceStore.h"

namespace game::ProfileStore {

bool Has(const std::string& key) { return Config::Store().HasKey(key); }
void Delete(const std::string& key) { Config::Store().DeleteKey(key); }

int GetInt(const std::string& key, int fallback) { return Config::Store().GetInt(key, fallback); }
void SetInt(const std::string& key, int value) { Config::Store().SetInt(key, value); }

// Flags are ints in the store: any stored value but 0 reads as true, so a 7 is true and is not
// logged.
bool GetFlag(const std::string& key, bool fallback) { return Config::Store().GetInt(key, fallback ? 1 : 0) != 0; }
void SetFlag(const std::string& key, bool value) { Config::Store().SetInt(key, value ? 1 : 0); }

bool GetBoolText(const std::string& key, std::string_view fallback) {
    // The fallback is itself a text and is parsed by the same rule; one that is neither True nor
    // False counts as false.
    const bool fallbackValue = ProfileEncoding::ParseBoolText(fallback).value_or(false);
    // An absent key is normal, so it leaves before the parse and its warning.
    if (!Has(key)) return fallbackValue;
    const std::string text = Config::Store().GetString(key, std::string(fallback));
    if (const std::optional<bool> value = ProfileEncoding::ParseBoolText(text)) return *value;
    eng::Log::Warning("Profile: \"{}\" holds \"{}\", not True or False; reading {}", key, eng::Log::Excerpt(text),
                      fallback);
    return fallbackValue;
}

void SetBoolText(const std::string& key, bool value) {
    Config::Store().SetString(key, ProfileEncoding::BoolText(value));
}

std::string GetText(const std::string& key, std::string_view fallback) {
    return Config::Store().GetString(key, std::string(fallback));
}

void SetText(const std::string& key, const std::string& value) { Config::Store().SetString(key, value); }

std::vector<int> GetIntList(const std::string& key, std::string_view fallback) {
    // An absent key yields the fallback text here, which then takes the same parse as a stored
    // one.
    const std::string text = GetText(key, fallback);
    if (std::optional<std::vector<int>> list = ProfileEncoding::ParseIntList(text)) return std::move(*list);
    eng::Log::Warning("Profile: \"{}\" holds \"{}\", not a list of ints; reading \"{}\"", key, eng::Log::Excerpt(text),
                      fallback);
    // Reached only for a damaged text. If the fallback does not parse either, the caller gets an
    // empty list.
    return ProfileEncoding::ParseIntList(fallback).value_or(std::vector<int>{});
}

void SetIntList(const std::string& key, std::span<const int> values) {
    SetText(key, ProfileEncoding::JoinInts(values));
}

std::array<int, 4> GetIntList4(const std::string& key, std::string_view fallback) {
    const std::string text = GetText(key, fallback);
    if (std::optional<std::array<int, 4>> slots = ProfileEncoding::ParseFixedIntList<4>(text)) return *slots;
    eng::Log::Warning("Profile: \"{}\" holds \"{}\", not a list of ints; reading \"{}\"", key, eng::Log::Excerpt(text),
                      fallback);
    // The last resort is four zeros, so the caller has four slots to index whatever the store
    // holds.
    return ProfileEncoding::ParseFixedIntList<4>(fallback).value_or(std::array<int, 4>{});
}

std::optional<DateTime> GetDate(const std::string& key) {
    // Has tells a key that was never stored from one with a damaged text: both return none, but
    // only the second is logged.
    if (!Has(key)) return std::nullopt;
    const std::string text = GetText(key, "");
    if (std::optional<DateTime> time = DateTimeText::Parse(text)) return time;
    eng::Log::Warning("Profile: \"{}\" holds \"{}\", not a date and time; reading it as never stored", key,
                      eng::Log::Excerpt(text));
    return std::nullopt;
}

void SetDate(const std::string& key, DateTime value) { SetText(key, DateTimeText::Format(value)); }

void Post(EventID id, const EventPayload& payload) {
    // The check comes before Instance(), so without an engine the dispatcher is not touched and
    // the event is dropped, not queued.
    if (!eng::Engine::TryGet()) return;
    EventDispatcher::Instance().PostEvent(id, payload);
}

void Notice(const std::string& content) {
    // A hook that returns true has taken the notice. An unset hook, or one that returns false,
    // lets it fall through to the log.
    if (Config::NoticeHook && Config::NoticeHook(content)) return;
    eng::Log::Info("Notice: {}", content);
}

} // namespace game::ProfileStore
