#pragma once
// The outside services of one engine: ad mediation, analytics, remote configuration, attribution and the
// social SDK. Each is its stand-in (made on first use) unless another implementation was put in its
// place, as tests do with fakes.
//
//   eng::sdk::SdkServices& sdk = eng::sdk::SdkServices::Of(engine);
//   sdk.analytics().LogEvent("level_start", {{"level", 3}});
#include <memory>

#include "engine/core/Engine.h"
#include "engine/sdk/AdMediation.h"
#include "engine/sdk/Analytics.h"
#include "engine/sdk/AppOpenAds.h"
#include "engine/sdk/Attribution.h"
#include "engine/sdk/RemoteConfig.h"
#include "engine/sdk/SocialSdk.h"

namespace eng::sdk {

class AdMediationStandIn;
class AnalyticsStandIn;
class AppOpenAdsStandIn;
class AttributionStandIn;
class RemoteConfigStandIn;
class SocialSdkStandIn;

class SdkServices : public Engine::Service {
public:
    SdkServices();
    ~SdkServices() override;

    static SdkServices& Of(Engine& engine) { return engine.GetService<SdkServices>(); }

    AdMediation& ads();
    Analytics& analytics();
    RemoteConfig& remoteConfig();
    Attribution& attribution();
    SocialSdk& social();
    // The second ad service (app-open ads and the application's foreground and background moves).
    AppOpenAds& appOpen();

    // The stand-ins, made on first use; null once another implementation has replaced them.
    AdMediationStandIn* adStandIn();
    AnalyticsStandIn* analyticsStandIn();
    RemoteConfigStandIn* remoteConfigStandIn();
    AttributionStandIn* attributionStandIn();
    SocialSdkStandIn* socialStandIn();
    AppOpenAdsStandIn* appOpenStandIn();

    // Puts another implementation in a service's place (before the game first uses it).
    void SetAds(std::unique_ptr<AdMediation> ads);
    void SetAnalytics(std::unique_ptr<Analytics> analytics);
    void SetRemoteConfig(std::unique_ptr<RemoteConfig> remoteConfig);
    void SetAttribution(std::unique_ptr<Attribution> attribution);
    void SetSocial(std::unique_ptr<SocialSdk> social);
    void SetAppOpen(std::unique_ptr<AppOpenAds> appOpen);

private:
    Engine& engine_;
    std::unique_ptr<AdMediation> ads_;
    std::unique_ptr<Analytics> analytics_;
    std::unique_ptr<RemoteConfig> remoteConfig_;
    std::unique_ptr<Attribution> attribution_;
    std::unique_ptr<SocialSdk> social_;
    // Serves the app-open stand-in when ads() is not the stand-in; declared first, so it goes last.
    std::unique_ptr<AdMediationStandIn> appOpenMachinery_;
    std::unique_ptr<AppOpenAds> appOpen_;
    bool adsReplaced_ = false, analyticsReplaced_ = false, remoteReplaced_ = false, attributionReplaced_ = false,
         socialReplaced_ = false, appOpenReplaced_ = false;
};

} // namespace eng::sdk
