// The app-open ad: loaded ahead, fresh for four hours, shown by itself a second after the player brings
// the game back, behind the same cooldowns as the interstitial and the level gate.
#include <cmath>

#include "core/profile/Config.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/sdk/SdkServices.h"
#include "services/ads/AdsManager.h"
#include "services/ads/AppOpenGate.h"
#include "services/analytics/Attribution.h"

namespace game {

using eng::sdk::AdKind;

namespace {
// Compared with a strict less-than, so an ad exactly 4.0 hours old is already stale.
constexpr double kAppOpenFreshHours = 4.0;
} // namespace

eng::sdk::AppOpenAds& AdsManager::AppOpenSdk() const {
    return eng::sdk::SdkServices::Of(eng::Engine::Get()).appOpen();
}

// Needs both the flag set by a successful load and an age under the limit. The flag stays true
// when an ad goes stale, so age has to be tested here: loaded at 10:00, the ad is usable at 13:59
// and refused at 14:00, and the next return to the game then loads a new one.
bool AdsManager::IsAppOpenAdAvailable() const {
    if (!appOpenAd) return false;
    const double hours = std::chrono::duration<double, std::ratio<3600>>(Now() - appOpenAdLoadTime).count();
    return hours < kAppOpenFreshHours;
}

void AdsManager::LoadAppOpenAd() {
    eng::Engine& engine = eng::Engine::Get();
    // A phone held the other way round would be landscape-left; the desktop window is landscape-right.
    const eng::sdk::ScreenSide side = eng::sdk::ScreenSide::LandscapeRight;
    eng::MainThreadQueue* queue = &engine.mainThread();
    eng::Handle<AdsManager> self(this);
    // The result is handled on the main thread, not in the SDK's callback. The handle is resolved
    // only when the posted task runs, so a manager destroyed in between is skipped, and the error
    // text is captured by copy because the reference ends with the callback.
    AppOpenSdk().Load(appOpenAdId, side, [queue, self](bool loaded, const std::string& error) {
        queue->Post([self, loaded, error] {
            if (AdsManager* manager = self.Get()) manager->OnAppOpenAdLoaded(loaded, error);
        });
    });
}

void AdsManager::OnAppOpenAdLoaded(bool loaded, const std::string& error) {
    if (!loaded) {
        eng::Log::Info("Failed to load the ad. (reason: {0})", error);
        // Retried with the same back-off as the other formats, so the next return finds an ad.
        appOpenRetryAttempt += 1;
        // The counter is raised first, so the first failure asks for RetryDelay(1), the second for
        // RetryDelay(2), until a load succeeds and sets it back to 0.
        StartCoroutine(LoadAfter(AdKind::AppOpen, RetryDelay(appOpenRetryAttempt)));
        return;
    }
    eng::Log::Info("AOA LOADED");
    appOpenRetryAttempt = 0;
    // The flag and the load time must change together, as IsAppOpenAdAvailable measures the age of
    // whatever the flag says is held.
    appOpenAd = true;
    appOpenAdLoadTime = Now();
}

void AdsManager::OnAppStateChanged(eng::sdk::AppState state) {
    eng::Log::Info("App State is {}", state == eng::sdk::AppState::Foreground ? "Foreground" : "Background");
    if (state == eng::sdk::AppState::Foreground) StartCoroutine(ShowAppOpenAdIfAvailable());
}

eng::Routine AdsManager::ShowAppOpenAdIfAvailable() {
    // All inputs below are read after this wait, so an ad that finished loading or a cooldown that
    // ran out during the second already counts.
    co_await eng::WaitForSeconds(1.0f);
    AppOpenSituation s;
    s.adAvailable = IsAppOpenAdAvailable();
    s.adShowing = isShowingAppOpenAd;
    s.currentLevel = Config::CURRENT_LEVEL;
    s.noAds = Config::NO_ADS;
    s.appOpenEnabled = Config::APP_OPEN_ADS;
    s.sinceInterstitial = SecondsSince(lastInterstitialTime);
    s.sinceReward = SecondsSince(lastRewardTime);
    s.sinceAppOpen = SecondsSince(lastAppOpenTime);
    switch (DecideAppOpen(s)) {
    // Reached for a missing ad and for an expired one alike; this return shows nothing, and the
    // loaded ad waits for a later one.
    case AppOpenDecision::Load: LoadAppOpenAd(); break;
    case AppOpenDecision::HoldBack: break;
    case AppOpenDecision::Disabled: eng::Log::Info("SHOW AOA"); break;
    case AppOpenDecision::Show: {
        eng::Log::Info("SHOW AOA");
        // On screen from the moment it is asked to show: a second return meanwhile shows nothing.
        isShowingAppOpenAd = true;
        eng::MainThreadQueue* queue = &eng::Engine::Get().mainThread();
        eng::Handle<AdsManager> self(this);
        // Wraps a member function as an SDK callback: the inner lambda takes whatever arguments
        // the event passes, copies them into a posted task and calls the handler there if the
        // manager still exists.
        auto onMain = [queue, self](auto handler) {
            return [queue, self, handler](auto... args) {
                queue->Post([self, handler, args...] {
                    if (AdsManager* manager = self.Get()) (manager->*handler)(args...);
                });
            };
        };
        eng::sdk::AppOpenAdEvents events;
        events.onPresented = onMain(&AdsManager::HandleAppOpenAdDidPresentFullScreenContent);
        events.onImpression = onMain(&AdsManager::HandleAppOpenAdDidRecordImpression);
        events.onDismissed = onMain(&AdsManager::HandleAppOpenAdDidDismissFullScreenContent);
        events.onFailedToPresent = [queue, self](const std::string& message) {
            queue->Post([self, message] {
                if (AdsManager* manager = self.Get()) manager->HandleAppOpenAdFailedToPresentFullScreenContent(message);
            });
        };
        // Both strings arrive as references, so they are captured by value to outlive the callback
        // until the main thread runs the task.
        events.onPaid = [queue, self](double revenue, const std::string& currency, const std::string& network) {
            queue->Post([self, revenue, currency, network] {
                if (AdsManager* manager = self.Get()) manager->HandleAppOpenPaidEvent(revenue, currency, network);
            });
        };
        AppOpenSdk().Show(std::move(events));
        break;
    }
    }
}

void AdsManager::HandleAppOpenAdDidPresentFullScreenContent() {
    eng::Log::Info("Displayed app open ad");
    isShowingAppOpenAd = true;
}

void AdsManager::HandleAppOpenAdDidRecordImpression() { eng::Log::Info("Recorded ad impression"); }

// The cooldown runs from the moment of closing, not of showing. An ad serves one showing, so the
// held flag is dropped before the next load is asked for.
void AdsManager::HandleAppOpenAdDidDismissFullScreenContent() {
    eng::Log::Info("Closed app open ad");
    appOpenAd = false;
    isShowingAppOpenAd = false;
    lastAppOpenTime = Now();
    LoadAppOpenAd();
}

// Clears the same flags as a dismissal, otherwise isShowingAppOpenAd would hold back later
// attempts. lastAppOpenTime is left alone: an ad that never appeared starts no cooldown.
void AdsManager::HandleAppOpenAdFailedToPresentFullScreenContent(const std::string& message) {
    eng::Log::Info("Failed to present the ad (reason: {0})", message);
    appOpenAd = false;
    isShowingAppOpenAd = false;
    LoadAppOpenAd();
}

void AdsManager::HandleAppOpenPaidEvent(double revenue, const std::string& currency, const std::string& network) {
    eng::Log::Info("Received paid event. (currency: {0}, value: {1}", currency, revenue);
    Attribution::SendAdRevenue(network, revenue, currency, {});
}

} // namespace game
