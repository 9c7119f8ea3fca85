/*
 * Builds the "ad_impression" event of a paid impression and converts its revenue between number
 * and text. SendEvent turns the revenue text back into a number through ParseRevenue, and Init
 * fills two static ids that the event does not use. With no engine running, nothing is sent or
 * fetched.
 */
#include "services/analytics/AnalyticsRevenueAds.h"

#include <fmt/format.h>

#include <cctype>
#include <charconv>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/sdk/SdkServices.h"

namespace game {

std::string AnalyticsRevenueAds::FormatRevenue(double revenue) { return fmt::format("{}", revenue); }

// The whole text must be a number: "0.0125" gives 0.0125, while "1,5" stops at the comma and gives
// 0, as does a value out of range.
double AnalyticsRevenueAds::ParseRevenue(const std::string& text) {
    double value = 0;
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (text.empty() || ec != std::errc() || ptr != end) {
        eng::Log::Warning("Ad revenue \"{}\" is not a number; reporting 0", text);
        return 0;
    }
    return value;
}

void AnalyticsRevenueAds::SendEvent(const ImpressionData& data, AdFormat) {
    eng::Engine* engine = eng::Engine::TryGet();
    if (!engine) return;
    eng::sdk::SdkServices& sdk = eng::sdk::SdkServices::Of(*engine);
    std::string platform = sdk.ads().platformName();
    // tolower is undefined for a negative char, so each one passes through unsigned char.
    for (char& c : platform) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    sdk.analytics().LogEvent("ad_impression",
                             {
                                 {"ad_platform", platform},
                                 {"ad_source", data.NetworkName},
                                 {"ad_unit_name", data.AdUnitIdentifier},
                                 {"currency", "USD"},
                                 {"value", ParseRevenue(data.Revenue)},
                                 {"placement", data.Placement},
                                 {"country_code", data.CountryCode},
                                 {"ad_format", data.AdFormat},
                             });
}

void AnalyticsRevenueAds::Init() {
    eng::Engine* engine = eng::Engine::TryGet();
    if (!engine) return;
    AttributionId = eng::sdk::SdkServices::Of(*engine).attribution().GetAttributionId();
    // The callback writes a static and captures nothing, so it may arrive at a later time.
    GetAnalyticsInstanceId([](std::string id) { AnalyticsInstanceId = std::move(id); });
}

// With no engine, `then` is never called.
void AnalyticsRevenueAds::GetAnalyticsInstanceId(std::function<void(std::string)> then) {
    eng::Engine* engine = eng::Engine::TryGet();
    if (!engine) return;
    eng::sdk::SdkServices::Of(*engine).analytics().GetAnalyticsInstanceIdAsync(std::move(then));
}

} // namespace game
