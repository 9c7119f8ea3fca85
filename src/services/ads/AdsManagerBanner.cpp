// The banner and the medium rectangle, the two consent panels and the region look-up.
#include "core/profile/Config.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/net/HttpFetch.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/sdk/SdkServices.h"
#include "engine/ui/Button.h"
#include "services/ads/AdsManager.h"
#include "services/ads/RegionLookup.h"
#include "ui/framework/UIAnimation.h"

namespace game {

using eng::sdk::AdErrorCodeName;
using eng::sdk::AdErrorInfo;
using eng::sdk::AdInfo;
using eng::sdk::AdKind;

namespace {
// One key serves both panels. Its mere presence, whatever the value, also tells SetRegion that the
// player has already answered.
constexpr const char* kConsentKey = "consent";
// Applies to each request separately, and SetRegion can make two in a row.
constexpr auto kLookupTimeout = std::chrono::seconds(3);
// Stored as the region after a failed look-up, which keeps "tried and failed" distinct from "not
// looked up yet", when the optional is empty.
constexpr const char* kUndefined = "undefined";
} // namespace

// ---------------------------------------------------------------- banner and medium rectangle

void AdsManager::InitializeBannerAds() {
    // The listener is registered before the view is created, so a load result that follows the
    // creation finds its handler in place.
    isBannerAd_Loaded = false;
    eng::sdk::AdListener listener;
    listener.onLoaded = OnMainThread(&AdsManager::OnBannerLoadedEvent);
    listener.onLoadFailed = OnMainThread(&AdsManager::OnBannerLoadFailedEvent);
    listener.onClicked = OnMainThread(&AdsManager::OnBannerClickedEvent);
    listener.onRevenuePaid = OnMainThread(&AdsManager::OnBannerRevenuePaidEvent);
    bannerListener_ = Sdk().AddListener(AdKind::Banner, std::move(listener));
    // Bottom centre, not adaptive, on a clear background; hidden until asked for.
    Sdk().CreateView(AdKind::Banner, bannerAdId);
}

void AdsManager::OnBannerLoadedEvent(const AdInfo&) {
    isBannerAd_Loaded = true;
    bannerRetryAttempt = 0;
    eng::Log::Info("Banner ad loaded");
}

void AdsManager::OnBannerLoadFailedEvent(const AdErrorInfo& error) {
    eng::Log::Info("Banner ad failed to load with error code: {}", AdErrorCodeName(error.code));
    // Retried with the back-off of the full-screen formats.
    bannerRetryAttempt += 1;
    // Counts failures in a row: a load resets the counter to 0, so the next failure starts again
    // from RetryDelay(1).
    StartCoroutine(LoadAfter(AdKind::Banner, RetryDelay(bannerRetryAttempt)));
}

void AdsManager::OnBannerClickedEvent(const AdInfo&) {
    AnalyticsManager::Instance().LogClickBanner(Config::CURRENT_LEVEL);
    eng::Log::Info("Banner ad clicked");
}

void AdsManager::OnBannerRevenuePaidEvent(const AdInfo& info) {
    eng::Log::Info("Banner ad revenue paid");
    ReportRevenue(info, "banner", AdFormat::banner);
}

// Either the no-ads entitlement or a subscription keeps the banner away, unlike the app-open ad,
// which only the entitlement blocks. Hiding has no such condition, so a banner already on screen
// can still be taken down after a purchase.
void AdsManager::ShowBannerAd() {
    if (Config::NO_ADS || Config::SUBSCRIBE) return;
    Sdk().ShowView(AdKind::Banner, bannerAdId);
}

void AdsManager::HideBanner() { Sdk().HideView(AdKind::Banner, bannerAdId); }

void AdsManager::InitializeMRECAds() {
    // Top left, 2 and 10 points in; hidden until asked for. Its failures, clicks and revenue pass silently.
    eng::sdk::AdListener listener;
    listener.onLoaded = OnMainThread(&AdsManager::OnMRECLoadedEvent);
    mrecListener_ = Sdk().AddListener(AdKind::MRec, std::move(listener));
    Sdk().CreateView(AdKind::MRec, mrecAdId);
}

void AdsManager::OnMRECLoadedEvent(const AdInfo&) {
    // With ads removed the flag is not set, though a value already true from an earlier load is
    // not cleared here either.
    if (!(Config::NO_ADS || Config::SUBSCRIBE)) isMRECAd_Loaded = true;
}

void AdsManager::ShowMREC() {
    if (Config::NO_ADS || Config::SUBSCRIBE) return;
    Sdk().ShowView(AdKind::MRec, mrecAdId);
}

void AdsManager::HideMREC() { Sdk().HideView(AdKind::MRec, mrecAdId); }

// ---------------------------------------------------------------- consent

void AdsManager::OpenGDPR() { OpenConsentPanel(GDPR.Get(), GDPRAgree.Get(), GDPRNo.Get()); }
void AdsManager::OpenCCPA() { OpenConsentPanel(CCPA.Get(), CCPAAgree.Get(), CCPANo.Get()); }
// Both panels write the same stored value, so the latest answer counts, whichever panel gave it.
void AdsManager::SetGDPR(bool accept) { StoreConsent(accept); }
void AdsManager::SetCCPA(bool accept) { StoreConsent(accept); }

// Shared by both panels: starts the opening animation and wires the two buttons to one answer
// routine. A missing panel ends the call with a warning and no consent stored, while a missing
// button is merely left out.
void AdsManager::OpenConsentPanel(UIAnimation* panel, eng::Button* agree, eng::Button* no) {
    if (!panel) {
        eng::Log::Warning("Ads: the consent panel is not in the scene");
        return;
    }
    panel->StartTask(panel->Enable());
    // The click may come long after this call, so the panel is held by handle and closed only if
    // it still exists; the consent is stored either way.
    eng::Handle<UIAnimation> shown(panel);
    const auto answer = [this, shown](bool accept) {
        StoreConsent(accept);
        if (UIAnimation* p = shown.Get()) p->Disable();
    };
    // One answer per button: a panel opened again does not stack its listeners.
    if (agree) {
        agree->onClick.RemoveAllListeners();
        agree->onClick.AddListener([answer] { answer(true); }, this);
    }
    if (no) {
        no->onClick.RemoveAllListeners();
        no->onClick.AddListener([answer] { answer(false); }, this);
    }
}

void AdsManager::StoreConsent(bool accept) {
    Config::Store().SetInt(kConsentKey, accept ? 1 : 0);
    // The answer reaches the ad service, so a decline is honoured there too.
    Sdk().SetHasUserConsent(accept);
}

// ---------------------------------------------------------------- region

eng::Routine AdsManager::SetRegion() {
    // A stored answer makes the region needless, and with either service address empty there is
    // nothing to ask. In both cases region stays as it was.
    if (Config::Store().HasKey(kConsentKey)) co_return;
    if (ipEchoAddress_.empty() || regionAddress_.empty()) co_return;
    eng::Log::Info("FETCHING IP");
    std::optional<std::string> address;
    {
        // Polled once a frame, so the game keeps running while the request is open. The inner
        // scope ends this fetch before the second one starts; only the parsed address outlives it.
        eng::HttpFetch fetch(ipEchoAddress_, kLookupTimeout, RegionLookup::kMaxAnswerBytes);
        while (!fetch.done()) co_await eng::NextFrame();
        address = RegionLookup::PublicAddress(fetch.response());
    }
    if (!address) {
        eng::Log::Info("FAILED TO FETCH IP");
        region = kUndefined;
        co_return;
    }
    // A region that already has a value is kept, "undefined" included, and the second request is
    // not made.
    if (region) co_return;
    eng::Log::Info("FETCHING REGION");
    eng::HttpFetch fetch(RegionLookup::RegionUrl(regionAddress_, *address), kLookupTimeout,
                         RegionLookup::kMaxAnswerBytes);
    while (!fetch.done()) co_await eng::NextFrame();
    if (const auto answer = RegionLookup::Region(fetch.response())) {
        region = *answer;
        eng::Log::Info("REGION: {}", *region);
    } else {
        eng::Log::Info("FAILED TO FETCH REGION");
        region = kUndefined;
    }
}

} // namespace game
