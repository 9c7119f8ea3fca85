/*
 * Checks the weighted prize draw and the stopping angle as free functions, then the panel that
 * uses them. SectorAt turns an angle back into a prize index, so it is the check both for the bare
 * angle and for the wheel on the panel. Most panel tests follow one path: open the panel,
 * overwrite its prizes so the payout is known, start a spin, let spinDuration pass and compare
 * Config with values read earlier. Config is shared state that a spin changes, so those readings
 * must be taken before the spin starts.
 */
#include <cmath>

#include "../MetaScreensFixture.h"
#include "meta/daily/LuckySpinPanel.h"
#include "meta/daily/WheelDraw.h"
#include "services/ads/AdsManager.h"

namespace metascreens {

using game::Config;
using PrizeType = game::Config::PrizeType;
using S = game::AdsManager::ADS_CALLBACK_STATE;

namespace {
// Every prize is one gold, so the entries differ in weight alone and a drawn index can only be
// explained by its weight.
std::vector<Config::Prize> Weights(std::initializer_list<int> weights) {
    std::vector<Config::Prize> prizes;
    for (int w : weights) prizes.push_back({PrizeType::Gold, 1, w});
    return prizes;
}
} // namespace

TEST(WheelDrawTest, EachPrizeIsDrawnByItsWeight) {
    struct Case {
        const char* name;
        std::vector<Config::Prize> prizes;
    };
    const Case cases[] = {
        {"5, 0, 5", Weights({5, 0, 5})},
        {"uneven", Weights({30, 20, 10, 15, 5, 8, 4, 8})},
        {"one prize", Weights({0, 7, 0})},
    };
    // With 40000 draws the standard deviation of a share near one half is about 0.0025, so the
    // tolerance of 0.01 below is some four deviations wide. Fewer draws would need a wider
    // tolerance.
    constexpr int kDraws = 40000;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets its own generator with the same seed, so adding or reordering cases does
        // not change the numbers another case sees.
        std::mt19937 rnd(12345);
        std::vector<int> drawn(c.prizes.size(), 0);
        // The cast needs an index of zero or more: the -1 for "nothing to draw" would become a
        // huge subscript, so every case in the table must hold at least one positive weight.
        for (int i = 0; i < kDraws; ++i) ++drawn[static_cast<size_t>(game::DrawPrizeIndex(c.prizes, rnd))];
        int total = 0;
        for (const auto& p : c.prizes) total += p.probability;
        for (size_t i = 0; i < c.prizes.size(); ++i) {
            // For 5, 0, 5 the total is 10 and the expected shares are 0.5, 0 and 0.5. The uneven
            // weights add up to 100, so there they read as percentages.
            const double expected = static_cast<double>(c.prizes[i].probability) / total;
            // A zero weight is checked exactly, because the tolerance of 0.01 would let up to 400
            // of the 40000 draws land on a prize that must not come up.
            if (c.prizes[i].probability == 0) { EXPECT_EQ(drawn[i], 0) << i; }
            else { EXPECT_NEAR(static_cast<double>(drawn[i]) / kDraws, expected, 0.01) << i; }
        }
    }
    std::mt19937 rnd(1);
    EXPECT_EQ(game::DrawPrizeIndex(Weights({0, 0}), rnd), -1) << "no positive weight: nothing to draw";
    EXPECT_EQ(game::DrawPrizeIndex({}, rnd), -1);
}

TEST(WheelDrawTest, TheWheelStopsInsideThePrizesSector) {
    for (int count : {3, 8, 12}) {
        // Sector i is centred on i times this width: with 8 prizes it is 45 degrees, so prize 1 is
        // centred on 45 and reaches from 22.5 to 67.5.
        const float sector = 360.0f / static_cast<float>(count);
        for (int index = 0; index < count; ++index)
            for (int turns = 2; turns <= 6; ++turns)
                for (float jitter : {-1.0f, -0.5f, 0.0f, 0.7f, 1.0f}) {
                    SCOPED_TRACE(::testing::Message() << count << " sectors, prize " << index << ", " << turns
                                                      << " turns, jitter " << jitter);
                    const float z = game::LandingAngle(index, count, turns, jitter);
                    EXPECT_EQ(game::SectorAt(z, count), index);
                    // At least a degree from the sector's edges, after all of its full turns.
                    float offset = std::fmod(z - sector * static_cast<float>(index), 360.0f);
                    // fmod keeps the sign of its first argument, so the remainder lies between
                    // -360 and 360. Folding it into -180 to 180 gives the short way to the centre:
                    // -350 becomes 10.
                    if (offset > 180) offset -= 360;
                    if (offset < -180) offset += 360;
                    // With 8 sectors the limit is 22.5 - 1 = 21.5 degrees to either side of the
                    // centre; the small extra term absorbs float rounding.
                    EXPECT_LE(std::abs(offset), sector / 2 - 1 + 1e-3f);
                    // The wheel turns towards negative angles. For prize 1 of 8 and two turns the
                    // angle may be at most -720 + 45 + 22.5 = -652.5, so a landing that skips a
                    // turn fails here even though its sector is right.
                    EXPECT_LE(z, -360.0f * static_cast<float>(turns) + sector * static_cast<float>(index) + sector / 2);
                }
    }
}

