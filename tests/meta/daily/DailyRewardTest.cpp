/*
 * Takes the daily reward through days of play on a clock moved by hand, and checks what each
 * collection pays, how the row of seven wraps and when the popup is offered. A test moves the
 * clock on, shows the panel, collects through the button or the ad callback, and compares balances
 * from before and after. Progress and balances are static values in Config, so each step builds on
 * what earlier steps left there.
 */
#include "../MetaScreensFixture.h"
#include "meta/daily/DailyRewardPanel.h"
#include "services/ads/AdsManager.h"

namespace metascreens {

using game::Config;
using PrizeType = game::Config::PrizeType;
using S = game::AdsManager::ADS_CALLBACK_STATE;

namespace {
// A copy of the five balances at one moment. Now() fills it by position and all the fields are
// ints, so the two orders must be changed together: a swap would still compile.
struct Wallet {
    int gold, gem, silver, golden, lucky;
    static Wallet Now() {
        return {Config::GOLD, Config::GEM, Config::SILVER_KEY_COUNT, Config::GOLDEN_KEY_COUNT, Config::LUCKY_KEY_COUNT};
    }
};
} // namespace

class DailyRewardTest : public MetaScreensTest {
protected:
    game::DailyRewardPanel* NextDay() {
        // The clock has to move before the panel is shown, since the last collection closed the
        // day it was made on.
        now += std::chrono::hours(24);
        ui->ShowDailyPanel(false);
        Frames(1);
        game::DailyRewardPanel* panel = Screen<game::DailyRewardPanel>();
        EXPECT_TRUE(panel && panel->_isActive);
        return panel;
    }
};

// Fifteen days of play: every showing can be collected, the row wraps after day 7, the skin day gives the
// skin in the first cycle and five lucky keys afterwards.
TEST_F(DailyRewardTest, TheRowAcrossDaysAndCycles) {
    Config::LEVEL_NORMAL_UNLOCKED = 5;
    game::DailyRewardPanel* panel = Screen<game::DailyRewardPanel>();
    ASSERT_NE(panel, nullptr);
    ASSERT_EQ(panel->prizes.size(), 7u);
    for (int day = 0; day < 15; ++day) {
        SCOPED_TRACE(day);
        NextDay();
        // Day 8, for example, is index 1 of cycle 1: the second prize on the second time round.
        const int index = day % 7;
        const int cycle = day / 7;
        EXPECT_EQ(Config::DAILY_REWARD_INDEX, index);
        EXPECT_EQ(Config::DAILY_REWARD_CYCLE_COUNT, cycle);
        EXPECT_TRUE(panel->collectBtn->interactable) << "the collect button works on every showing";
        const game::Config::Prize prize = panel->prizes[static_cast<size_t>(index)];
        const Wallet before = Wallet::Now();
        // Read before the press, because the press itself may give the skin.
        const bool skinOwned = Config::CheckOwnedSkin(3, 2);
        Press(panel->collectBtn.Get());
        const Wallet after = Wallet::Now();
        switch (prize.prizeName) {
        case PrizeType::Gold: EXPECT_EQ(after.gold, before.gold + prize.quantity); break;
        case PrizeType::Gem: EXPECT_EQ(after.gem, before.gem + prize.quantity); break;
        case PrizeType::SilverChest: EXPECT_EQ(after.silver, before.silver + prize.quantity); break;
        case PrizeType::GoldChest: EXPECT_EQ(after.golden, before.golden + prize.quantity); break;
        case PrizeType::Skin:
            // The gems are paid in both cases; only the skin and the number of lucky keys depend
            // on the cycle.
            EXPECT_EQ(after.gem, before.gem + 100);
            if (cycle == 0) {
                EXPECT_FALSE(skinOwned);
                EXPECT_TRUE(Config::CheckOwnedSkin(3, 2)) << "the first cycle's skin day gives hero 3 skin 2";
                EXPECT_EQ(after.lucky, before.lucky + 1);
            } else {
                EXPECT_EQ(after.lucky, before.lucky + 5);
            }
            break;
        }
        EXPECT_FALSE(panel->_isActive) << "the popup hides after a collection";
        EXPECT_FALSE(game::DailyRewardPanel::Due());
        // A second tap on the same day pays nothing.
        const Wallet again = Wallet::Now();
        // Calls the collection directly, past the hidden popup and its button, so the refusal has
        // to come from the panel's own check of the day.
        panel->CollectDailyReward();
        EXPECT_EQ(Wallet::Now().gold, again.gold);
        EXPECT_EQ(Wallet::Now().gem, again.gem);
    }
    // Fifteen collections are two full rows and one more: the last was index 0 of cycle 2, and
    // collecting it moved the index on to 1.
    EXPECT_EQ(Config::DAILY_REWARD_CYCLE_COUNT, 2);
    EXPECT_EQ(Config::DAILY_REWARD_INDEX, 1);
}

TEST_F(DailyRewardTest, TheSkinDayLabelAndTheDoubledDay) {
    game::DailyRewardPanel* panel = Screen<game::DailyRewardPanel>();
    ASSERT_NE(panel, nullptr);
    auto skinDay = std::find_if(panel->prizes.begin(), panel->prizes.end(),
                                [](const game::Config::Prize& p) { return p.prizeName == PrizeType::Skin; });
    ASSERT_NE(skinDay, panel->prizes.end());
    // Tiles and prizes share their order, so the prize's position finds its tile.
    eng::Button* skinTile = panel->collectBtns[static_cast<size_t>(skinDay - panel->prizes.begin())].Get();
    auto amountOf = [](eng::Button* tile) {
        return tile->transform().Find("Amount")->gameObject().GetComponent<eng::Text>()->text;
    };
    NextDay();
    EXPECT_EQ(amountOf(skinTile), "Skin-100 Gems-1 Lucky Box");
    ui->HideDailyPanel(false);
    // Owning the skin is enough to change the label, even in the first cycle: the lucky boxes go
    // from one to five in its place.
    Config::BuyCharacterSkin(3, 2);
    NextDay();
    EXPECT_EQ(amountOf(skinTile), "100 Gems-5 Lucky Boxes");

    // Day 1 pays gold: the doubled collection pays twice, and a late second result pays nothing.
    ASSERT_EQ(panel->prizes[0].prizeName, PrizeType::Gold);
    const int gold = Config::GOLD;
    // A failed ad pays nothing and leaves the day open, so the success that follows can still pay.
    panel->CollectX2DailyRewardCallback(S::FAIL);
    EXPECT_EQ(Config::GOLD, gold);
    panel->CollectX2DailyRewardCallback(S::SUCCESS);
    panel->CollectX2DailyRewardCallback(S::SUCCESS);
    EXPECT_EQ(Config::GOLD, gold + 2 * panel->prizes[0].quantity);
    // Two days were shown, but only one was collected. The index follows collections, not days.
    EXPECT_EQ(Config::DAILY_REWARD_INDEX, 1);
}

TEST_F(DailyRewardTest, OfferedOnceADayFromTheFifthLevel) {
    game::DailyRewardPanel* panel = Screen<game::DailyRewardPanel>();
    ASSERT_NE(panel, nullptr);
    struct Case {
        int unlocked;
        bool collectedToday;
        bool offered;
    };
    // Values 3 and 4 lie on either side of the threshold; the last case passes it but has already
    // collected today.
    const Case cases[] = {{3, false, false}, {4, false, true}, {4, true, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.unlocked);
        // Without this the popup shown by the second case would still be active in the third and
        // look like an offer.
        ui->HideAllPopups();
        Config::LEVEL_NORMAL_UNLOCKED = c.unlocked;
        Config::DAILY_REWARD_TIME = c.collectedToday ? now : now - std::chrono::hours(24);
        ui->ShowDailyRewardWhenDue();
        EXPECT_EQ(panel->_isActive, c.offered);
    }
}

} // namespace metascreens
