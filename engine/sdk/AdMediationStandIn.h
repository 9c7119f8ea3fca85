#pragma once
// The ad-mediation service with no network behind it. How it answers is a setting: every load fills,
// every load fails, loads fill but every show fails, or nothing ever becomes ready. A shown full-screen
// ad takes the screen (the placeholder window, and the application loses focus and is paused as it is
// under a real ad: game and unscaled time stand still) for a countdown; a rewarded ad pays its reward when the countdown ends. In a window the player
// closes it with its close button; headless it closes by itself once the countdown ends. Times are real
// time (simulated in headless runs). Notifications come from the frame loop, or from the service's own
// thread when set so.
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/sdk/AdMediation.h"
#include "engine/sdk/AdWindow.h"
#include "engine/sdk/NotificationThread.h"

namespace eng::sdk {

enum class AdFill { Fill = 0, FailLoad = 1, FailShow = 2, None = 3 };
// "fill", "fail-load", "fail-show", "none".
const char* AdFillName(AdFill fill);
std::optional<AdFill> ParseAdFill(std::string_view name);

struct AdStandInSettings {
    AdFill fill = AdFill::Fill;
    bool notifyFromOtherThread = false;
    double initSeconds = 0.2; // start-up
    double loadSeconds = 1.0; // a load, whether it fills or fails
    double adSeconds = 5.0;   // a full-screen ad's countdown
    std::string countryCode = "US";
};

class AdMediationStandIn : public AdMediation {
public:
    explicit AdMediationStandIn(Engine& engine);
    ~AdMediationStandIn() override;

    void SetSettings(const AdStandInSettings& settings);
    const AdStandInSettings& settings() const { return settings_; }
    void SetFill(AdFill fill) { settings_.fill = fill; }

    std::string platformName() const override { return "StandInMediation"; }
    void SetVerboseLogging(bool on) override { verbose_ = on; }
    void SetSdkKey(const std::string& key) override { hasKey_ = !key.empty(); }
    void InitializeSdk(std::function<void(const SdkConfiguration&)> onInitialized) override;
    SdkConfiguration configuration() const override;
    void SetHasUserConsent(bool consent) override { consent_ = consent; }
    // The consent answer passed on last; none until one is.
    std::optional<bool> consent() const { return consent_; }
    int AddListener(AdKind kind, AdListener listener) override;
    void RemoveListener(int token) override;
    void Load(AdKind kind, const std::string& adUnitId) override;
    bool IsReady(AdKind kind, const std::string& adUnitId) override;
    void Show(AdKind kind, const std::string& adUnitId, const std::string& placement,
              const std::string& customData) override;
    void CreateView(AdKind kind, const std::string& adUnitId) override;
    void ShowView(AdKind kind, const std::string& adUnitId) override;
    void HideView(AdKind kind, const std::string& adUnitId) override;

    // A full-screen ad is on screen.
    bool adOnScreen() const { return shown_.has_value(); }
    // Closes the full-screen ad on screen, as its close button does.
    void CloseShownAd();
    // Blocks until the notifications handed to the service's thread have been delivered.
    void WaitForNotifications() { thread_.WaitIdle(); }
    AdWindow& window() { return window_; }

    // Per-format revenue of one impression, US dollars.
    static double RevenueOf(AdKind kind);

private:
    enum class SlotState { Empty, Loading, Ready };
    struct Slot {
        SlotState state = SlotState::Empty;
        unsigned generation = 0; // a newer load makes the older one's answer void
        bool viewShown = false;
        bool viewPaid = false;
    };
    struct ShownAd {
        AdKind kind;
        std::string unit;
        AdInfo info;
        double openedAt = 0;
        bool rewarded = false;
    };
    struct Timer {
        double at;
        unsigned long order;
        std::function<void()> run;
    };
    struct Registration {
        int token;
        AdKind kind;
        AdListener listener;
    };

    void Tick();
    void After(double seconds, std::function<void()> run);
    double Now() const;
    AdInfo MakeInfo(AdKind kind, const std::string& unit, const std::string& placement) const;
    Slot& SlotOf(AdKind kind, const std::string& unit) { return slots_[{kind, unit}]; }
    // Hands one notification to every listener of the format, on the thread the settings say.
    void Notify(AdKind kind, const char* what, std::function<void(const AdListener&)> call);
    void UpdateViews();

    Engine& engine_;
    AdStandInSettings settings_;
    bool verbose_ = false;
    bool hasKey_ = false;
    bool initialized_ = false;
    std::optional<bool> consent_;
    int hook_ = 0;
    std::map<std::pair<AdKind, std::string>, Slot> slots_;
    std::optional<ShownAd> shown_;
    std::vector<Timer> timers_;
    unsigned long timerOrder_ = 0;
    AdWindow window_;

    mutable std::mutex listenerMutex_;
    std::vector<Registration> listeners_;
    int nextToken_ = 1;
    // Last, so it stops (and drops what it still holds) before the listeners go.
    NotificationThread thread_;
};

} // namespace eng::sdk
