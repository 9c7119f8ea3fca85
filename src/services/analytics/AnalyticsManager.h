#pragma once
// The game's entry and its analytics. In the start scene it paces the frames, measures the offset to
// network time, waits for the analytics service to confirm what it depends on, then moves the player to
// the first level (while no normal level has been cleared) or to the menu, and starts the remote-
// configuration fetch whose values overwrite the tunables of Config. For the whole run it carries the
// loggers of play, currency, rating and the ad funnel, and asks for an interstitial when the player comes
// back to the game (when that is switched on remotely).
//
// Event names and parameter keys go to outside services exactly as written here, misspellings included.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/Singleton.h"
#include "engine/core/Reflection.h"
#include "engine/sdk/Analytics.h"
#include "engine/sdk/RemoteConfig.h"

namespace game {

class AnalyticsManager : public Singleton<AnalyticsManager> {
    ENG_COMPONENT(AnalyticsManager)
public:
    // Why a rewarded ad was asked for; logged by name.
    enum class RewardFor {
        Gift = 0,
        MultiplyReward = 1,
        LuckyWheel = 2,
        Revive = 3,
        TryCharacter = 4,
        TrySkin = 5,
        LuckyWheelDoubleReward = 6,
        OfflineDoubleReward = 7,
        RefreshGift = 8,
        DailyReward = 9,
        GetSkin = 10,
        Energy = 11,
        SkipLevel = 12,
        MoreGold = 13,
        MoreGem = 14,
        RemoveAds = 15,
        FreeShop = 16,
        GetGemFree = 17,
        GetGoldFree = 18,
        GetResourceFree = 19,
        GetChestFree = 20,
        GetEnergyFree = 21,
        GetX2RewardAchievement = 22,
    };
    static constexpr int kRewardForCount = 23;
    static std::string_view RewardForName(RewardFor reason);

    // Set once the analytics service is ready; until then every analytics event is dropped (the ad
    // revenue event and the attribution events go all the same).
    bool analyticsInitialized = false;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // Focus gained or lost: with resume ads switched on, coming back asks for an interstitial.
    void OnApplicationFocus(bool hasFocus);

    // ---- loggers
    void LogEarnGem(int value, const std::string& source);
    void LogEarnGold(int value, const std::string& source);
    void LogSpendGem(int value, const std::string& item);
    void LogSpendGold(int value, const std::string& item);
    // level: the global level number counted from 1.
    void LogLevelStart(int level);
    void LogLevelWin(int level);
    void LogLevelLose(int level, int failCount);
    void LogRateStar(int star);
    void LogClickBanner(int level);
    void LogEligibleInter();
    void LogLoadedInter();
    // Counts the interstitial first (the count is kept), then reports it and its milestones.
    void LogShowInter(int level);
    void LogClickInter();
    void LogFailToLoadInter(const std::string& errorMsg);
    void LogEligibleReward(RewardFor rewardFor);
    void LogLoadedReward();
    void LogShowReward(RewardFor rewardFor);
    void LogClickReward(int level, RewardFor rewardFor, const std::string& placement);
    void LogFailToShowReward(const std::string& placement);
    void LogRewarded(RewardFor rewardFor);

    // ---- user properties
    void SetInterCount(int count);
    void SetRewardCount(int count);
    void SetRewardedCount(int count);

    // "start_level_007" from ("start_level_", 7).
    static std::string LevelEventName(std::string_view prefix, int level);

private:
    // The first playable scene: level 0 while no normal level is cleared, else the menu.
    void LoadFirstScene();
    void InitializeAnalytics();
    void InitRemoteConfig();
    void FetchDataAsync();
    void FetchComplete(eng::sdk::TaskStatus task);
    void ApplyRemoteValues();
    // An analytics event, sent only once the service is ready.
    void SendEvent(const std::string& name, const std::vector<eng::sdk::Parameter>& parameters = {});
    void SendUserProperty(const std::string& name, const std::string& value);

    // This copy sits in the start scene and runs the boot; one made on first use elsewhere only logs.
    bool boot_ = false;
    int focusListener_ = 0;
};

} // namespace game
