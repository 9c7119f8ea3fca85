#pragma once
// The attribution service with no network behind it: what it is sent is appended as JSON lines to
// attribution.log.jsonl in the player's data folder: {"time", "event", "values"} for an event and
// {"time", "adRevenue": {"network", "mediation", "revenue", "currency", "parameters"}} for a report.
#include <mutex>
#include <string>

#include "engine/core/Engine.h"
#include "engine/sdk/Attribution.h"
#include "engine/sdk/JsonLinesLog.h"

namespace eng::sdk {

class AttributionStandIn : public Attribution {
public:
    static constexpr const char* kLogFile = "attribution.log.jsonl";

    explicit AttributionStandIn(Engine& engine);
    const std::string& logPath() const { return log_.path(); }

    void SendEvent(const std::string& name, const std::map<std::string, std::string>& values) override;
    void SendAdRevenue(const AdRevenue& revenue) override;
    std::string GetAttributionId() override;

private:
    Engine& engine_;
    JsonLinesLog log_;
    std::mutex mutex_;
    std::string id_;
};

} // namespace eng::sdk
