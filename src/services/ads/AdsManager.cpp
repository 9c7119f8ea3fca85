/*
 * Runs interstitial and rewarded ads from start-up to the revenue report. Awake keeps the first
 * instance and reads the identifiers; Start initialises the mediation SDK, whose answer registers
 * the listeners and begins the first loads, and also starts the app-open service and the region
 * look-up. From then on each of the two kinds goes round a loop of load, show, close or fail, and
 * load again, with growing waits after failed loads. SDK notifications reach their handlers
 * through the main thread queue, and there they change the shared flags, cooldown times and
 * callbacks.
 */
#include "services/ads/AdsManager.h"

#include <algorithm>
#include <cmath>

#include "core/profile/Config.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/sdk/SdkServices.h"
#include "engine/ui/Button.h"
#include "services/ads/AdSettings.h"
#include "services/analytics/Attribution.h"
#include "ui/framework/UIAnimation.h"
#include "ui/framework/UIManager.h"

namespace game {

using eng::sdk::AdErrorCodeName;
using eng::sdk::AdErrorInfo;
using eng::sdk::AdInfo;
using eng::sdk::AdKind;

namespace {
AnalyticsManager& Analytics() { return AnalyticsManager::Instance(); }
} // namespace

// Callers raise their counter first, so the first failure passes 1 and waits 2 s; attempt 9 is cut
// to 6 and waits 64 s.
double AdsManager::RetryDelay(int attempt) { return std::pow(2.0, std::min(6, attempt)); }

std::chrono::system_clock::time_point AdsManager::Now() { return eng::Engine::Get().DeviceNow(); }

// Negative when t lies ahead of the device clock, which the cooldown checks treat as still too
// early.
double AdsManager::SecondsSince(std::chrono::system_clock::time_point t) {
    return std::chrono::duration<double>(Now() - t).count();
}

eng::sdk::AdMediation& AdsManager::Sdk() const { return eng::sdk::SdkServices::Of(eng::Engine::Get()).ads(); }

template <class... Args> std::function<void(const std::string&, const Args&...)>
AdsManager::OnMainThread(void (AdsManager::*handler)(const Args&...)) {
    // The queue is fetched here, while the listener is being built, so the relay itself does not
    // call Engine::Get on whatever thread the SDK uses. The arguments are copied into the posted
    // job because the SDK's references may be gone when it runs, and the handle lets the job do
    // nothing if the manager has been destroyed by then.
    eng::MainThreadQueue* queue = &eng::Engine::Get().mainThread();
    eng::Handle<AdsManager> self(this);
    return [queue, self, handler](const std::string&, const Args&... args) {
        queue->Post([self, handler, args...] {
            if (AdsManager* manager = self.Get()) (manager->*handler)(args...);
        });
    };
}

// ---------------------------------------------------------------- creation and start-up

void AdsManager::Awake() {
    transform().SetParent(nullptr, true);
    // A later copy leaves before it touches Instance or reads any settings.
    if (AdsManager* live = Instance.Get(); live && live != this) {
        eng::Engine::Get().Destroy(&gameObject());
        return;
    }
    Instance = this;
    eng::Engine::Get().DontDestroyOnLoad(&gameObject());

    // Read in Awake so that the key and unit ids are in place before Start passes the key on and
    // the SDK's answer begins the first loads.
    const AdSettings settings = AdSettings::Read(eng::Engine::Get());
    adSdkKey_ = settings.adSdkKey;
    interstitialAdId = settings.interstitialAdId;
    rewardAdId = settings.rewardAdId;
    bannerAdId = settings.bannerAdId;
    mrecAdId = settings.mrecAdId;
    appOpenAdId = settings.appOpenAdId;
    ipEchoAddress_ = settings.ipEchoAddress;
    regionAddress_ = settings.regionAddress;
}

void AdsManager::Start() {
    // A copy rejected in Awake must not go on: it would register a second set of listeners and
    // initialise the SDK again.
    if (Instance.Get() != this) return;
    // Granting the no-ads entitlement or the subscription takes the banner down at once.
    noAdsListener_ = Config::NoAdsPurchased.Add([this] { HideBanner(); }, this);
    eng::sdk::AdMediation& sdk = Sdk();
    sdk.SetVerboseLogging(true);

    eng::MainThreadQueue* queue = &eng::Engine::Get().mainThread();
    eng::Handle<AdsManager> self(this);
    // The key has to be set before InitializeSdk, which starts the work that needs it.
    sdk.SetSdkKey(adSdkKey_);
    sdk.InitializeSdk([queue, self](const eng::sdk::SdkConfiguration& configuration) {
        queue->Post([self, configuration] {
            if (AdsManager* manager = self.Get()) manager->OnSdkInitialized(configuration);
        });
    });
    // No gated interstitial during a run's first 30 s.
    lastInterstitialTime = Now();
    // This is the gate that makes it 30 s: 25 s into the run the 20 s interstitial cooldown is
    // over, but this one still blocks.
    lastRewardTime = Now();

    // Every focus loss overwrites the flag, so leaving the game for some other reason clears a
    // mark left over from an ad. Gaining focus changes nothing here; TakeReturnFromFullScreenAd
    // reads and clears the flag.
    focusListener_ = eng::Input::AddFocusListener(
        [this](bool hasFocus) {
            // Focus lost while our own ad is up: the coming return belongs to the ad.
            if (!hasFocus) leftForAd_ = fullScreenAdOnScreen();
        },
        this);

    // The second ad service: app-open ads, loaded once it has started, and the application's returns.
    eng::sdk::AppOpenAds& appOpen = AppOpenSdk();
    appStateListener_ = appOpen.AddStateListener([queue, self](eng::sdk::AppState state) {
        queue->Post([self, state] {
            if (AdsManager* manager = self.Get()) manager->OnAppStateChanged(state);
        });
    });
    appOpen.Initialize([queue, self] {
        queue->Post([self] {
            if (AdsManager* manager = self.Get()) manager->LoadAppOpenAd();
        });
    });
    // Does not wait for either ad service to finish starting.
    StartCoroutine(SetRegion());
}

void AdsManager::OnDestroy() {
    // Without this check, the end of a rejected copy would empty Instance while the live manager
    // is still running.
    if (Instance.Get() != this) return;
    // The engine or its services may already be gone at shutdown, so both are looked up in ways
    // that can come back empty. A listener id of 0 means it was never registered, as when the SDK
    // did not finish initialising.
    if (eng::Engine* engine = eng::Engine::TryGet())
        if (auto* sdk = engine->FindService<eng::sdk::SdkServices>()) {
            if (interstitialListener_) sdk->ads().RemoveListener(interstitialListener_);
            if (rewardedListener_) sdk->ads().RemoveListener(rewardedListener_);
            if (bannerListener_) sdk->ads().RemoveListener(bannerListener_);
            if (mrecListener_) sdk->ads().RemoveListener(mrecListener_);
            if (appStateListener_) sdk->appOpen().RemoveStateListener(appStateListener_);
        }
    if (noAdsListener_) Config::NoAdsPurchased.Remove(noAdsListener_);
    if (focusListener_) eng::Input::RemoveListener(focusListener_);
    Instance.Reset();
}

void AdsManager::OnSdkInitialized(const eng::sdk::SdkConfiguration& configuration) {
    eng::Log::Info("Ad mediation SDK is initialised");
    // Kept for the revenue reports, which send a country with each paid impression.
    countryCode_ = configuration.countryCode;
    InitializeInterstitialAds();
    InitializeRewardedAds();
    InitializeBannerAds();
    InitializeMRECAds();
}

void AdsManager::InitializeInterstitialAds() {
    eng::sdk::AdListener listener;
    listener.onLoaded = OnMainThread(&AdsManager::OnInterstitialLoadedEvent);
    listener.onLoadFailed = OnMainThread(&AdsManager::OnInterstitialLoadFailedEvent);
    listener.onDisplayFailed = OnMainThread(&AdsManager::OnInterstitialDisplayFailedEvent);
    listener.onDisplayed = OnMainThread(&AdsManager::OnInterstitialDisplayedEvent);
    listener.onHidden = OnMainThread(&AdsManager::OnInterstitialHiddenEvent);
    listener.onRevenuePaid = OnMainThread(&AdsManager::OnInterstitialRevenuePaidEvent);
    // The listener goes in before the first load, so the result of that load cannot be missed.
    interstitialListener_ = Sdk().AddListener(AdKind::Interstitial, std::move(listener));
    LoadInterstitial();
}

void AdsManager::InitializeRewardedAds() {
    eng::sdk::AdListener listener;
    listener.onLoaded = OnMainThread(&AdsManager::OnRewardedAdLoadedEvent);
    listener.onLoadFailed = OnMainThread(&AdsManager::OnRewardedAdLoadFailedEvent);
    listener.onDisplayFailed = OnMainThread(&AdsManager::OnRewardedAdFailedToDisplayEvent);
    listener.onDisplayed = OnMainThread(&AdsManager::OnRewardedAdDisplayedEvent);
    listener.onClicked = OnMainThread(&AdsManager::OnRewardedAdClickedEvent);
    listener.onHidden = OnMainThread(&AdsManager::OnRewardedAdHiddenEvent);
    listener.onReceivedReward = OnMainThread(&AdsManager::OnRewardedAdReceivedRewardEvent);
    listener.onRevenuePaid = OnMainThread(&AdsManager::OnRewardedAdRevenuePaidEvent);
    rewardedListener_ = Sdk().AddListener(AdKind::Rewarded, std::move(listener));
    LoadRewardedAd();
}

// One delayed load, not a loop: if it fails too, the failure handler raises the counter and starts
// the next wait. Banner and medium rectangle have no load method of their own, so they call the
// SDK directly.
eng::Routine AdsManager::LoadAfter(AdKind kind, double seconds) {
    // Real time: game time stands still during scene changes.
    co_await eng::WaitForSecondsRealtime(seconds);
    switch (kind) {
    case AdKind::Interstitial: LoadInterstitial(); break;
    case AdKind::Rewarded: LoadRewardedAd(); break;
    case AdKind::AppOpen: LoadAppOpenAd(); break;
    case AdKind::Banner: Sdk().Load(AdKind::Banner, bannerAdId); break;
    case AdKind::MRec: Sdk().Load(AdKind::MRec, mrecAdId); break;
    }
}

bool AdsManager::TakeReturnFromFullScreenAd() {
    const bool fromAd = leftForAd_;
    leftForAd_ = false;
    return fromAd;
}

// ---------------------------------------------------------------- interstitials

void AdsManager::LoadInterstitial() { Sdk().LoadInterstitial(interstitialAdId); }

// A request stopped at a gate returns without calling InterstitialAd_CallBack, so callers must not
// make their next step depend on an answer. The comparisons are strict: exactly 20 s after an
// interstitial, or level index 4 itself, passes.
void AdsManager::ShowInterstitialAd() {
    ++interstitialRequests;
    if (Config::NO_ADS || Config::SUBSCRIBE) return;
    if (SecondsSince(lastInterstitialTime) < AD_COOLDOWN_AFTER_INTERSTITIAL) return;
    if (SecondsSince(lastRewardTime) < AD_COOLDOWN_AFTER_REWARD) return;
    if (Config::CURRENT_LEVEL < MIN_LEVEL_SHOW_AD) return;
    ShowInterstitialNow();
}

// Skips the cooldowns but still restarts the interstitial one when an ad is shown, so a scene
// change soon afterwards shows none.
void AdsManager::ShowInterstitialAdImmediately() {
    if (Config::NO_ADS || Config::SUBSCRIBE) return;
    ShowInterstitialNow();
}

void AdsManager::ShowInterstitialAd_CallBack(std::function<void(ADS_CALLBACK_STATE)> _interstitialAd_CallBack,
                                             eng::Object* owner) {
    // Installed before the request, because with no ad ready FAIL is given inside the call below.
    InterstitialAd_CallBack = ResultCallback(std::move(_interstitialAd_CallBack), owner);
    ShowInterstitialAd();
}

void AdsManager::ShowInterstitialNow() {
    Analytics().LogEligibleInter();
    // No load is started here; the next one comes from the handlers for closing, failed loading
    // and failed display.
    if (!Sdk().IsInterstitialReady(interstitialAdId)) {
        InterstitialAd_CallBack(ADS_CALLBACK_STATE::FAIL);
        return;
    }
    Analytics().LogShowInter(Config::CURRENT_LEVEL);
    Sdk().ShowInterstitial(interstitialAdId);
    lastInterstitialTime = Now();
    // Set on asking, not on the displayed notification, which arrives later through the queue;
    // focus can be lost in between.
    interstitialOnScreen_ = true;
}

void AdsManager::OnInterstitialLoadedEvent(const AdInfo&) {
    eng::Log::Info("Interstitial loaded");
    Analytics().LogLoadedInter();
    // Ends the row of failures, so the next failed load waits 2 s again.
    interstitialRetryAttempt = 0;
}

void AdsManager::OnInterstitialLoadFailedEvent(const AdErrorInfo& error) {
    interstitialRetryAttempt += 1;
    eng::Log::Info("Interstitial failed to load with error code: {}", AdErrorCodeName(error.code));
    StartCoroutine(LoadAfter(AdKind::Interstitial, RetryDelay(interstitialRetryAttempt)));
}

void AdsManager::OnInterstitialDisplayFailedEvent(const AdErrorInfo& error, const AdInfo&) {
    // Cleared so that the next loss of focus is not put down to an ad that never appeared.
    interstitialOnScreen_ = false;
    eng::Log::Info("Interstitial failed to display with error code: {}", AdErrorCodeName(error.code));
    LoadInterstitial();
}

void AdsManager::OnInterstitialDisplayedEvent(const AdInfo&) {}

void AdsManager::OnInterstitialHiddenEvent(const AdInfo&) {
    // One SUCCESS per interstitial shown, however often the service reports it closed.
    const bool wasOnScreen = interstitialOnScreen_;
    // Cleared before the callback runs: a callback that shows another ad sets the flag again, and
    // clearing it afterwards would lose that.
    interstitialOnScreen_ = false;
    if (wasOnScreen) InterstitialAd_CallBack(ADS_CALLBACK_STATE::SUCCESS);
    // The cooldown restarts at the close: an ad shown at 100 s and closed at 130 s holds back
    // gated ones until 150 s, not 120 s.
    lastInterstitialTime = Now();
    eng::Log::Info("Interstitial dismissed");
    LoadInterstitial();
}

void AdsManager::OnInterstitialRevenuePaidEvent(const AdInfo& info) {
    eng::Log::Info("Interstitial revenue paid");
    ReportRevenue(info, "interstitial", AdFormat::interstitial);
}

// ---------------------------------------------------------------- rewarded ads

void AdsManager::LoadRewardedAd() { Sdk().LoadRewardedAd(rewardAdId); }

void AdsManager::ShowRewardAd_CallBack(AnalyticsManager::RewardFor _rewardFor,
                                       std::function<void(ADS_CALLBACK_STATE)> _rewardAd_CallBack,
                                       std::function<void()> _dismissedAd_CallBack, eng::Object* owner) {
    // Both callbacks are replaced before the request, which may call the dismiss one straight
    // away. Leaving out the dismiss callback still replaces the old one with an empty one, so an
    // earlier screen's is not run for this ad.
    RewardAd_CallBack = ResultCallback(std::move(_rewardAd_CallBack), owner);
    DismissedAd_CallBack = DismissCallback(std::move(_dismissedAd_CallBack), owner);
    ShowRewardedAd(_rewardFor);
}

void AdsManager::ShowRewardedAd(AnalyticsManager::RewardFor _rewardFor) {
    Analytics().LogEligibleReward(_rewardFor);
    if (!Sdk().IsRewardedAdReady(rewardAdId)) {
        // The dismiss callback runs although no ad was shown, so a screen that goes on from there
        // is not left waiting; the result callback is not called.
        DismissedAd_CallBack();
        eng::Log::Info("Ad not ready");
        UIManager::Instance().SetNotice("Ads are unavailable at the moment");
        return;
    }
    Analytics().LogShowReward(_rewardFor);
    Sdk().ShowRewardedAd(rewardAdId);
    lastRewardTime = Now();
    rewardFor = _rewardFor;
    // The reward of this ad goes to the callback in place now, whatever requests come before it.
    shownReward_ = ShownReward{RewardAd_CallBack, _rewardFor, false};
    rewardedOnScreen_ = true;
}

void AdsManager::OnRewardedAdReceivedRewardEvent(const eng::sdk::AdReward&, const AdInfo&) {
    // Closing the ad leaves shownReward_ in place, so a reward reported after the close still
    // pays. The record is replaced when the next ad is shown and dropped on a failed display.
    if (!shownReward_ || shownReward_->rewarded) return; // at most one reward per ad shown
    shownReward_->rewarded = true;
    StartCoroutine(AdCloseCall(shownReward_->callback, shownReward_->reason));
}

// Callback and reason are taken by value because the coroutine outlives the call: by the next
// frame shownReward_ may have been reset or replaced, and references into it would dangle.
eng::Routine AdsManager::AdCloseCall(ResultCallback callback, AnalyticsManager::RewardFor reason) {
    co_await eng::NextFrame();
    eng::Log::Info("Rewarded ad received reward");
    Analytics().LogRewarded(reason);
    callback(ADS_CALLBACK_STATE::SUCCESS);
}

void AdsManager::OnRewardedAdLoadedEvent(const AdInfo&) {
    eng::Log::Info("Rewarded ad loaded");
    Analytics().LogLoadedReward();
    rewardedRetryAttempt = 0;
}

void AdsManager::OnRewardedAdLoadFailedEvent(const AdErrorInfo& error) {
    // The callback is not cleared, so every failed load in a row calls it with FAIL again, even
    // after an earlier SUCCESS; callbacks must bear such repeats.
    RewardAd_CallBack(ADS_CALLBACK_STATE::FAIL);
    rewardedRetryAttempt += 1;
    eng::Log::Info("Rewarded ad failed to load with error code: {}", AdErrorCodeName(error.code));
    StartCoroutine(LoadAfter(AdKind::Rewarded, RetryDelay(rewardedRetryAttempt)));
}

void AdsManager::OnRewardedAdFailedToDisplayEvent(const AdErrorInfo& error, const AdInfo&) {
    rewardedOnScreen_ = false;
    shownReward_.reset(); // an ad that never showed pays nothing
    RewardAd_CallBack(ADS_CALLBACK_STATE::FAIL);
    eng::Log::Info("Rewarded ad failed to display with error code: {}", AdErrorCodeName(error.code));
    LoadRewardedAd();
}

void AdsManager::OnRewardedAdDisplayedEvent(const AdInfo&) { eng::Log::Info("Rewarded ad displayed"); }

void AdsManager::OnRewardedAdClickedEvent(const AdInfo&) { eng::Log::Info("Rewarded ad clicked"); }

void AdsManager::OnRewardedAdHiddenEvent(const AdInfo&) {
    rewardedOnScreen_ = false;
    // A reward is paid a frame after it is reported, so this call can come before SUCCESS. A
    // dismiss callback must not take a SUCCESS that has not arrived yet as a refusal.
    DismissedAd_CallBack();
    lastRewardTime = Now();
    eng::Log::Info("Rewarded ad dismissed");
    LoadRewardedAd();
}

void AdsManager::OnRewardedAdRevenuePaidEvent(const AdInfo& info) {
    eng::Log::Info("Rewarded ad revenue paid");
    ReportRevenue(info, "video_reward", AdFormat::video_rewarded);
}

// ---------------------------------------------------------------- paid impressions

void AdsManager::ReportRevenue(const AdInfo& info, const char* impressionFormat, AdFormat format) {
    // Each paid impression is reported twice: to the revenue analytics under the format names the
    // caller passes, and to attribution under the SDK's own format text.
    ImpressionData data;
    data.AdFormat = impressionFormat;
    data.AdUnitIdentifier = info.adUnitIdentifier;
    data.NetworkName = info.networkName;
    data.Placement = info.placement;
    // Falls back to the SDK's current configuration when the one received at initialisation
    // carried no country.
    data.CountryCode = countryCode_.empty() ? Sdk().configuration().countryCode : countryCode_;
    data.Revenue = AnalyticsRevenueAds::FormatRevenue(info.revenue);
    AnalyticsRevenueAds::SendEvent(data, format);

    Attribution::SendAdRevenue(info.networkName, info.revenue, "USD",
                               {
                                   {"ad_platform", Sdk().platformName()},
                                   {"ad_source", info.networkName},
                                   {"ad_unit_name", info.adUnitIdentifier},
                                   {"ad_format", info.adFormat},
                                   {"placement", info.placement},
                                   {"value", data.Revenue},
                                   {"currentcy", "USD"},
                               });
}

// Only the consent panels and their buttons are wired in the editor; the ad unit ids are left out
// because Awake fills them from the settings file.
void AdsManager::Reflect(eng::Fields<AdsManager>& f) {
    f("GDPR", &AdsManager::GDPR);
    f("CCPA", &AdsManager::CCPA);
    f("GDPRAgree", &AdsManager::GDPRAgree);
    f("GDPRNo", &AdsManager::GDPRNo);
    f("CCPAAgree", &AdsManager::CCPAAgree);
    f("CCPANo", &AdsManager::CCPANo);
}

ENG_REGISTER_COMPONENT(AdsManager, &AdsManager::Reflect);

} // namespace game
