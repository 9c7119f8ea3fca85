#pragma once
// The game's one contact with the ad services: interstitials on scene changes (behind gates and
// cooldowns) and on return to the game, and rewarded ads that report their result to the caller.
//
// Every notification of the ad service is moved to the main thread before it changes anything, and a
// result callback given with an owner (the screen asking) is dropped once that owner is destroyed. A
// rewarded ad gives SUCCESS at most once, a frame or more after its reward, to the callback that was in
// place when it was shown; FAIL (a failed display, or any later failed load) goes to the latest callback
// and changes nothing for callers that grant only on SUCCESS.
//
// It keeps its own static instance (not a singleton): the first one to wake stays for the whole run and
// later copies destroy themselves.
#include <chrono>
#include <functional>
#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Reflection.h"
#include "engine/core/Routine.h"
#include "engine/sdk/AdMediation.h"
#include "engine/sdk/AppOpenAds.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/analytics/AnalyticsRevenueAds.h"

namespace eng {
class Button;
}

namespace game {

class UIAnimation;

class AdsManager : public eng::Component {
    ENG_COMPONENT(AdsManager)
public:
    enum class ADS_CALLBACK_STATE { SUCCESS = 0, FAIL = 1 };

    // A callback that ends with its owner (when it has one): once the owner is destroyed, calling it
    // does nothing.
    template <class... A> class OwnedCallback {
    public:
        OwnedCallback() = default;
        OwnedCallback(std::function<void(A...)> call, eng::Object* owner)
            : call_(std::move(call)), owner_(owner), owned_(owner != nullptr) {}
        void operator()(A... args) const {
            if (!call_ || (owned_ && !owner_)) return;
            auto call = call_; // the call may replace this very callback
            call(args...);
        }

    private:
        std::function<void(A...)> call_;
        eng::Handle<eng::Object> owner_;
        bool owned_ = false;
    };
    using ResultCallback = OwnedCallback<ADS_CALLBACK_STATE>;
    using DismissCallback = OwnedCallback<>;

    // The one ad manager; empty until it wakes.
    static inline eng::Handle<AdsManager> Instance;

    // The gates of interstitials (seconds, and the lowest level index inside a map).
    static constexpr int AD_COOLDOWN_AFTER_INTERSTITIAL = 20;
    static constexpr int AD_COOLDOWN_AFTER_REWARD = 30;
    static constexpr int AD_COOLDOWN_AFTER_APPOPEN = 20;
    static constexpr int MIN_LEVEL_SHOW_AD = 4;

    // Ad unit identifiers, from the settings file.
    std::string interstitialAdId;
    std::string rewardAdId;
    std::string bannerAdId;
    std::string mrecAdId;
    std::string appOpenAdId;

    // On the device's local clock: the last interstitial and rewarded ad (shown, and again closed);
    // the start-up time until then.
    std::chrono::system_clock::time_point lastInterstitialTime{};
    std::chrono::system_clock::time_point lastRewardTime{};
    // Failed loads in a row.
    int interstitialRetryAttempt = 0;
    int rewardedRetryAttempt = 0;
    // Reason of the rewarded ad shown last.
    AnalyticsManager::RewardFor rewardFor = AnalyticsManager::RewardFor::Gift;
    // The latest callbacks; empty until a caller gives its own.
    ResultCallback InterstitialAd_CallBack;
    ResultCallback RewardAd_CallBack;
    DismissCallback DismissedAd_CallBack;

    // Calls of ShowInterstitialAd, whether or not an ad was shown.
    int interstitialRequests = 0;

    // The app-open ad: whether one is held, when it finished loading (UTC), whether it is on screen (from
    // the moment it is asked to show), and when the last one closed (device local clock; the earliest
    // time until then).
    bool appOpenAd = false;
    std::chrono::system_clock::time_point appOpenAdLoadTime{};
    bool isShowingAppOpenAd = false;
    std::chrono::system_clock::time_point lastAppOpenTime{};
    int appOpenRetryAttempt = 0;

