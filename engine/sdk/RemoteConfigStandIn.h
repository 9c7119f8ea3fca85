#pragma once
// The remote-configuration service with no network behind it: a fetch reads remote_config.json in the
// player's data folder, a JSON object of keys and values (numbers, true/false or texts). No file, or one
// that does not read, fails the fetch with an error (and a log line for a broken one); a second fetch
// within the minimum interval after a successful one is throttled. Each step answers on the next frame.
#include <string>

#include "engine/core/Engine.h"
#include "engine/sdk/RemoteConfig.h"

namespace eng::sdk {

class RemoteConfigStandIn : public RemoteConfig {
public:
    static constexpr const char* kFile = "remote_config.json";

    explicit RemoteConfigStandIn(Engine& engine);

    const ConfigSettings& settings() const { return settings_; }
    std::string filePath() const;

    void SetConfigSettingsAsync(const ConfigSettings& settings, std::function<void(TaskStatus)> then) override;
    void SetDefaultsAsync(const std::map<std::string, ConfigDefault>& defaults,
                          std::function<void(TaskStatus)> then) override;
    void FetchAsync(std::function<void(TaskStatus)> then) override;
    void ActivateAsync(std::function<void(bool activated)> then) override;
    ConfigInfo Info() const override { return info_; }
    std::map<std::string, ConfigValue> AllValues() const override;

private:
    // Reads the file into `fetched_`; false with the reason when it cannot.
    bool ReadFile(std::string& error);
    template <class F> void Later(F f) { engine_.mainThread().Post(std::move(f)); }

    Engine& engine_;
    ConfigSettings settings_;
    std::map<std::string, std::string> defaults_;
    std::map<std::string, std::string> fetched_;
    std::map<std::string, std::string> active_;
    bool hasFetched_ = false;
    bool everSucceeded_ = false;
    ConfigInfo info_;
};

} // namespace eng::sdk
