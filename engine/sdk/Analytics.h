#pragma once
// The analytics service: a check of what it depends on, a collection switch, events with parameters,
// user properties and the installation's instance id. Continuations run on the engine's main thread.
#include <cstdint>
#include <functional>
#include <string>
#include <variant>
#include <vector>

namespace eng::sdk {

// One parameter of an event: a text, a 64-bit integer or a floating-point number.
struct Parameter {
    std::string name;
    std::variant<std::string, int64_t, double> value;

    Parameter(std::string n, std::string v) : name(std::move(n)), value(std::move(v)) {}
    Parameter(std::string n, const char* v) : name(std::move(n)), value(std::string(v)) {}
    Parameter(std::string n, int64_t v) : name(std::move(n)), value(v) {}
    Parameter(std::string n, int v) : name(std::move(n)), value(int64_t{v}) {}
    Parameter(std::string n, double v) : name(std::move(n)), value(v) {}
};

enum class DependencyStatus {
    Available = 0,
    UnavailableDisabled,
    UnavailableInvalid,
    UnavailableMissing,
    UnavailablePermission,
    UnavailableUpdateRequired,
    UnavailableUpdating,
    UnavailableOther,
};
const char* DependencyStatusName(DependencyStatus status);

class Analytics {
public:
    virtual ~Analytics() = default;

    // Checks (and where it can, repairs) what the service needs; the answer comes on the main thread.
    virtual void CheckAndFixDependenciesAsync(std::function<void(DependencyStatus)> onMainThread) = 0;
    // Nothing is collected until this is switched on.
    virtual void SetAnalyticsCollectionEnabled(bool enabled) = 0;
    virtual void LogEvent(const std::string& name, const std::vector<Parameter>& parameters) = 0;
    virtual void SetUserProperty(const std::string& name, const std::string& value) = 0;
    virtual void GetAnalyticsInstanceIdAsync(std::function<void(std::string)> onMainThread) = 0;
};

} // namespace eng::sdk
