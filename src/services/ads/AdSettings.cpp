#include "services/ads/AdSettings.h"

#include <algorithm>
#include <cctype>

#include "core/util/SettingsFile.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/sdk/SdkServices.h"

namespace game {

namespace {

// The character is taken as unsigned char because std::isxdigit is undefined for negative values,
// which a plain char can hold for non-ASCII bytes.
bool IsHex16(const std::string& s) {
    return s.size() == 16 && std::all_of(s.begin(), s.end(), [](unsigned char c) { return std::isxdigit(c) != 0; });
}

bool IsSdkKey(const std::string& s) {
    return s.size() == 86 &&
        std::all_of(s.begin(), s.end(), [](unsigned char c) { return std::isalnum(c) != 0 || c == '-' || c == '_'; });
}

// One text setting checked for its form; a missing one is simply empty.
std::string Text(const nlohmann::json& settings, const char* key, bool (*valid)(const std::string&), const char* form) {
    auto it = settings.find(key);
    if (it == settings.end()) return {};
    // The type is tested first: get<std::string>() throws on a JSON number or null, and the short
    // circuit keeps it from being reached.
    if (!it->is_string() || !valid(it->get<std::string>())) {
        eng::Log::Warning("Settings: \"{}\" is not {}; it is left out", key, form);
        return {};
    }
    return it->get<std::string>();
}

// A web service address: HTTPS, or plain HTTP to this machine only (a local test server).
bool IsServiceAddress(const std::string& s) {
    if (s.size() > 512) return false;
    // The scheme alone is 8 characters, so at least one more must follow it.
    if (s.rfind("https://", 0) == 0) return s.size() > 8;
    // Each prefix ends in ':' or '/', so a longer host name that merely begins with "localhost"
    // does not match.
    for (const char* local : {"http://127.0.0.1:", "http://127.0.0.1/", "http://localhost:", "http://localhost/",
                              "http://[::1]:", "http://[::1]/"})
        if (s.rfind(local, 0) == 0) return true;
    return false;
}

} // namespace

AdSettings AdSettings::FromJson(const nlohmann::json& settings) {
    AdSettings s;
    // Anything but an object yields settings with every field empty, the same as a file without
    // these keys.
    if (!settings.is_object()) return s;
    const char* unit = "a 16-digit hexadecimal ad unit id";
    s.adSdkKey = Text(settings, "adSdkKey", IsSdkKey, "an 86-character SDK key of letters, digits, '-' and '_'");
    s.interstitialAdId = Text(settings, "interstitialAdId", IsHex16, unit);
    s.rewardAdId = Text(settings, "rewardAdId", IsHex16, unit);
    s.bannerAdId = Text(settings, "bannerAdId", IsHex16, unit);
    s.mrecAdId = Text(settings, "mrecAdId", IsHex16, unit);
    // The app-open unit belongs to the second SDK, with identifiers of its own form.
    s.appOpenAdId = Text(
        settings, "appOpenAdId", [](const std::string& v) { return !v.empty() && v.size() <= 256; }, "an ad unit id");
    const char* address = "an https:// address";
    s.ipEchoAddress = Text(settings, "ipEchoAddress", IsServiceAddress, address);
    s.regionAddress = Text(settings, "regionAddress", IsServiceAddress, address);
    return s;
}

AdSettings AdSettings::Read(const eng::Engine& engine) {
    if (engine.userDataDir().empty()) return {};
    return FromJson(SettingsFile::Read(engine.userDataDir()));
}

eng::sdk::AdStandInSettings ResolveAdStandIn(const nlohmann::json& settings, const std::string& commandLineAds) {
    eng::sdk::AdStandInSettings standIn;
    const nlohmann::json empty = nlohmann::json::object();
    // A settings value that is not an object is treated as an empty one, so the defaults stay and
    // the command line still applies.
    const nlohmann::json& s = settings.is_object() ? settings : empty;
    auto fill = [&](const std::string& text, const char* from) {
        if (auto f = eng::sdk::ParseAdFill(text)) standIn.fill = *f;
        else eng::Log::Warning("{}: \"{}\" is not fill, fail-load, fail-show or none; ads fill", from, text);
    };
    if (auto it = s.find("adStandIn"); it != s.end()) {
        if (it->is_string()) fill(it->get<std::string>(), "Settings \"adStandIn\"");
        else eng::Log::Warning("Settings: \"adStandIn\" is not a text; ads fill");
    }
    if (auto it = s.find("adNotificationsFromThread"); it != s.end()) {
        if (it->is_boolean()) standIn.notifyFromOtherThread = it->get<bool>();
        else eng::Log::Warning("Settings: \"adNotificationsFromThread\" is not true or false; ignored");
    }
    if (auto it = s.find("adSeconds"); it != s.end()) {
        // Both ends are accepted: 0 and 120 are taken, while -1 or 120.5 is logged and the default
        // length stays.
        if (it->is_number() && it->get<double>() >= 0 && it->get<double>() <= 120)
            standIn.adSeconds = it->get<double>();
        else eng::Log::Warning("Settings: \"adSeconds\" is not a number of seconds from 0 to 120; ignored");
    }
    // Applied last so that it wins: "none" in the settings with "fail-show" on the command line
    // gives fail-show. It touches only the fill mode, not the thread or length options.
    if (!commandLineAds.empty()) fill(commandLineAds, "--ads");
    return standIn;
}

void ConfigureAdStandIn(eng::Engine& engine, const nlohmann::json& settings, const std::string& commandLineAds) {
    if (auto* standIn = eng::sdk::SdkServices::Of(engine).adStandIn())
        standIn->SetSettings(ResolveAdStandIn(settings, commandLineAds));
}

} // namespace game
