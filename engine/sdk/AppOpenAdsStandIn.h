#pragma once
// The second ad service with no network behind it: its app-open ads are served by the mediation
// stand-in's ad machinery (the same fill setting, load time, placeholder window and countdown), and the
// application's moves between foreground and background are the window's focus changes, or whatever a
// test reports.
#include <functional>
#include <map>
#include <string>

#include "engine/sdk/AdMediationStandIn.h"
#include "engine/sdk/AppOpenAds.h"

namespace eng::sdk {

class AppOpenAdsStandIn : public AppOpenAds {
public:
    AppOpenAdsStandIn(AdMediationStandIn& ads, InputService& input);
    ~AppOpenAdsStandIn() override;
    AppOpenAdsStandIn(const AppOpenAdsStandIn&) = delete;
    AppOpenAdsStandIn& operator=(const AppOpenAdsStandIn&) = delete;

    void Initialize(std::function<void()> onComplete) override;
    void Load(const std::string& adUnitId, ScreenSide orientation,
              std::function<void(bool loaded, const std::string& error)> then) override;
    void Show(AppOpenAdEvents events) override;
    int AddStateListener(std::function<void(AppState)> listener) override;
    void RemoveStateListener(int token) override;

    // Tells every state listener the application moved (as the window's focus changes do).
    void NotifyAppState(AppState state);
    int loads() const { return loads_; }

private:
    AdMediationStandIn& ads_;
    InputService& input_;
    int adListener_ = 0;
    int focusListener_ = 0;
    std::string unit_;      // the unit loaded last
    bool loadPending_ = false;
    std::function<void(bool, const std::string&)> then_;
    AppOpenAdEvents shown_; // the events of the ad on screen
    std::map<int, std::function<void(AppState)>> stateListeners_;
    int nextToken_ = 1;
    int loads_ = 0;
};

} // namespace eng::sdk