class LuckyWheelTest : public MetaScreensTest {
protected:
    game::LuckySpinPanel* Open() {
        game::LuckySpinPanel* panel = Screen<game::LuckySpinPanel>();
        // ASSERT_NE can only be used in a function returning void, so the check in this helper is
        // an EXPECT.
        EXPECT_NE(panel, nullptr);
        ui->ShowLuckySpinPanel(false);
        Frames(2);
        // A fixed seed makes the panel draw the same sequence on each run.
        panel->SeedDraw(7);
        return panel;
    }
};

TEST_F(LuckyWheelTest, OneSpinAtATimeGrantsOnceAndCountsOnce) {
    game::LuckySpinPanel* panel = Open();
    // Gold only, so the grant is easy to see.
    for (auto& p : panel->prizes) p = {PrizeType::Gold, 100, 1};
    ASSERT_TRUE(panel->FreeSpinReady()) << "the first spin is free";
    const int gold = Config::GOLD;
    panel->OnClick_SpinTheWheel();
    EXPECT_EQ(panel->state(), game::LuckySpinPanel::SpinState::Spinning);
    // The key shortcut, another press and a late ad result change nothing while it turns.
    panel->OnClick_SpinTheWheel();
    panel->SpinTheWheel(S::SUCCESS);
    // No frame has passed yet, so this also shows that a spin is counted when it starts and not
    // when the wheel stops.
    EXPECT_EQ(Config::SPIN_COUNT, 1);
    EXPECT_FALSE(panel->FreeSpinReady()) << "a free spin starts the cooldown";
    EXPECT_TRUE(game::DateTimeText::Parse(Config::LAST_SPIN.Get())) << "stored in the profile's date format";
    // The extra half second carries the clock past the end of the turn, so the landing has been
    // handled before the state is read.
    Seconds(panel->spinDuration + 0.5);
    EXPECT_EQ(panel->state(), game::LuckySpinPanel::SpinState::PrizeShown);
    EXPECT_EQ(Config::GOLD, gold + 100);
    // The wheel stands inside the drawn prize's sector.
    const float z = panel->wheel->transform().localEulerAngles().z;
    EXPECT_EQ(game::SectorAt(z, static_cast<int>(panel->prizes.size())), panel->lastPrize());

    // Doubled once; a second result finds the popup closed.
    panel->GiveDoubleReward(S::FAIL);
    // A failed ad pays nothing but leaves the popup open, which is why the success that follows
    // can still double the prize.
    EXPECT_EQ(Config::GOLD, gold + 100);
    panel->GiveDoubleReward(S::SUCCESS);
    panel->GiveDoubleReward(S::SUCCESS);
    EXPECT_EQ(Config::GOLD, gold + 200);
    EXPECT_EQ(panel->state(), game::LuckySpinPanel::SpinState::Idle);
}

