// The whole loop from the start scene: boot, "Level 0", the win screen, the menu, the level select and back.
#include "GameRun.h"
#include "ShooterBinary.h"

#include <map>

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

// With three normal levels cleared the menu's play leads through the level select and the hero roster, whose
// start charges ten energy for the level it starts; the driver quits once that level is won and the menu is back.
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

// The road of a player with a hero: the level select's play opens the roster, whose start plays the level with
// the equipped hero; the gold that level won buys an HP upgrade on the roster, and the next level's hero has it.
TEST(WholeLoop, TheGoldALevelWonBuysAnUpgradeTheNextLevelsHeroHas) {
    GameRun run;
    {
        eng::PreferenceStore seed;
        ASSERT_TRUE(seed.Open(run.ProfilePath().string()));
        seed.SetInt("normal_level_unlocked", 4);
        seed.SetInt("current_level", 4);
        seed.SetInt("energy_amount", 80);
        seed.SetInt("gold", 0);
        seed.SetString("owned_characters", "0");
        seed.SetInt("equipped_character", 0);
        seed.SetString("upgrade_stats_0", "0|0|1|0"); // stage, HP, damage, skill: past the damage tutorial
    }
    const apptest::ShooterRun played = apptest::Shooter(run, "--ads fill --last-level 5 --frames 40000");
    const std::string output = apptest::Joined(played.lines);
    EXPECT_EQ(played.exitCode, 0) << output;
    std::map<std::string, int> maxHp; // by level scene, from the end lines' "hp X/Y"
    for (const auto& line : played.lines) {
        const size_t hp = line.rfind(" hp ");
        const size_t slash = line.rfind('/');
        if (line.rfind("level \"", 0) != 0 || line.find("\" won ") == std::string::npos || hp == std::string::npos ||
            slash == std::string::npos || slash < hp)
            continue;
        maxHp[line.substr(7, line.find('"', 7) - 7)] = std::stoi(line.substr(slash + 1));
    }
    ASSERT_EQ(maxHp.count("Level 4"), 1u) << output;
    ASSERT_EQ(maxHp.count("Level 5"), 1u) << output;
    EXPECT_GT(maxHp["Level 5"], maxHp["Level 4"]) << output;

    eng::PreferenceStore left;
    ASSERT_TRUE(left.Open(run.ProfilePath().string()));
    EXPECT_EQ(left.GetString("upgrade_stats_0"), "0|1|1|0") << "one HP level, bought after the first win";
    EXPECT_EQ(left.GetInt("energy_amount"), 60) << "ten energy for each start on the roster";
    EXPECT_EQ(left.GetInt("normal_level_unlocked"), 6);
}

// A player holding keys goes from the menu to the shop's chests and opens a chest with each key (the first
// with the lucky key every profile starts with); the fragments the chests drew are in the profile.
TEST(WholeLoop, TheMenusShopOpensAChestWithEachKeyAndTheFragmentsAreKept) {
    GameRun run;
    {
        eng::PreferenceStore seed;
        ASSERT_TRUE(seed.Open(run.ProfilePath().string()));
        seed.SetInt("normal_level_unlocked", 5);
        seed.SetInt("current_level", 5);
        seed.SetString("owned_characters", "0");
        seed.SetInt("equipped_character", 0);
        seed.SetInt("silver_key", 1);
    }
    game::GameOptions options = run.Options();
    options.autoplay = true;
    options.lastLevel = 4; // nothing left to play: the driver answers the menu and quits
    run.Run(options);
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_GE(run.Logged("Scene name: Main"), 1);
    for (const char* key : {"luckey_key", "silver_key", "golden_key"}) EXPECT_EQ(run.store.GetInt(key), 0) << key;
    EXPECT_GE(run.store.GetInt("open_chest_key"), 2) << "the lucky chest and the silver one";
    int fragments = 0;
    for (int hero = 0; hero < 8; ++hero) fragments += run.store.GetInt("fragment_stats_" + std::to_string(hero));
    EXPECT_GE(run.store.GetInt("fragment_stats_0"), 5) << "the first lucky chest gives the first hero five";
    EXPECT_GT(fragments, 5) << "the silver chest drew fragments too";
}

} // namespace