    // Banner and medium rectangle, and the consent panels with their buttons (wired in the prefab).
    bool isBannerAd_Loaded = false;
    bool isMRECAd_Loaded = false;
    int bannerRetryAttempt = 0;
    eng::Handle<UIAnimation> GDPR;
    eng::Handle<UIAnimation> CCPA;
    eng::Handle<eng::Button> GDPRAgree;
    eng::Handle<eng::Button> GDPRNo;
    eng::Handle<eng::Button> CCPAAgree;
    eng::Handle<eng::Button> CCPANo;
    // The player's region once looked up ("undefined" when the look-up failed); empty until then.
    std::optional<std::string> region;

    static void Reflect(eng::Fields<AdsManager>& f);
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // ---- interstitials
    // The interstitial of a scene change: none with the no-ads entitlement or the subscription, within
    // 20 s of the last interstitial or 30 s of the last rewarded ad, or below level index 4 of a map.
    void ShowInterstitialAd();
    // The interstitial on return to the game: only the entitlement gate applies.
    void ShowInterstitialAdImmediately();
    // Replaces the interstitial callback (kept for later interstitials too), then ShowInterstitialAd.
    void ShowInterstitialAd_CallBack(std::function<void(ADS_CALLBACK_STATE)> _interstitialAd_CallBack,
                                     eng::Object* owner = nullptr);
    void LoadInterstitial();

    // ---- rewarded ads
    // Asks for a rewarded ad. Screens pass themselves as owner, so a result never reaches a screen that
    // is gone. Grant only on SUCCESS. With no ad ready the player sees "Ads are unavailable at the
    // moment" and the caller gets nothing.
    void ShowRewardAd_CallBack(AnalyticsManager::RewardFor _rewardFor,
                               std::function<void(ADS_CALLBACK_STATE)> _rewardAd_CallBack,
                               std::function<void()> _dismissedAd_CallBack = nullptr, eng::Object* owner = nullptr);
    // The request without replacing the callbacks.
    void ShowRewardedAd(AnalyticsManager::RewardFor _rewardFor);
    void LoadRewardedAd();

    // ---- full-screen ads and focus
    bool fullScreenAdOnScreen() const { return interstitialOnScreen_ || rewardedOnScreen_; }
    // Whether the focus the game is getting back was lost to one of its own full-screen ads; asking
    // clears it, so only that one return is passed over.
    bool TakeReturnFromFullScreenAd();

    // ---- the app-open ad, shown by itself when the player comes back to the game
    // Held and loaded less than 4 hours ago (UTC).
    bool IsAppOpenAdAvailable() const;
    void LoadAppOpenAd();
    void OnAppStateChanged(eng::sdk::AppState state);
    eng::Routine ShowAppOpenAdIfAvailable();

    // ---- banner (bottom centre) and medium rectangle (top left): shown only without the no-ads
    // entitlement and the subscription
    bool IsBannerAd_Loaded() const { return isBannerAd_Loaded; }
    bool IsMRECAd_Loaded() const { return isMRECAd_Loaded; }
    void ShowBannerAd();
    void HideBanner();
    void InitializeMRECAds();
    void ShowMREC();
    void HideMREC();

    // ---- consent: one stored answer ("consent" 1 agreed, 0 declined), passed on to the ad service
    void OpenGDPR();
    void OpenCCPA();
    void SetGDPR(bool accept);
    void SetCCPA(bool accept);

    // ---- the region look-up (only before the player has answered a consent panel; no request
    // without the two addresses in the settings)
    eng::Routine SetRegion();

private:
    struct ShownReward {
        ResultCallback callback;
        AnalyticsManager::RewardFor reason;
        bool rewarded = false;
    };

    static std::chrono::system_clock::time_point Now();
    static double SecondsSince(std::chrono::system_clock::time_point t);
    // Waits of 2, 4, 8, 16, 32 and then 64 s after failed loads in a row.
    static double RetryDelay(int attempt);
    eng::sdk::AdMediation& Sdk() const;

