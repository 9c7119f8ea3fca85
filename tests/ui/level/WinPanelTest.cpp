#include <csignal>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include "LevelScreensFixture.h"
#include "support/FaultyVfs.h"
#include "engine/prefs/PreferenceStore.h"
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

// What a win pays or changes, read back from the profile.
struct WinState {
    int gold, fragments, collected, unlocked, stars, currentLevel;
    bool operator==(const WinState&) const = default;
};

TEST_F(WinPanelTest, LeavingAsTheScreenOpensKeepsTheWholeWin) {
    const int gold = Config::GOLD;
    win->SetLevelWin(3);
    for (int i = 0; i < 600 && Config::GOLD == gold; ++i) Frames(1);
    ASSERT_NE(Config::GOLD, gold) << "the win never paid";
    LoadScene("Main"); // before the frame animation is over
    Seconds(3.0);
    EXPECT_EQ(Config::GetCharacterFragment(hero), amount);
    EXPECT_EQ(Config::LEVEL_NORMAL_UNLOCKED, 3);
    EXPECT_EQ(Stars(2), 3);
    EXPECT_EQ(Config::CURRENT_LEVEL, 3);
}

TEST_F(WinPanelTest, AWinKilledBetweenAnyTwoWritesPaysAllOfItOrNothing) {
    const fs::path profile = dir / "profile.db";
    auto read = [&] {
        return WinState{Config::GOLD,
                        Config::GetCharacterFragment(hero),
                        Config::Store().GetInt("collect_gold_key", 0),
                        Config::LEVEL_NORMAL_UNLOCKED,
                        Stars(2),
                        Config::CURRENT_LEVEL};
    };
    const WinState before = read();
    const int reward = Config::CalculateLevelReward();
    const WinState after{before.gold + reward, before.fragments + amount, before.collected + reward, 3, 3, 3};
    Config::Close();
    const fs::path saved = dir / "before-win.db";
    fs::copy_file(profile, saved);

    bool finished = false;
    for (int killAt = 0; !finished && killAt < 300; ++killAt) {
        SCOPED_TRACE("killed at file write " + std::to_string(killAt));
        for (const char* companion : {"-wal", "-shm"}) fs::remove(profile.string() + companion);
        fs::copy_file(saved, profile, fs::copy_options::overwrite_existing);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            testsupport::FaultyVfs::Install();
            if (!Config::Open(engine)) _exit(2);
            testsupport::FaultyVfs::Arm(killAt);
            win->SetLevelWin(3);
            Seconds(3.0);
            _exit(0);
        }
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        finished = WIFEXITED(status);
        if (finished) ASSERT_EQ(WEXITSTATUS(status), 0);
        else ASSERT_EQ(WTERMSIG(status), SIGKILL);

        ASSERT_TRUE(Config::Open(engine));
        const WinState now = read();
        if (finished) EXPECT_EQ(now, after) << "a win that ran to its end was not kept";
        else
            EXPECT_TRUE(now == before || now == after)
                << "gold " << now.gold << ", fragments " << now.fragments << ", unlocked " << now.unlocked << ", stars "
                << now.stars << ", current level " << now.currentLevel;
        Config::Close();
    }
    EXPECT_TRUE(finished) << "the win never got to its end";
    ASSERT_TRUE(Config::Open(engine));
}

} // namespace levelscreens
