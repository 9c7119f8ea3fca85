/*
 * Decides what a return to the foreground does from a snapshot of values alone, changing nothing
 * itself. The first matching test wins, so a missing ad is settled before any cooldown is looked
 * at.
 */
#include "services/ads/AppOpenGate.h"

#include "services/ads/AdsManager.h"

namespace game {

AppOpenDecision DecideAppOpen(const AppOpenSituation& s) {
    if (!s.adAvailable) return s.noAds ? AppOpenDecision::HoldBack : AppOpenDecision::Load;
    if (s.adShowing || s.currentLevel <= 1) return AppOpenDecision::HoldBack;
    // The subscription does not block this format; the no-ads entitlement does.
    if (s.noAds) return AppOpenDecision::HoldBack;
    // Strict comparisons: a cooldown of 30 holds at 29.9 seconds and lets go at 30.0.
    if (s.sinceInterstitial < AdsManager::AD_COOLDOWN_AFTER_INTERSTITIAL) return AppOpenDecision::HoldBack;
    if (s.sinceReward < AdsManager::AD_COOLDOWN_AFTER_REWARD) return AppOpenDecision::HoldBack;
    if (s.sinceAppOpen < AdsManager::AD_COOLDOWN_AFTER_APPOPEN) return AppOpenDecision::HoldBack;
    return s.appOpenEnabled ? AppOpenDecision::Show : AppOpenDecision::Disabled;
}

} // namespace game