    void OnSdkInitialized(const eng::sdk::SdkConfiguration& configuration);
    void InitializeInterstitialAds();
    void InitializeRewardedAds();
    // The part of an interstitial request after its gates.
    void ShowInterstitialNow();
    eng::Routine LoadAfter(eng::sdk::AdKind kind, double seconds);
    eng::Routine AdCloseCall(ResultCallback callback, AnalyticsManager::RewardFor reason);
    void ReportRevenue(const eng::sdk::AdInfo& info, const char* impressionFormat, AdFormat format);
    eng::sdk::AppOpenAds& AppOpenSdk() const;
    void InitializeBannerAds();
    void OpenConsentPanel(UIAnimation* panel, eng::Button* agree, eng::Button* no);
    void StoreConsent(bool accept);

    void HandleAppOpenAdDidPresentFullScreenContent();
    void HandleAppOpenAdDidRecordImpression();
    void HandleAppOpenAdDidDismissFullScreenContent();
    void HandleAppOpenAdFailedToPresentFullScreenContent(const std::string& message);
    void HandleAppOpenPaidEvent(double revenue, const std::string& currency, const std::string& network);
    void OnAppOpenAdLoaded(bool loaded, const std::string& error);

    void OnBannerLoadedEvent(const eng::sdk::AdInfo& info);
    void OnBannerLoadFailedEvent(const eng::sdk::AdErrorInfo& error);
    void OnBannerClickedEvent(const eng::sdk::AdInfo& info);
    void OnBannerRevenuePaidEvent(const eng::sdk::AdInfo& info);
    void OnMRECLoadedEvent(const eng::sdk::AdInfo& info);

    // Relays one notification of the ad service to the main thread, to a handler of this manager if it
    // still exists then.
    template <class... Args>
    std::function<void(const std::string&, const Args&...)> OnMainThread(void (AdsManager::*handler)(const Args&...));

    void OnInterstitialLoadedEvent(const eng::sdk::AdInfo& info);
    void OnInterstitialLoadFailedEvent(const eng::sdk::AdErrorInfo& error);
    void OnInterstitialDisplayFailedEvent(const eng::sdk::AdErrorInfo& error, const eng::sdk::AdInfo& info);
    void OnInterstitialDisplayedEvent(const eng::sdk::AdInfo& info);
    void OnInterstitialHiddenEvent(const eng::sdk::AdInfo& info);
    void OnInterstitialRevenuePaidEvent(const eng::sdk::AdInfo& info);

    void OnRewardedAdLoadedEvent(const eng::sdk::AdInfo& info);
    void OnRewardedAdLoadFailedEvent(const eng::sdk::AdErrorInfo& error);
    void OnRewardedAdFailedToDisplayEvent(const eng::sdk::AdErrorInfo& error, const eng::sdk::AdInfo& info);
    void OnRewardedAdDisplayedEvent(const eng::sdk::AdInfo& info);
    void OnRewardedAdClickedEvent(const eng::sdk::AdInfo& info);
    void OnRewardedAdHiddenEvent(const eng::sdk::AdInfo& info);
    void OnRewardedAdReceivedRewardEvent(const eng::sdk::AdReward& reward, const eng::sdk::AdInfo& info);
    void OnRewardedAdRevenuePaidEvent(const eng::sdk::AdInfo& info);

    std::string adSdkKey_; // secret: never logged
    std::string countryCode_;
    bool interstitialOnScreen_ = false;
    bool rewardedOnScreen_ = false;
    bool leftForAd_ = false;
    std::optional<ShownReward> shownReward_;
    int interstitialListener_ = 0;
    int rewardedListener_ = 0;
    int focusListener_ = 0;
    int appStateListener_ = 0;
    int bannerListener_ = 0;
    int mrecListener_ = 0;
    int noAdsListener_ = 0;
    std::string ipEchoAddress_, regionAddress_; // the region look-up's services (settings)
};

} // namespace game
