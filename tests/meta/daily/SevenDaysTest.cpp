// Seven days of play in one headless run: each day the login reward is offered and collected and the
// wheel's free spin is taken; the profile then holds exactly what the seven days paid.
#include "../MetaScreensFixture.h"
#include "meta/daily/DailyRewardPanel.h"
#include "meta/daily/LuckySpinPanel.h"

namespace metascreens {

using game::Config;
using PrizeType = game::Config::PrizeType;

namespace {
// A tally of everything the rewards can pay. One copy is read from the profile and another is
// added up by hand, and the two are compared field by field at the end.
struct Pay {
    int gold = 0, gem = 0, silver = 0, golden = 0, lucky = 0, skins = 0;
    static Pay Now() {
        // The values are matched to the fields by position, so a new field must be added at the
        // same place in both lists.
        Pay p{Config::GOLD, Config::GEM, Config::SILVER_KEY_COUNT, Config::GOLDEN_KEY_COUNT, Config::LUCKY_KEY_COUNT, 0};
        // Skins are counted, not identified: every owned skin among 8 heroes with 4 skins each
        // adds one.
        for (int hero = 0; hero < 8; ++hero)
            for (int skin = 0; skin < 4; ++skin) p.skins += Config::CheckOwnedSkin(hero, skin) ? 1 : 0;
        return p;
    }
    // Books a prize the way the game should pay it. The source matters for skins alone: the daily
    // reward adds gems and a lucky key to the skin, the wheel gives just the skin. A skin adds one
    // to the count, which fits only if it was not owned before, so another seed can upset the sum.
    void Add(const Config::Prize& prize, bool wheel) {
        switch (prize.prizeName) {
        case PrizeType::Gold: gold += prize.quantity; break;
        case PrizeType::Gem: gem += prize.quantity; break;
        case PrizeType::SilverChest: silver += prize.quantity; break;
        case PrizeType::GoldChest: golden += prize.quantity; break;
        case PrizeType::Skin:
            skins += 1;
            if (!wheel) {
                gem += game::DailyRewardPanel::kSkinDayGems;
                lucky += 1;
            }
            break;
        }
    }
};
} // namespace

class SevenDaysTest : public MetaScreensTest {};

TEST_F(SevenDaysTest, EveryDaysRewardAndSpinLandInTheProfile) {
    Config::LEVEL_NORMAL_UNLOCKED = 5;
    game::DailyRewardPanel* daily = Screen<game::DailyRewardPanel>();
    game::LuckySpinPanel* wheel = Screen<game::LuckySpinPanel>();
    ASSERT_TRUE(daily && wheel);
    const Pay start = Pay::Now();
    // Counting on from the starting values keeps whatever a fresh profile already holds out of the
    // comparison.
    Pay expected = start;
    for (int day = 0; day < 7; ++day) {
        SCOPED_TRACE(day);
        now += std::chrono::hours(24);
        // The menu opens the reward of the day; the player collects it.
        ui->ShowDailyRewardWhenDue();
        ASSERT_TRUE(daily->_isActive);
        // The index must be read before collecting, because collecting moves it on to the next
        // day.
        expected.Add(daily->prizes[static_cast<size_t>(Config::DAILY_REWARD_INDEX.Get())], false);
        Press(daily->collectBtn.Get());
        Frames(1);
        // The wheel's free spin.
        ui->ShowLuckySpinPanel(false);
        Frames(2);
        // Seeded once: the later days continue the same sequence, so the week does not repeat one
        // draw.
        if (day == 0) wheel->SeedDraw(2024);
        ASSERT_TRUE(wheel->FreeSpinReady());
        Press(wheel->spinBtn.Get());
        Seconds(wheel->spinDuration + 0.5);
        ASSERT_EQ(wheel->state(), game::LuckySpinPanel::SpinState::PrizeShown);
        expected.Add(wheel->prizes[static_cast<size_t>(wheel->lastPrize())], true);
        Press(wheel->claimBtn.Get());
        // The count grows by one a day, so this equality holds on one day at most. No other
        // milestone is booked, so the sums rely on seven spins not reaching the second goal.
        if (Config::SPIN_COUNT == wheel->progressMilestone[0].goal) {
            const game::Reward r = wheel->progressMilestone[0].reward;
            if (r.type == game::ItemTypeShop::Gem) expected.gem += r.amount;
            if (r.type == game::ItemTypeShop::Gold) expected.gold += r.amount;
        }
        Press(wheel->backBtn.Get());
        Frames(30);
    }
    const Pay end = Pay::Now();
    EXPECT_EQ(end.gold, expected.gold);
    EXPECT_EQ(end.gem, expected.gem);
    EXPECT_EQ(end.silver, expected.silver);
    EXPECT_EQ(end.golden, expected.golden);
    EXPECT_EQ(end.lucky, expected.lucky);
    EXPECT_EQ(end.skins, expected.skins);
    EXPECT_EQ(Config::SPIN_COUNT, 7);
    // Seven collected days bring the index back to the first reward and complete one cycle.
    EXPECT_EQ(Config::DAILY_REWARD_INDEX, 0);
    EXPECT_EQ(Config::DAILY_REWARD_CYCLE_COUNT, 1);
}

} // namespace metascreens
