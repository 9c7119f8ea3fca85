#pragma once
// The revenue of each paid ad impression, as the analytics event "ad_impression".
#include <functional>
#include <string>

namespace game {

// Which kind of ad an impression was.
enum class AdFormat { interstitial = 0, video_rewarded = 1, banner = 2 };

// One paid ad impression, every field as text.
struct ImpressionData {
    std::string CountryCode;
    std::string NetworkName;
    std::string AdUnitIdentifier;
    std::string Placement;
    // The amount in US dollars, always written with "." (see FormatRevenue).
    std::string Revenue;
    std::string AdFormat; // "banner", "interstitial" or "video_reward"
};

class AnalyticsRevenueAds {
public:
    AnalyticsRevenueAds() = delete;

    // "ad_impression" with its eight parameters; sent whether or not analytics is initialised. The
    // format does not change the event.
    static void SendEvent(const ImpressionData& data, AdFormat type);

    // Fills AttributionId and then AnalyticsInstanceId (the latter on a later frame).
    static void Init();
    static void GetAnalyticsInstanceId(std::function<void(std::string)> then);
    static inline std::string AttributionId;
    static inline std::string AnalyticsInstanceId;

    // The revenue as text and back, with "." as the decimal separator whatever the process locale, so
    // that the text and the number always agree. A text that is no number reads as 0 (with a log line).
    static std::string FormatRevenue(double revenue);
    static double ParseRevenue(const std::string& text);
};

} // namespace game
