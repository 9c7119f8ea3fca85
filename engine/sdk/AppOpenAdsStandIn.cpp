#include "engine/sdk/AppOpenAdsStandIn.h"

#include "engine/input/Input.h"

namespace eng::sdk {

AppOpenAdsStandIn::AppOpenAdsStandIn(AdMediationStandIn& ads, InputService& input) : ads_(ads), input_(input) {
    AdListener listener;
    listener.onLoaded = [this](const std::string&, const AdInfo&) {
        // Loads of this format requested elsewhere also notify this listener; they are ignored
        // unless a load is pending here. The flag is cleared and the continuation moved out before
        // the call, so the continuation can start another Load.
        if (!loadPending_) return;
        loadPending_ = false;
        if (auto then = std::move(then_)) then(true, {});
    };
    listener.onLoadFailed = [this](const std::string&, const AdErrorInfo& error) {
        if (!loadPending_) return;
        loadPending_ = false;
        if (auto then = std::move(then_)) then(false, error.message);
    };
    listener.onDisplayed = [this](const std::string&, const AdInfo&) {
        if (shown_.onPresented) shown_.onPresented();
        if (shown_.onImpression) shown_.onImpression();
    };
    listener.onRevenuePaid = [this](const std::string&, const AdInfo& info) {
        if (shown_.onPaid) shown_.onPaid(info.revenue, "USD", info.networkName);
    };
    listener.onDisplayFailed = [this](const std::string&, const AdErrorInfo& error, const AdInfo&) {
        // Emptied before the handler runs, so a handler that calls Show again does not have its
        // new events wiped afterwards.
        const AppOpenAdEvents events = std::exchange(shown_, {});
        if (events.onFailedToPresent) events.onFailedToPresent(error.message);
    };
    listener.onHidden = [this](const std::string&, const AdInfo&) {
        // From here on shown_ is empty, so later notifications for this ad reach no handler.
        const AppOpenAdEvents events = std::exchange(shown_, {});
        if (events.onDismissed) events.onDismissed();
    };
    adListener_ = ads_.AddListener(AdKind::AppOpen, std::move(listener));
    focusListener_ = input_.AddFocusListener(
        [this](bool focused) { NotifyAppState(focused ? AppState::Foreground : AppState::Background); });
}

AppOpenAdsStandIn::~AppOpenAdsStandIn() {
    ads_.RemoveListener(adListener_);
    input_.RemoveListener(focusListener_);
}

void AppOpenAdsStandIn::Initialize(std::function<void()> onComplete) {
    if (onComplete) onComplete();
}

void AppOpenAdsStandIn::Load(const std::string& adUnitId, ScreenSide,
                             std::function<void(bool loaded, const std::string& error)> then) {
    ++loads_;
    unit_ = adUnitId;
    // An ad that is already ready is answered inside the call, so the continuation can run before
    // Load returns.
    if (ads_.IsReady(AdKind::AppOpen, adUnitId)) {
        if (then) then(true, {});
        return;
    }
    // Set before the request goes out, because the listener drops answers while no load is
    // pending.
    loadPending_ = true;
    then_ = std::move(then);
    ads_.Load(AdKind::AppOpen, adUnitId);
}

void AppOpenAdsStandIn::Show(AppOpenAdEvents events) {
    // Stored first, so that notifications raised by the show find their handlers.
    shown_ = std::move(events);
    ads_.Show(AdKind::AppOpen, unit_, {}, {});
}

int AppOpenAdsStandIn::AddStateListener(std::function<void(AppState)> listener) {
    const int token = nextToken_++;
    stateListeners_[token] = std::move(listener);
    return token;
}

void AppOpenAdsStandIn::RemoveStateListener(int token) { stateListeners_.erase(token); }

// Calls go out in token order, and a listener added or removed during the round counts from the
// next one.
void AppOpenAdsStandIn::NotifyAppState(AppState state) {
    const auto listeners = stateListeners_; // a listener may remove itself
    for (const auto& [token, listener] : listeners)
        if (listener) listener(state);
}

} // namespace eng::sdk
