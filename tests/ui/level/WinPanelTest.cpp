#include <vector>

#include "LevelScreensFixture.h"
#include "engine/ui/Text.h"
#include "ui/level/WinPanel.h"

namespace levelscreens {

using game::Config;

class WinPanelTest : public LevelScreensTest {
protected:
    void SetUp() override {
        LevelScreensTest::SetUp();
        win = Screen<game::WinPanel>();
        ASSERT_NE(win, nullptr);
        // The newest level is 2 of map 0, whose table row gives a hero's fragments.
        Config::LEVEL_NORMAL_UNLOCKED = 2;
        Config::CURRENT_LEVEL = 2;
        const game::RewardWin* row = game::AssetsManager::Instance().GetRewardWin(2, 0);
        ASSERT_TRUE(row && row->fragId >= 0 && row->amount > 0);
        hero = row->fragId;
        amount = row->amount;
    }
    // The whole win: the pay, the frame animation and the stored progress.
    void Win(int stars) {
        win->SetLevelWin(stars);
        Seconds(3.0);
    }
    int Stars(int level, int map = 0) { return Config::GetMapStar(map, 0)[static_cast<size_t>(level)]; }

    game::WinPanel* win = nullptr;
    int hero = 0, amount = 0;
};

TEST_F(WinPanelTest, FirstClearPaysGoldAndFragmentsUnlocksStoresStarsAndMovesOn) {
    const int reward = Config::CalculateLevelReward();
    const int gold = Config::GOLD, frags = Config::GetCharacterFragment(hero);
    Win(2);
    EXPECT_EQ(win->goldReward, reward);
    EXPECT_EQ(Config::GOLD, gold + reward);
    EXPECT_EQ(Config::GetCharacterFragment(hero), frags + amount);
    EXPECT_EQ(win->fragmentID, hero);
    EXPECT_EQ(win->fragmentReward, amount);
    EXPECT_EQ(Config::LEVEL_NORMAL_UNLOCKED, 3);
    EXPECT_EQ(Stars(2), 2);
    EXPECT_EQ(Config::CURRENT_LEVEL, 3);
    ASSERT_TRUE(win->goldAmount);
    EXPECT_EQ(win->goldAmount->text, "<size=20>x</size>" + std::to_string(reward));
    EXPECT_TRUE(win->gameObject().activeSelf());
}

TEST_F(WinPanelTest, ReplayPaysATenthNoFragmentsAndKeepsTheBestStars) {
    Config::LEVEL_NORMAL_UNLOCKED = 3;
    Config::SetMapStar(2, 0, 0, 3);
    const int reward = Config::CalculateLevelReward();
    const int gold = Config::GOLD, frags = Config::GetCharacterFragment(hero);
    Win(2);
    EXPECT_EQ(win->goldReward, static_cast<int>(0.1f * static_cast<float>(reward)));
    EXPECT_EQ(Config::GOLD, gold + win->goldReward);
    EXPECT_EQ(Config::GetCharacterFragment(hero), frags);
    EXPECT_EQ(Stars(2), 3);
    EXPECT_EQ(Config::LEVEL_NORMAL_UNLOCKED, 3); // an older level unlocks nothing
    EXPECT_EQ(Config::CURRENT_LEVEL, 3);
}

TEST_F(WinPanelTest, MoreStarsReplaceFewerAndTheLastLevelUnlocksNothing) {
    Config::LEVEL_NORMAL_UNLOCKED = 49;
    Config::CURRENT_MAP = 4;
    Config::CURRENT_LEVEL = 9;
    Config::SetMapStar(9, 4, 0, 1);
    Win(3);
    EXPECT_EQ(Stars(9, 4), 3);
    EXPECT_EQ(Config::LEVEL_NORMAL_UNLOCKED, 49);
    EXPECT_EQ(Config::CURRENT_LEVEL, 10); // no wrap to the next map
}

TEST_F(WinPanelTest, DoubledRewardPaysOnceAndOnlyOnSuccess) {
    Win(1);
    const int gold = Config::GOLD, frags = Config::GetCharacterFragment(hero);
    using S = game::AdsManager::ADS_CALLBACK_STATE;
    win->GiveDoubleRewardCallback(S::FAIL);
    EXPECT_EQ(Config::GOLD, gold);
    win->GiveDoubleRewardCallback(S::SUCCESS);
    EXPECT_EQ(Config::GOLD, gold + win->goldReward);
    EXPECT_EQ(Config::GetCharacterFragment(hero), frags + amount);
    win->GiveDoubleRewardCallback(S::SUCCESS);
    EXPECT_EQ(Config::GOLD, gold + win->goldReward);
    EXPECT_EQ(Config::GetCharacterFragment(hero), frags + amount);
}

TEST_F(WinPanelTest, AWinWaitingWhenItsSceneIsLeftPaysNothing) {
    const int gold = Config::GOLD;
    win->SetLevelWin(3);
    Seconds(0.5);
    LoadScene("Main");
    Seconds(3.0);
    EXPECT_EQ(Config::GOLD, gold);
    EXPECT_EQ(Config::LEVEL_NORMAL_UNLOCKED, 2);
    EXPECT_EQ(Config::CURRENT_LEVEL, 2);
    // Nor does a doubled reward that comes in the next scene.
    win->GiveDoubleRewardCallback(game::AdsManager::ADS_CALLBACK_STATE::SUCCESS);
    EXPECT_EQ(Config::GOLD, gold);
}

} // namespace levelscreens
