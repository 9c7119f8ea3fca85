#pragma once
// Asking for a rewarded ad from a meta-game screen: the screen passes itself as owner, so a result never
// reaches a screen that is gone, and grants only on SUCCESS.
#include <functional>
#include <utility>

#include "engine/core/Log.h"
#include "services/ads/AdsManager.h"

namespace game {

inline void AskRewardedAd(AnalyticsManager::RewardFor reason, std::function<void(AdsManager::ADS_CALLBACK_STATE)> result,
                          eng::Object* owner) {
    AdsManager* ads = AdsManager::Instance.Get();
    if (!ads) {
        eng::Log::Warning("No ad manager; the rewarded ad for {} is not shown", AnalyticsManager::RewardForName(reason));
        return;
    }
    ads->ShowRewardAd_CallBack(reason, std::move(result), nullptr, owner);
}

inline bool Succeeded(AdsManager::ADS_CALLBACK_STATE state) { return state == AdsManager::ADS_CALLBACK_STATE::SUCCESS; }

} // namespace game
