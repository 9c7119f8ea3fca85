#pragma once
// The ad settings of the settings file: the mediation SDK key and the ad unit identifiers (secrets of the
// publisher's account: read from settings, never kept in code and never logged), and how the stand-in ad
// service answers ("adStandIn": "fill", "fail-load", "fail-show" or "none"; "adNotificationsFromThread";
// "adSeconds"), which the command line's --ads may override.
//
//   {"adSdkKey": "...", "interstitialAdId": "0123456789abcdef", "rewardAdId": "...", "bannerAdId": "...",
//    "mrecAdId": "...", "appOpenAdId": "...", "adStandIn": "fill", "adNotificationsFromThread": false,
//    "ipEchoAddress": "https://...", "regionAddress": "https://.../"}
#include <nlohmann/json.hpp>

#include <string>

#include "engine/sdk/AdMediationStandIn.h"

namespace eng {
class Engine;
}

namespace game {

struct AdSettings {
    std::string adSdkKey;
    std::string interstitialAdId;
    std::string rewardAdId;
    std::string bannerAdId;
    std::string mrecAdId;
    std::string appOpenAdId;
    // The region look-up's services: the public IP-echo service (answers the address as plain text) and
    // the geolocation service ("<address>/region/" is appended). HTTPS addresses; none by default.
    std::string ipEchoAddress;
    std::string regionAddress;

    // Reads the settings object. A value of the wrong form is left out with a log line that names the
    // setting, never its value.
    static AdSettings FromJson(const nlohmann::json& settings);
    // The settings file of the engine's user data folder (none without a folder).
    static AdSettings Read(const eng::Engine& engine);
};

// The stand-in's behaviour: the settings' values, then a non-empty --ads value over "adStandIn". A bad
// value is logged and leaves the default (every load fills).
eng::sdk::AdStandInSettings ResolveAdStandIn(const nlohmann::json& settings, const std::string& commandLineAds);
// Hands the resolved behaviour to the engine's stand-in ad service (nothing when it was replaced).
void ConfigureAdStandIn(eng::Engine& engine, const nlohmann::json& settings, const std::string& commandLineAds);

} // namespace game
