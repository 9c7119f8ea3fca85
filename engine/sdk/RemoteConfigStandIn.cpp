/*
 * Serves configuration values from a local JSON file, holding them as text that is parsed when a
 * caller asks for a type. Values move through three maps: defaults are merged in at once, a fetch
 * fills a holding map from the file, and activation copies that map over the active one, which
 * AllValues lays on top of the defaults. A fetched value therefore stays invisible until it is
 * activated. The fetch does its work inside the posted task, so activation has to wait for the
 * fetch callback; called right after FetchAsync it would find nothing new.
 */
#include "engine/sdk/RemoteConfigStandIn.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/core/Log.h"
#include "engine/core/SmallFile.h"
#include "engine/sdk/JsonLinesLog.h"

namespace eng::sdk {

// ---------------------------------------------------------------- ConfigValue

std::optional<int64_t> ConfigValue::LongValue() const {
    int64_t v = 0;
    const char* end = text_.data() + text_.size();
    // The parse stops at the first character it cannot use, so comparing the stop position with
    // the end refuses "12abc" and "3.5" instead of reading 12 and 3. A number too large for 64
    // bits comes back through the error code.
    auto [ptr, ec] = std::from_chars(text_.data(), end, v);
    if (ec != std::errc() || ptr != end || text_.empty()) return std::nullopt;
    return v;
}

std::optional<double> ConfigValue::DoubleValue() const {
    double v = 0;
    const char* end = text_.data() + text_.size();
    auto [ptr, ec] = std::from_chars(text_.data(), end, v);
    if (ec != std::errc() || ptr != end || text_.empty()) return std::nullopt;
    return v;
}

std::optional<bool> ConfigValue::BooleanValue() const {
    std::string t = text_;
    // The parameter is an unsigned char because tolower is undefined for negative values, which a
    // plain char can hold for non-ASCII text.
    std::transform(t.begin(), t.end(), t.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    for (const char* yes : {"true", "1", "yes", "on"})
        if (t == yes) return true;
    for (const char* no : {"false", "0", "no", "off"})
        if (t == no) return false;
    return std::nullopt;
}

// ---------------------------------------------------------------- the stand-in

namespace {
// Turns a typed default into the text form that file values also take, so both kinds are read back
// through the same ConfigValue parsers.
std::string DefaultText(const ConfigDefault& value) {
    struct {
        std::string operator()(bool b) const { return b ? "true" : "false"; }
        std::string operator()(int64_t i) const { return fmt::format("{}", i); }
        std::string operator()(double d) const { return fmt::format("{}", d); }
        std::string operator()(const std::string& s) const { return s; }
    } text;
    return std::visit(text, value);
}
} // namespace

RemoteConfigStandIn::RemoteConfigStandIn(Engine& engine) : engine_(engine) {}

std::string RemoteConfigStandIn::filePath() const { return LogPathIn(engine_.userDataDir(), kFile); }

void RemoteConfigStandIn::SetConfigSettingsAsync(const ConfigSettings& settings, std::function<void(TaskStatus)> then) {
    settings_ = settings;
    Later([then = std::move(then)] {
        if (then) then(TaskStatus::Completed);
    });
}

void RemoteConfigStandIn::SetDefaultsAsync(const std::map<std::string, ConfigDefault>& defaults,
                                           std::function<void(TaskStatus)> then) {
    // Merges into earlier defaults: a repeated key is overwritten, and keys not named in this call
    // keep their text.
    for (const auto& [key, value] : defaults) defaults_[key] = DefaultText(value);
    Later([then = std::move(then)] {
        if (then) then(TaskStatus::Completed);
    });
}

void RemoteConfigStandIn::FetchAsync(std::function<void(TaskStatus)> then) {
    Later([this, then = std::move(then)] {
        // Time and settings are read when the task runs, so settings changed after the call but
        // before that moment still count.
        const auto now = engine_.DeviceNow();
        const auto interval = std::chrono::milliseconds(settings_.minimumFetchIntervalInMilliseconds);
        TaskStatus status = TaskStatus::Completed;
        std::string error;
        // Only a success starts the interval, so a failed fetch can be repeated at once. With 12
        // hours and a success at 08:00, a fetch at 19:59 is throttled and one at 20:00 goes
        // through.
        if (everSucceeded_ && now - info_.fetchTime < interval) {
            info_.lastFetchStatus = LastFetchStatus::Failure;
            info_.lastFetchFailureReason = FetchFailureReason::Throttled;
            info_.throttledEndTime =
                std::chrono::time_point_cast<std::chrono::system_clock::duration>(info_.fetchTime + interval);
            status = TaskStatus::Faulted;
        } else if (!ReadFile(error)) {
            info_.lastFetchStatus = LastFetchStatus::Failure;
            info_.lastFetchFailureReason = FetchFailureReason::Error;
            Log::Info("Remote configuration stand-in: {}", error);
            status = TaskStatus::Faulted;
        } else {
            info_.lastFetchStatus = LastFetchStatus::Success;
            info_.fetchTime = now;
            everSucceeded_ = true;
            // A later fetch that fails or is throttled leaves this flag and the held values alone,
            // so they can still be activated.
            hasFetched_ = true;
        }
        if (then) then(status);
    });
}

void RemoteConfigStandIn::ActivateAsync(std::function<void(bool)> then) {
    bool changed = false;
    if (hasFetched_) {
        // Compared before the copy, which would make both maps equal. The copy replaces the whole
        // map, so a key gone from the file falls back to its default. A second activation without
        // a new fetch reports false.
        changed = active_ != fetched_;
        active_ = fetched_;
        hasFetched_ = false;
    }
    Later([then = std::move(then), changed] {
        if (then) then(changed);
    });
}

std::map<std::string, ConfigValue> RemoteConfigStandIn::AllValues() const {
    std::map<std::string, ConfigValue> all;
    for (const auto& [key, text] : defaults_) all[key] = ConfigValue(text, ValueSource::Default);
    for (const auto& [key, text] : active_) all[key] = ConfigValue(text, ValueSource::Remote);
    return all;
}

bool RemoteConfigStandIn::ReadFile(std::string& error) {
    const std::string path = filePath();
    // A handful of values; a larger file is not a configuration.
    constexpr std::size_t kMaxFileBytes = std::size_t{1} << 20;
    const SmallFile file = path.empty() ? SmallFile{} : ReadSmallFile(path, kMaxFileBytes);
    if (file.status == SmallFileStatus::Missing) {
        error = fmt::format("no {} in the data folder: nothing set remotely", kFile);
        return false;
    }
    if (file.status != SmallFileStatus::Ok) {
        error = fmt::format("{}; the fetch fails", file.error);
        Log::Warning("Remote configuration stand-in: {}", error);
        return false;
    }
    // With exceptions turned off, broken text comes back as a discarded value, which the next test
    // catches.
    const auto json = nlohmann::json::parse(file.text, nullptr, false);
    if (json.is_discarded() || !json.is_object()) {
        error = fmt::format("{} is not a JSON object; the fetch fails", path);
        Log::Warning("Remote configuration stand-in: {}", error);
        return false;
    }
    // Collected in a local map and moved over at the end, so the failures above leave the
    // previously fetched values as they were. An entry that is null, an array or an object is
    // skipped without failing the rest.
    std::map<std::string, std::string> values;
    for (const auto& [key, value] : json.items()) {
        if (value.is_boolean()) values[key] = value.get<bool>() ? "true" : "false";
        else if (value.is_number_integer()) values[key] = value.dump();
        else if (value.is_number_float()) values[key] = fmt::format("{}", value.get<double>());
        else if (value.is_string()) values[key] = value.get<std::string>();
        else
            Log::Warning(
                "Remote configuration stand-in: \"{}\" in {} is neither a number, true/false nor a text; skipped",
                Log::Excerpt(key), kFile);
    }
    fetched_ = std::move(values);
    return true;
}

} // namespace eng::sdk
