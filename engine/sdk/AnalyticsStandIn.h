#pragma once
// The analytics service with no network behind it: what it collects is appended as JSON lines to
// analytics.log.jsonl in the player's data folder, one object per event ({"time", "event", "params"}),
// user property ({"time", "userProperty", "value"}) and collection switch ({"time", "collection"}).
// Events and properties sent while collection is off are dropped, as the real service drops them.
// The dependency check answers on the next frame with the status it is set to (available by default).
#include <atomic>
#include <string>

#include "engine/core/Engine.h"
#include "engine/sdk/Analytics.h"
#include "engine/sdk/JsonLinesLog.h"

namespace eng::sdk {

class AnalyticsStandIn : public Analytics {
public:
    static constexpr const char* kLogFile = "analytics.log.jsonl";
    static constexpr const char* kInstanceIdFile = "analytics_instance_id";

    explicit AnalyticsStandIn(Engine& engine);

    void SetDependencyStatus(DependencyStatus status) { status_ = status; }
    bool collectionEnabled() const { return collection_; }
    const std::string& logPath() const { return log_.path(); }

    void CheckAndFixDependenciesAsync(std::function<void(DependencyStatus)> onMainThread) override;
    void SetAnalyticsCollectionEnabled(bool enabled) override;
    void LogEvent(const std::string& name, const std::vector<Parameter>& parameters) override;
    void SetUserProperty(const std::string& name, const std::string& value) override;
    void GetAnalyticsInstanceIdAsync(std::function<void(std::string)> onMainThread) override;

private:
    std::string InstanceId();

    Engine& engine_;
    JsonLinesLog log_;
    DependencyStatus status_ = DependencyStatus::Available;
    std::atomic<bool> collection_{false};
    std::string instanceId_;
};

} // namespace eng::sdk
