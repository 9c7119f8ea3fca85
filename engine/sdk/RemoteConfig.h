#pragma once
// The remote-configuration service: in-app defaults, a fetch of the values set remotely, their activation
// and the typed values. Every step answers on the engine's main thread.
#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <variant>

namespace eng::sdk {

struct ConfigSettings {
    uint64_t fetchTimeoutInMilliseconds = 30000;
    uint64_t minimumFetchIntervalInMilliseconds = 12ull * 3600 * 1000;
};

// How an asynchronous step ended.
enum class TaskStatus { Completed = 0, Faulted = 1, Canceled = 2 };
enum class LastFetchStatus { Success = 0, Failure = 1, Pending = 2 };
enum class FetchFailureReason { Invalid = 0, Throttled = 1, Error = 2 };

struct ConfigInfo {
    LastFetchStatus lastFetchStatus = LastFetchStatus::Pending;
    FetchFailureReason lastFetchFailureReason = FetchFailureReason::Invalid;
    std::chrono::system_clock::time_point fetchTime{};        // of the last successful fetch
    std::chrono::system_clock::time_point throttledEndTime{}; // when throttled: the next fetch allowed
};

enum class ValueSource { Static = 0, Default = 1, Remote = 2 };

// One value as the service holds it: text, read in the type the caller asks for. A text that does not
// read in that type gives nothing.
class ConfigValue {
public:
    ConfigValue() = default;
    ConfigValue(std::string text, ValueSource source) : text_(std::move(text)), source_(source) {}

    const std::string& StringValue() const { return text_; }
    std::optional<int64_t> LongValue() const;
    std::optional<double> DoubleValue() const;
    // "true"/"false" in any case, "1"/"0", "yes"/"no", "on"/"off".
    std::optional<bool> BooleanValue() const;
    ValueSource source() const { return source_; }

private:
    std::string text_;
    ValueSource source_ = ValueSource::Static;
};

using ConfigDefault = std::variant<bool, int64_t, double, std::string>;

class RemoteConfig {
public:
    virtual ~RemoteConfig() = default;

    virtual void SetConfigSettingsAsync(const ConfigSettings& settings, std::function<void(TaskStatus)> then) = 0;
    virtual void SetDefaultsAsync(const std::map<std::string, ConfigDefault>& defaults,
                                  std::function<void(TaskStatus)> then) = 0;
    virtual void FetchAsync(std::function<void(TaskStatus)> then) = 0;
    // `then` learns whether the fetched values were new.
    virtual void ActivateAsync(std::function<void(bool activated)> then) = 0;
    virtual ConfigInfo Info() const = 0;
    // The active values over the defaults.
    virtual std::map<std::string, ConfigValue> AllValues() const = 0;
};

} // namespace eng::sdk
