/*
 * Hands custom events and ad-revenue reports straight to the attribution service of the running
 * engine, keeping no state; with no engine SendEvent logs the drop, while SendAdRevenue just
 * returns.
 */
#include "services/analytics/Attribution.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/sdk/SdkServices.h"

namespace game::Attribution {

void SendEvent(const std::string& eventName, const std::map<std::string, std::string>& parameters) {
    eng::Engine* engine = eng::Engine::TryGet();
    if (!engine) {
        eng::Log::Info("Attribution event \"{}\" dropped: no engine runs", eventName);
        return;
    }
    eng::sdk::SdkServices::Of(*engine).attribution().SendEvent(eventName, parameters);
}

void SendAdRevenue(const std::string& networkName, double revenue, const std::string& currency,
                   std::vector<std::pair<std::string, std::string>> parameters) {
    eng::Engine* engine = eng::Engine::TryGet();
    if (!engine) return;
    eng::sdk::SdkServices& sdk = eng::sdk::SdkServices::Of(*engine);
    eng::sdk::AdRevenue report;
    report.monetizationNetwork = networkName;
    // The platform name goes in as it is, while "ad_impression" lower-cases the same name, so the
    // two reports may differ in case.
    report.mediationNetwork = sdk.ads().platformName();
    report.revenue = revenue;
    report.currency = currency;
    report.parameters = std::move(parameters);
    sdk.attribution().SendAdRevenue(report);
}

} // namespace game::Attribution
