// Unlocked levels with their clamps and boss counter, stars, star quests and the level reward.
#include "ProfileFixture.h"

namespace profile_test {
namespace {

using Difficulty = Config::LevelDifficulty;
using LevelRulesTest = ProfileFixture;

// Sets level progress through Config and checks what is returned and what text is stored. Maps
// have ten levels and three difficulties, with a star list for each pair of map and difficulty;
// the star quest takes its Loot from the sum of that list when it is read. Unlock writes are
// clamped and may also raise the boss achievement, so reading them back alone does not show their
// whole effect. Values out of range are expected to fall back or be ignored, and several tests
// read the raw store keys to prove it.
TEST_F(LevelRulesTest, LevelRewardIsSinglePrecisionTruncatedAndHalved) {
    struct Case {
        int map, level;
        Difficulty difficulty;
        int reward;
    };
    const Case cases[] = {
        {0, 0, Difficulty::Normal, 375}, {0, 9, Difficulty::Normal, 1500}, {1, 3, Difficulty::Hard, 1350},
        {4, 9, Difficulty::Hell, 8250},  {2, 5, Difficulty::Hard, 2400},   {3, 1, Difficulty::Hell, 2500},
    };
    for (const Case& c : cases) {
        Config::CURRENT_MAP = c.map;
        Config::CURRENT_LEVEL = c.level;
        Config::CURRENT_DIFFICULTY = c.difficulty;
        EXPECT_EQ(Config::CalculateLevelReward(), c.reward) << c.map << "/" << c.level;
        EXPECT_EQ(Config::CalculateCurrentLevel(), c.map * 10 + c.level);
    }
    Config::CURRENT_MAP = 12; // no such map: read as the first one, with a log line
    Config::CURRENT_LEVEL = 0;
    Config::CURRENT_DIFFICULTY = Difficulty::Normal;
    EXPECT_EQ(Config::CalculateLevelReward(), 375);
    EXPECT_TRUE(Logged("\"current_map\" holds 12"));
}

TEST_F(LevelRulesTest, UnlockWritesClampAndCountBosses) {
    struct Case {
        const char* what;
        std::function<void()> write;
        // A new profile has Normal at 0 and the other two at -1. Writes are held between 0 and 50,
        // so writing -1 cannot bring the initial state back.
        int normal, hard, hell, bosses;
    };
    // The boss counter follows writes, not progress: 9, 19 and 29 count each time they are
    // written, 39 does not, and a repeated 19 counts again.
    const Case cases[] = {
        {"new profile", [] {}, 0, -1, -1, 0},
        {"hard -1 stores 0", [] { Config::LEVEL_HARD_UNLOCKED = -1; }, 0, 0, -1, 0},
        {"hell 70 stores 50", [] { Config::LEVEL_HELL_UNLOCKED = 70; }, 0, -1, 50, 0},
        {"normal 60 stores 50", [] { Config::LEVEL_NORMAL_UNLOCKED = 60; }, 50, -1, -1, 0},
        {"normal -3 stores 0", [] { Config::LEVEL_NORMAL_UNLOCKED = -3; }, 0, -1, -1, 0},
        {"19 twice counts twice",
         [] {
             Config::LEVEL_NORMAL_UNLOCKED = 19;
             Config::LEVEL_NORMAL_UNLOCKED = 19;
         },
         19, -1, -1, 2},
        {"9 then 29",
         [] {
             Config::LEVEL_NORMAL_UNLOCKED = 9;
             Config::LEVEL_NORMAL_UNLOCKED = 29;
         },
         29, -1, -1, 2},
        {"39 counts nothing", [] { Config::LEVEL_NORMAL_UNLOCKED = 39; }, 39, -1, -1, 0},
    };
    for (const Case& c : cases) {
        // The boss count lives in the store too, so without this it would carry over between
        // cases.
        store().DeleteAll();
        c.write();
        EXPECT_EQ(Config::LEVEL_NORMAL_UNLOCKED, c.normal) << c.what;
        EXPECT_EQ(Config::GetDifficultyUnlockedLevel(Difficulty::Normal), c.normal) << c.what;
        EXPECT_EQ(Config::GetDifficultyUnlockedLevel(Difficulty::Hard), c.hard) << c.what;
        EXPECT_EQ(Config::GetDifficultyUnlockedLevel(Difficulty::Hell), c.hell) << c.what;
        EXPECT_EQ(Config::GetNumberAchievementByType(game::GoalType::KillBoss), c.bosses) << c.what;
    }
    // An unknown difficulty reads as 0, not as the -1 of an untouched Hard or Hell.
    EXPECT_EQ(Config::GetDifficultyUnlockedLevel(static_cast<Difficulty>(7)), 0);
}

TEST_F(LevelRulesTest, StarsKeepTheBestResult) {
    // The arguments are level, map, difficulty and stars, whereas GetMapStar takes map and
    // difficulty.
    Config::SetMapStar(3, 1, 0, 2);
    EXPECT_EQ(Config::GetMapStar(1, 0), (std::vector<int>{0, 0, 0, 2, 0, 0, 0, 0, 0, 0}));
    Config::SetMapStar(3, 1, 0, 1);
    EXPECT_EQ(Config::GetMapStar(1, 0)[3], 2) << "fewer stars change nothing";
    Config::SetMapStar(3, 1, 0, 3);
    EXPECT_EQ(Config::GetMapStar(1, 0)[3], 3);
    EXPECT_EQ(Config::GetMapStar(1, 1), (std::vector<int>(10, 0))) << "each difficulty has its own list";

    // A short or damaged list is padded to the map's ten levels before the level is set.
    store().SetString("map_star_2_0", "3|1");
    Config::SetMapStar(7, 2, 0, 2);
    EXPECT_EQ(store().GetString("map_star_2_0"), "3|1|0|0|0|0|0|2|0|0");
    // One unreadable entry discards the whole list, not just that entry. Had the leading 3
    // survived, the single star written next would have lost to it and the text would still begin
    // with 3.
    store().SetString("map_star_2_1", "3|bad");
    Config::SetMapStar(0, 2, 1, 1);
    EXPECT_EQ(store().GetString("map_star_2_1"), "1|0|0|0|0|0|0|0|0|0");
    Config::SetMapStar(10, 2, 0, 3); // no such level: nothing
    EXPECT_EQ(store().GetString("map_star_2_0"), "3|1|0|0|0|0|0|2|0|0");

    // This overload takes the map first, then the difficulty, and stores the list as given, with
    // no padding to ten levels.
    Config::SetMapStar(4, 0, std::vector<int>{1, 2});
    EXPECT_EQ(store().GetString("map_star_4_0"), "1|2");
}

TEST_F(LevelRulesTest, StarQuestReadsTheCurrentStarSumAndStoresOnlyOnWrites) {
    // Five threes and a two make the 17 expected as Loot.
    Config::SetMapStar(0, 1, std::vector<int>{3, 3, 3, 3, 3, 2, 0, 0, 0, 0});
    const Config::StarQuestConfig fresh = Config::GetStarQuest(0, 1);
    EXPECT_FALSE(fresh.IsClaimed_1 || fresh.IsClaimed_2 || fresh.IsClaimed_3);
    EXPECT_EQ(fresh.Loot, 17);
    // Reading a quest must not create its key; the first claim does.
    EXPECT_FALSE(store().HasKey("star_quest_0_1"));

    Config::SetStarQuest2(0, 1, true);
    EXPECT_EQ(store().GetString("star_quest_0_1"),
              R"({"IsClaimed_1":false,"IsClaimed_2":true,"IsClaimed_3":false,"Loot":17})");
    // Level 9 goes from 0 to 3 stars, so the sum becomes 17 + 3 = 20 while the stored text still
    // says 17.
    Config::SetMapStar(9, 0, 1, 3);
    EXPECT_EQ(Config::GetStarQuest(0, 1).Loot, 20) << "Loot follows the stars, not the stored text";
    Config::SetStarQuest1(0, 1, true);
    Config::SetStarQuest3(0, 1, true);
    Config::SetStarQuest2(0, 1, false);
    // Writing one flag keeps the others: the first claim is still set after the writes to the
    // third and second.
    EXPECT_EQ(Config::GetStarProgressive(0, 1), (std::array<int, 3>{1, 0, 1}));
    EXPECT_EQ(Config::GetStarProgressive(0, 0), (std::array<int, 3>{0, 0, 0}));
}

} // namespace
} // namespace profile_test
