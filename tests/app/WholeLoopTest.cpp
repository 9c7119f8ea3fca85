// The whole loop from the start scene: boot, "Level 0", the win screen, the menu, the level select and back.
#include "GameRun.h"

namespace {

using apptest::GameRun;

// The driver plays until the first level that ended has handed over.
game::GameOptions LoopOptions(const GameRun& run, const std::string& ads) {
    game::GameOptions options = run.Options();
    options.autoplay = true;
    options.exitOnEnd = true;
    options.ads = ads;
    return options;
}

// A first start: the tutorial's pointer on the win screen leads to the next button, which loads the second
// level directly while at most one normal level is cleared; the doubled reward is the player's choice later.
TEST(WholeLoop, AFirstStartPlaysLevelZeroAndFollowsThePointerToTheNextLevel) {
    GameRun filled;
    filled.Run(LoopOptions(filled, "fill"));
    EXPECT_EQ(filled.exitCode, 0);
    EXPECT_EQ(filled.Logged("Scene name: Level 0"), 1) << "a first start goes straight to the first level";
    EXPECT_EQ(filled.Logged("Scene name: Level 1"), 1) << "the pointer leads to next";
    EXPECT_EQ(filled.Logged("Win doubled"), 0) << "the pointer covers the doubled reward";
    EXPECT_EQ(filled.store.GetInt("normal_level_unlocked"), 1);
    EXPECT_EQ(filled.store.GetString("map_star_0_0").substr(0, 2), "3|");
    const std::string analytics = filled.File("analytics.log.jsonl");
    EXPECT_NE(analytics.find("start_level_001"), std::string::npos);
    EXPECT_NE(analytics.find("win_level_001"), std::string::npos);
    const int firstClearOfLevelZero = 375;
    EXPECT_GE(filled.store.GetInt("gold"), 125 + firstClearOfLevelZero);
}

// Past the tutorial the driver takes the doubled reward; headless runs repeat exactly, so the same run with
// failing ads differs only by the doubling.
TEST(WholeLoop, TheDoubledRewardPaysOnceAndOnlyWhenTheAdPays) {
    auto play = [](GameRun& run, const std::string& ads) {
        {
            eng::PreferenceStore seed;
            ASSERT_TRUE(seed.Open(run.ProfilePath().string()));
            seed.SetInt("normal_level_unlocked", 3);
            seed.SetInt("current_level", 3);
            seed.SetInt("energy_amount", 80);
        }
        game::GameOptions options = LoopOptions(run, ads);
        options.exitOnEnd = false;
        options.lastLevel = 3;
        run.Run(options);
    };
    GameRun filled, failed;
    play(filled, "fill");
    play(failed, "fail-load");
    EXPECT_EQ(filled.Logged("Win doubled"), 1);
    EXPECT_EQ(failed.Logged("Win doubled"), 0);
    EXPECT_GE(failed.Logged("Ads are unavailable at the moment"), 1);
    EXPECT_EQ(filled.store.GetInt("normal_level_unlocked"), 4);
    EXPECT_EQ(failed.store.GetInt("normal_level_unlocked"), 4);
    EXPECT_GT(filled.store.GetInt("gold"), failed.store.GetInt("gold")) << "doubled once";
}

// With three normal levels cleared the menu's play leads through the level select, whose play charges ten
// energy for the level it starts; the driver quits once that level is won and the menu is back.
TEST(WholeLoop, ThroughTheLevelSelectALevelCostsTenEnergy) {
    GameRun run;
    {
        eng::PreferenceStore seed;
        ASSERT_TRUE(seed.Open(run.ProfilePath().string()));
        seed.SetInt("normal_level_unlocked", 3);
        seed.SetInt("current_level", 3);
        seed.SetInt("energy_amount", 80);
    }
    game::GameOptions options = run.Options();
    options.autoplay = true;
    options.ads = "fill";
    options.lastLevel = 3;
    run.Run(options);
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.Logged("Scene name: Level 0"), 0) << "a profile with cleared levels starts in the menu";
    EXPECT_EQ(run.Logged("Scene name: Level 3"), 1);
    EXPECT_GE(run.Logged("Scene name: Main"), 2) << "the menu before the level and after it";
    EXPECT_EQ(run.store.GetInt("normal_level_unlocked"), 4);
    EXPECT_EQ(run.store.GetInt("energy_amount"), 70);
}

} // namespace
