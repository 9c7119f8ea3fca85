/*
 * Turns each event or ad report into one JSON object stamped with the engine's device time and
 * appends it to a JsonLinesLog. ordered_json keeps the fields in the order they are set. The
 * attribution id is separate: it is made on the first request and kept in memory.
 */
#include "engine/sdk/AttributionStandIn.h"

#include <fmt/format.h>

#include "engine/core/Random.h"

namespace eng::sdk {

AttributionStandIn::AttributionStandIn(Engine& engine)
    : engine_(engine), log_(LogPathIn(engine.userDataDir(), kLogFile)) {}

void AttributionStandIn::SendEvent(const std::string& name, const std::map<std::string, std::string>& values) {
    nlohmann::ordered_json line;
    line["time"] = JsonLinesLog::FormatTime(engine_.DeviceNow());
    line["event"] = name;
    // Set before the loop so that an empty map is written as {} and not null.
    line["values"] = nlohmann::ordered_json::object();
    for (const auto& [key, value] : values) line["values"][key] = value;
    log_.Append(line);
}

void AttributionStandIn::SendAdRevenue(const AdRevenue& revenue) {
    nlohmann::ordered_json report;
    report["network"] = revenue.monetizationNetwork;
    report["mediation"] = revenue.mediationNetwork;
    report["revenue"] = revenue.revenue;
    report["currency"] = revenue.currency;
    report["parameters"] = nlohmann::ordered_json::object();
    for (const auto& [key, value] : revenue.parameters) report["parameters"][key] = value;
    nlohmann::ordered_json line;
    line["time"] = JsonLinesLog::FormatTime(engine_.DeviceNow());
    line["adRevenue"] = std::move(report);
    log_.Append(line);
}

// The lock gives concurrent first callers the same id. Two 64-bit draws make 32 hex digits: a =
// 0x0123456789abcdef and b = 0xfedcba9876543210 read 01234567-89ab-cdef-fedc-ba9876543210.
std::string AttributionStandIn::GetAttributionId() {
    std::lock_guard lock(mutex_);
    if (id_.empty()) {
        const uint64_t a = Random::IdBits(), b = Random::IdBits();
        id_ = fmt::format("{:08x}-{:04x}-{:04x}-{:04x}-{:012x}", a >> 32, (a >> 16) & 0xffff, a & 0xffff, b >> 48,
                          b & 0xffffffffffffULL);
    }
    return id_;
}

} // namespace eng::sdk
