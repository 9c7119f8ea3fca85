#include "engine/sdk/SdkServices.h"

#include "engine/input/Input.h"
#include "engine/render/RenderService.h"
#include "engine/sdk/AdMediationStandIn.h"
#include "engine/sdk/AnalyticsStandIn.h"
#include "engine/sdk/AppOpenAdsStandIn.h"
#include "engine/sdk/AttributionStandIn.h"
#include "engine/sdk/RemoteConfigStandIn.h"
#include "engine/sdk/SocialSdkStandIn.h"

namespace eng::sdk {

SdkServices::SdkServices() : engine_(Engine::Get()) {
    // The ad window draws and reads touches through these: made first, they are destroyed after us.
    engine_.GetService<InputService>();
    engine_.GetService<RenderService>();
}

SdkServices::~SdkServices() = default;

AdMediation& SdkServices::ads() {
    // The reference returned stays valid until SetAds replaces the object, so callers should not
    // hold it across a replacement.
    if (!ads_) ads_ = std::make_unique<AdMediationStandIn>(engine_);
    return *ads_;
}

Analytics& SdkServices::analytics() {
    if (!analytics_) analytics_ = std::make_unique<AnalyticsStandIn>(engine_);
    return *analytics_;
}

RemoteConfig& SdkServices::remoteConfig() {
    if (!remoteConfig_) remoteConfig_ = std::make_unique<RemoteConfigStandIn>(engine_);
    return *remoteConfig_;
}

Attribution& SdkServices::attribution() {
    if (!attribution_) attribution_ = std::make_unique<AttributionStandIn>(engine_);
    return *attribution_;
}

SocialSdk& SdkServices::social() {
    if (!social_) social_ = std::make_unique<SocialSdkStandIn>(engine_);
    return *social_;
}

AppOpenAds& SdkServices::appOpen() {
    if (!appOpen_) {
        AdMediationStandIn* machinery = adStandIn();
        if (!machinery) {
            appOpenMachinery_ = std::make_unique<AdMediationStandIn>(engine_);
            machinery = appOpenMachinery_.get();
        }
        appOpen_ = std::make_unique<AppOpenAdsStandIn>(*machinery, engine_.GetService<InputService>());
    }
    return *appOpen_;
}

AppOpenAdsStandIn* SdkServices::appOpenStandIn() {
    // The flag is tested first, so a replaced service is neither created nor cast.
    return appOpenReplaced_ ? nullptr : static_cast<AppOpenAdsStandIn*>(&appOpen());
}

void SdkServices::SetAppOpen(std::unique_ptr<AppOpenAds> appOpen) {
    appOpen_ = std::move(appOpen);
    appOpenReplaced_ = true;
}

AdMediationStandIn* SdkServices::adStandIn() {
    return adsReplaced_ ? nullptr : static_cast<AdMediationStandIn*>(&ads());
}
AnalyticsStandIn* SdkServices::analyticsStandIn() {
    return analyticsReplaced_ ? nullptr : static_cast<AnalyticsStandIn*>(&analytics());
}
RemoteConfigStandIn* SdkServices::remoteConfigStandIn() {
    return remoteReplaced_ ? nullptr : static_cast<RemoteConfigStandIn*>(&remoteConfig());
}
AttributionStandIn* SdkServices::attributionStandIn() {
    return attributionReplaced_ ? nullptr : static_cast<AttributionStandIn*>(&attribution());
}
SocialSdkStandIn* SdkServices::socialStandIn() {
    return socialReplaced_ ? nullptr : static_cast<SocialSdkStandIn*>(&social());
}

void SdkServices::SetAds(std::unique_ptr<AdMediation> ads) {
    ads_ = std::move(ads);
    adsReplaced_ = true;
}
void SdkServices::SetAnalytics(std::unique_ptr<Analytics> analytics) {
    analytics_ = std::move(analytics);
    analyticsReplaced_ = true;
}
void SdkServices::SetRemoteConfig(std::unique_ptr<RemoteConfig> remoteConfig) {
    remoteConfig_ = std::move(remoteConfig);
    // Nothing here clears the flag, so remoteConfigStandIn() gives null from now on.
    remoteReplaced_ = true;
}
void SdkServices::SetAttribution(std::unique_ptr<Attribution> attribution) {
    attribution_ = std::move(attribution);
    attributionReplaced_ = true;
}
void SdkServices::SetSocial(std::unique_ptr<SocialSdk> social) {
    social_ = std::move(social);
    socialReplaced_ = true;
}

} // namespace eng::sdk
