#pragma once
// The daily login reward: a row of seven days, one prize collected per day of play (doubled after a
// rewarded ad, except the skin day). Each collection moves the row on by one day; after the seventh it
// starts again and the cycle count grows. The skin day gives a hero skin with gems and a lucky key in the
// first cycle, and gems with five lucky keys later (or once that skin is owned).
//
// A collection is granted only while today's prize is still due, so an ad result that comes after the
// plain collection grants nothing; the buttons are armed again on every showing.
#include <string>
#include <vector>

#include "core/profile/Config.h"
#include "engine/core/Reflection.h"
#include "services/ads/AdsManager.h"
#include "ui/framework/BasePanel.h"

namespace eng {
class Button;
} // namespace eng

namespace game {

class DailyRewardPanel : public BasePanel {
    ENG_COMPONENT(DailyRewardPanel)
public:
    static constexpr int kDays = 7;
    // The skin day's own pay and the first cycle's skin (hero 3, skin 2).
    static constexpr int kSkinDayGems = 100;
    static constexpr int kSkinDayKeys = 5;
    static constexpr int kSkinHero = 3;
    static constexpr int kSkinNumber = 2;

    // ---- editor data
    std::vector<eng::Handle<eng::Button>> collectBtns; // one tile per day
    eng::Handle<eng::Button> collectBtn, collectx2Btn, closeBtn;
    std::vector<Config::Prize> prizes; // one per day
    std::string x5KeySprite;

    static void Reflect(eng::Fields<DailyRewardPanel>& f);

    // Whether today's prize has not been collected yet.
    static bool Due();
    void CollectDailyReward();
    void CollectX2DailyReward();
    void CollectX2DailyRewardCallback(AdsManager::ADS_CALLBACK_STATE state);
    // The "Claimed" marks of the days before today.
    void Refresh();

    void Awake() override;
    void OnEnable() override;

private:
    // The skin day gives five keys instead of the skin.
    static bool SkinGiven();
    void Dress();
    void Grant(int times);
};

} // namespace game