TEST_F(LuckyWheelTest, KeysGrantWhatTheyShowAndNoWeightMeansNoSpin) {
    game::LuckySpinPanel* panel = Open();
    for (auto& p : panel->prizes) p = {PrizeType::SilverChest, 2, 1};
    const int keys = Config::SILVER_KEY_COUNT;
    // An ad success starts the spin without using up the free one, so the free spin is still ready
    // for the second half of this test.
    panel->SpinTheWheel(S::SUCCESS);
    Seconds(panel->spinDuration + 0.5);
    EXPECT_EQ(Config::SILVER_KEY_COUNT, keys + 2);
    EXPECT_EQ(panel->currencyRewardPopup->transform().Find("RewardBound/RewardAmount")->gameObject()
                  .GetComponent<eng::Text>()->text,
              "+2");
    // The popup has to be closed before the second half, which expects the panel to be idle.
    panel->CloseRewardPopup();

    // With all weights at zero the draw has no index to give. Both ways into a spin, the button
    // and the ad result, must then leave the state and the count alone.
    for (auto& p : panel->prizes) p.probability = 0;
    const int spins = Config::SPIN_COUNT;
    panel->OnClick_SpinTheWheel();
    panel->SpinTheWheel(S::SUCCESS);
    EXPECT_EQ(panel->state(), game::LuckySpinPanel::SpinState::Idle);
    EXPECT_EQ(Config::SPIN_COUNT, spins);
}

TEST_F(LuckyWheelTest, SpinMilestonesPayAndTheThirdStartsTheCountOver) {
    game::LuckySpinPanel* panel = Open();
    ASSERT_EQ(panel->progressMilestone.size(), 3u);
    for (auto& p : panel->prizes) p = {PrizeType::Gold, 1, 1};
    // One complete spin, popup closed at the end, so the next call finds the panel ready again.
    auto spin = [&] {
        panel->SpinTheWheel(S::SUCCESS);
        Seconds(panel->spinDuration + 0.5);
        panel->CloseRewardPopup();
    };
    for (int m = 0; m < 3; ++m) {
        SCOPED_TRACE(m);
        // One below the goal, so the single spin that follows is the one that reaches it.
        Config::SPIN_COUNT = panel->progressMilestone[static_cast<size_t>(m)].goal - 1;
        const game::Reward reward = panel->progressMilestone[static_cast<size_t>(m)].reward;
        const int gem = Config::GEM, golden = Config::GOLDEN_KEY_COUNT, gold = Config::GOLD;
        spin();
        if (reward.type == game::ItemTypeShop::Gem) { EXPECT_EQ(Config::GEM, gem + reward.amount); }
        if (reward.type == game::ItemTypeShop::GoldenKey) { EXPECT_EQ(Config::GOLDEN_KEY_COUNT, golden + reward.amount); }
        // The spin itself pays one gold, which comes on top of a milestone paid in gold.
        if (reward.type == game::ItemTypeShop::Gold) { EXPECT_EQ(Config::GOLD, gold + 1 + reward.amount); }
        // The third flag is left out because reaching the third goal clears all three, as the
        // checks after the loop show.
        if (m < 2) { EXPECT_TRUE(Config::GetSpinMilestone(m)); }
    }
    EXPECT_EQ(Config::SPIN_COUNT, 0);
    for (int m = 0; m < 3; ++m) {
        EXPECT_FALSE(Config::GetSpinMilestone(m));
        EXPECT_TRUE(panel->milestoneBtns[static_cast<size_t>(m)]->gameObject().activeSelf());
    }
}

TEST_F(LuckyWheelTest, TheFreeSpinClock) {
    game::LuckySpinPanel* panel = Open();
    struct Case {
        const char* name;
        std::string stored;
        bool free;
    };
    const auto minutes = std::chrono::minutes(panel->cooldown);
    // The limit is strict: a spin exactly one cooldown old is still blocked, and one more second
    // frees it. Text that does not parse counts as long ago, so it gives a free spin.
    const Case cases[] = {
        {"just spun", game::DateTimeText::Format(now), false},
        {"exactly the cooldown ago", game::DateTimeText::Format(now - minutes), false},
        {"a second past it", game::DateTimeText::Format(now - minutes - std::chrono::seconds(1)), true},
        {"unreadable: long ago", "not a date", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Config::LAST_SPIN = c.stored;
        // One frame lets the panel bring its timer label in line with the stored date.
        Frames(1);
        EXPECT_EQ(panel->FreeSpinReady(), c.free);
        EXPECT_EQ(panel->cooldownTimer->gameObject().activeSelf(), !c.free);
    }
    // An ad spin leaves the clock where it was.
    Config::LAST_SPIN = game::DateTimeText::Format(now);
    panel->SpinTheWheel(S::SUCCESS);
    EXPECT_EQ(Config::LAST_SPIN.Get(), game::DateTimeText::Format(now));
}

} // namespace metascreens
