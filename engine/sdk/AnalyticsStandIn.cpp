/*
 * Writes collection switches, events and user properties as JSON objects to a log, and answers the
 * asynchronous queries through tasks posted to the main thread. Collection starts off, so events
 * and properties leave no line until it is switched on. The instance id is read back or made on
 * the first request and then kept in memory.
 */
#include "engine/sdk/AnalyticsStandIn.h"

#include <fmt/format.h>

#include <fstream>

#include "engine/core/Log.h"
#include "engine/core/Random.h"

namespace eng::sdk {

const char* DependencyStatusName(DependencyStatus status) {
    switch (status) {
    case DependencyStatus::Available: return "Available";
    case DependencyStatus::UnavailableDisabled: return "UnavailableDisabled";
    case DependencyStatus::UnavailableInvalid: return "UnavailableInvalid";
    case DependencyStatus::UnavailableMissing: return "UnavailableMissing";
    case DependencyStatus::UnavailablePermission: return "UnavailablePermission";
    case DependencyStatus::UnavailableUpdateRequired: return "UnavailableUpdateRequired";
    case DependencyStatus::UnavailableUpdating: return "UnavailableUpdating";
    case DependencyStatus::UnavailableOther: return "UnavailableOther";
    }
    // Reached only by a value outside the enumerators, such as a cast integer.
    return "UnavailableOther";
}

AnalyticsStandIn::AnalyticsStandIn(Engine& engine) : engine_(engine), log_(LogPathIn(engine.userDataDir(), kLogFile)) {}

void AnalyticsStandIn::CheckAndFixDependenciesAsync(std::function<void(DependencyStatus)> onMainThread) {
    // Copied at the call, so changing the status before the posted task runs does not alter this
    // answer.
    const DependencyStatus status = status_;
    engine_.mainThread().Post([onMainThread = std::move(onMainThread), status] {
        if (onMainThread) onMainThread(status);
    });
}

void AnalyticsStandIn::SetAnalyticsCollectionEnabled(bool enabled) {
    collection_ = enabled;
    // Not guarded by collection_, so switching off is logged as well.
    nlohmann::ordered_json line;
    line["time"] = JsonLinesLog::FormatTime(engine_.DeviceNow());
    line["collection"] = enabled;
    log_.Append(line);
}

void AnalyticsStandIn::LogEvent(const std::string& name, const std::vector<Parameter>& parameters) {
    if (!collection_) return;
    nlohmann::ordered_json params = nlohmann::ordered_json::object();
    // The visitor is compiled for each alternative, so texts stay JSON strings and numbers stay
    // numbers. A repeated name overwrites the earlier value.
    for (const Parameter& p : parameters) std::visit([&](const auto& v) { params[p.name] = v; }, p.value);
    nlohmann::ordered_json line;
    line["time"] = JsonLinesLog::FormatTime(engine_.DeviceNow());
    line["event"] = name;
    line["params"] = std::move(params);
    log_.Append(line);
}

void AnalyticsStandIn::SetUserProperty(const std::string& name, const std::string& value) {
    if (!collection_) return;
    nlohmann::ordered_json line;
    line["time"] = JsonLinesLog::FormatTime(engine_.DeviceNow());
    line["userProperty"] = name;
    line["value"] = value;
    log_.Append(line);
}

void AnalyticsStandIn::GetAnalyticsInstanceIdAsync(std::function<void(std::string)> onMainThread) {
    // The id is looked up inside the task, so instanceId_ and its file are touched on the main
    // thread only. The task holds this, so the object must live until it has run.
    engine_.mainThread().Post([this, onMainThread = std::move(onMainThread)] {
        if (onMainThread) onMainThread(InstanceId());
    });
}

std::string AnalyticsStandIn::InstanceId() {
    if (!instanceId_.empty()) return instanceId_;
    // One id per installation: kept in the data folder once made.
    const std::string path = LogPathIn(engine_.userDataDir(), kInstanceIdFile);
    if (!path.empty()) {
        std::ifstream in(path);
        std::string stored;
        // Reading stops at whitespace, so the trailing newline is not counted. Only the length is
        // checked; a missing file or another length leads to a new id.
        if (in >> stored && stored.size() == 32) return instanceId_ = stored;
    }
    const uint64_t high = Random::IdBits();
    // Zero padding keeps each half at 16 digits, 255 becoming 00000000000000ff, so the result has
    // the 32 characters the check above expects.
    instanceId_ = fmt::format("{:016x}{:016x}", high, Random::IdBits());
    if (!path.empty()) {
        std::ofstream out(path, std::ios::trunc);
        out << instanceId_ << '\n';
        // The new id is still returned, but without the file it lasts only as long as this object.
        if (!out) Log::Warning("Analytics stand-in: cannot keep the instance id in {}", path);
    }
    return instanceId_;
}

} // namespace eng::sdk
