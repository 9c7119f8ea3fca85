#pragma once
// The ad-mediation service: full-screen interstitial and rewarded ads, banner and medium-rectangle views,
// one ad unit identifier each. Loads, readiness and shows are asked for by unit; what happens comes back
// as notifications to the listeners of each format, on whatever thread the service delivers them (its own
// worker thread, for some): receivers move them to their own thread before they change anything.
#include <functional>
#include <string>

namespace eng::sdk {

// AppOpen is the format of the second ad service (AppOpenAds); a stand-in may serve both services with
// one ad machinery, the mediation service itself never serves it.
enum class AdKind { Interstitial = 0, Rewarded = 1, Banner = 2, MRec = 3, AppOpen = 4 };

enum class AdErrorCode {
    Unspecified = 0,
    NoFill = 1,
    NetworkError = 2,
    NetworkTimeout = 3,
    FullscreenAdAlreadyShowing = 4,
    FullscreenAdNotReady = 5,
    DisplayFailed = 6,
};
// The code's name, as logged ("NoFill").
const char* AdErrorCodeName(AdErrorCode code);

struct AdErrorInfo {
    AdErrorCode code = AdErrorCode::Unspecified;
    std::string message;
};

// One served ad: where it came from and, once paid, what it earned (US dollars).
struct AdInfo {
    std::string adUnitIdentifier;
    std::string adFormat;    // the service's own format name ("INTER", "REWARDED", "BANNER", "MREC")
    std::string networkName; // the ad network that served it
    std::string placement;
    double revenue = 0;
};

struct AdReward {
    std::string label;
    int amount = 0;
};

// What the service reports once it has started.
struct SdkConfiguration {
    std::string countryCode; // two letters, upper case
};

// The notifications of one format; empty ones are skipped. A banner or medium rectangle only loads,
// fails to load, is clicked and is paid; a reward comes only for rewarded ads.
struct AdListener {
    std::function<void(const std::string& adUnitId, const AdInfo&)> onLoaded;
    std::function<void(const std::string& adUnitId, const AdErrorInfo&)> onLoadFailed;
    std::function<void(const std::string& adUnitId, const AdErrorInfo&, const AdInfo&)> onDisplayFailed;
    std::function<void(const std::string& adUnitId, const AdInfo&)> onDisplayed;
    std::function<void(const std::string& adUnitId, const AdInfo&)> onClicked;
    std::function<void(const std::string& adUnitId, const AdInfo&)> onHidden;
    std::function<void(const std::string& adUnitId, const AdReward&, const AdInfo&)> onReceivedReward;
    std::function<void(const std::string& adUnitId, const AdInfo&)> onRevenuePaid;
};

class AdMediation {
public:
    virtual ~AdMediation() = default;

    // The mediation platform's name, as revenue reports give it.
    virtual std::string platformName() const = 0;
    virtual void SetVerboseLogging(bool on) = 0;
    // The account key the service starts with. Secret: never logged.
    virtual void SetSdkKey(const std::string& key) = 0;
    // Starts the service; onInitialized comes once, when it is ready to load ads.
    virtual void InitializeSdk(std::function<void(const SdkConfiguration&)> onInitialized) = 0;
    virtual SdkConfiguration configuration() const = 0;
    // The player's answer to the privacy consent question: personalised ads only with consent.
    virtual void SetHasUserConsent(bool consent) = 0;

    // Returns a token for RemoveListener. Safe from any thread.
    virtual int AddListener(AdKind kind, AdListener listener) = 0;
    virtual void RemoveListener(int token) = 0;

    // Full-screen formats.
    virtual void Load(AdKind kind, const std::string& adUnitId) = 0;
    virtual bool IsReady(AdKind kind, const std::string& adUnitId) = 0;
    virtual void Show(AdKind kind, const std::string& adUnitId, const std::string& placement,
                      const std::string& customData) = 0;
    // Views (banner, medium rectangle): made once, then shown and hidden.
    virtual void CreateView(AdKind kind, const std::string& adUnitId) = 0;
    virtual void ShowView(AdKind kind, const std::string& adUnitId) = 0;
    virtual void HideView(AdKind kind, const std::string& adUnitId) = 0;

    // The formats by name.
    void LoadInterstitial(const std::string& id) { Load(AdKind::Interstitial, id); }
    bool IsInterstitialReady(const std::string& id) { return IsReady(AdKind::Interstitial, id); }
    void ShowInterstitial(const std::string& id) { Show(AdKind::Interstitial, id, {}, {}); }
    void LoadRewardedAd(const std::string& id) { Load(AdKind::Rewarded, id); }
    bool IsRewardedAdReady(const std::string& id) { return IsReady(AdKind::Rewarded, id); }
    void ShowRewardedAd(const std::string& id) { Show(AdKind::Rewarded, id, {}, {}); }
};

} // namespace eng::sdk
