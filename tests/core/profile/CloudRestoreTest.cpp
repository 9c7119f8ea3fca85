// Applying the cloud image to the profile, with what a damaged or partial image must not do.
#include "ProfileFixture.h"

#include "core/profile/ConfigJson.h"
#include "core/util/JsonHelper.h"

namespace profile_test {
namespace {

using Record = std::array<int, 4>;
using Data = Config::PlayerData;
using Hero = Config::VirtualCharacterData;
using Map = Config::VirtualLevelData;
using DQ = game::GameConst::DailyQuestType;

using CloudRestoreTest = ProfileFixture;

// The image is placed in Config::playerData first, and UpdatePlayerData then copies it into the
// profile. Apart from the hell unlock, the balances and unlocks differ from a new profile's
// defaults (gold 900 against 125, hard 5 against -1), so a value that was not applied cannot pass
// by chance.
TEST_F(CloudRestoreTest, RestoreAppliesTheImage) {
    Config::playerData = Data{
        .Gem = 40,
        .Gold = 900,
        .UnlockedLevelNormal = 19,
        .UnlockedLevelHard = 5,
        .UnlockedLevelHell = -1,
        .Characters =
            std::vector<Hero>{
                {.ID = 0,
                 .unlocked = true,
                 .fragmentCount = 7,
                 .upgrades = std::vector<int>{2, 11, 3, 4},
                 .skins = std::vector<int>{1, 0, 1, 0}},
                {.ID = 1,
                 .unlocked = false,
                 .fragmentCount = 4,
                 .upgrades = std::vector<int>{},
                 .skins = std::vector<int>{}},
            },
        .NormalLevels = std::vector<Map>{{.map = 0,
                                          .starCount = std::vector<int>{3, 3, 2, 1, 0, 0, 0, 0, 0, 0},
                                          .progressive = std::vector<int>{1, 0, 0}}},
        .HardLevels = std::vector<Map>{{.map = 0,
                                        .starCount = std::vector<int>{1, 0, 0, 0, 0, 0, 0, 0, 0, 0},
                                        .progressive = std::vector<int>{0, 1}}},
        .HellLevels = std::vector<Map>{},
        .DataTime = "01/01/2020 00:00:00",
    };
    Config::UpdatePlayerData();

    EXPECT_EQ(Config::GEM, 40);
    EXPECT_EQ(Config::GOLD, 900);
    EXPECT_EQ(Config::LEVEL_NORMAL_UNLOCKED, 19);
    // One write that jumps from 0 to 19 counts a single boss, not one per level passed, and
    // restoring hard to 5 adds none.
    EXPECT_EQ(Config::GetNumberAchievementByType(game::GoalType::KillBoss), 1)
        << "the normal unlock goes through its setter";
    EXPECT_EQ(Config::LEVEL_HARD_UNLOCKED, 5);
    EXPECT_EQ(Config::LEVEL_HELL_UNLOCKED, -1) << "a locked difficulty stays locked";
    EXPECT_EQ(Config::OWNED_CHARACTERS.Get(), (std::vector<int>{0}));
    EXPECT_EQ(Config::GetCharacterUpgrade(0), (Record{2, 11, 3, 4}));
    EXPECT_EQ(Config::GetCharacterSkins(0), (Record{1, 0, 1, 0}));
    EXPECT_EQ(Config::GetCharacterFragment(0), 7);
    EXPECT_EQ(Config::GetCharacterFragment(1), 4);
    EXPECT_EQ(Config::GetCharacterSkins(1), (Record{1, 0, 0, 0})) << "a hero carried without skins keeps skin 0";
    EXPECT_FALSE(Config::CheckOwnedCharacter(1));
    EXPECT_EQ(Config::GetMapStar(0, 0), (std::vector<int>{3, 3, 2, 1, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(Config::GetStarProgressive(0, 0), (std::array<int, 3>{1, 0, 0}));
    // The records set no loot. The 9 equals 3 + 3 + 2 + 1, the stars restored for map 0 on normal.
    EXPECT_EQ(Config::GetStarQuest(0, 0).Loot, 9);
    EXPECT_EQ(Config::GetStarProgressive(0, 1), (std::array<int, 3>{0, 1, 0}))
        << "hard flags from the hard record; a missing flag is unclaimed";
}

TEST_F(CloudRestoreTest, RestoringBalancesIsNeitherEarningNorSpending) {
    Config::GEM = 100;
    Config::GOLD = 125;
    // Taken after the setup writes and compared at the end, so a restore through the counting
    // setters would show: 100 to 30 gems would add 70 spent, and 125 to 5000 gold would add 4875
    // collected.
    const int spentGem = Config::GetNumberAchievementByType(game::GoalType::SpendGem);
    const int collected = Config::GetNumberAchievementByType(game::GoalType::CollectGold);
    // The two setup writes each post UpdateWallet, so without this the count of 2 below would be
    // 4.
    ClearRecords();
    Config::playerData = Data{.Gem = 30, .Gold = 5000};
    Config::UpdatePlayerData();
    EXPECT_EQ(Config::GEM, 30);
    EXPECT_EQ(Config::GOLD, 5000);
    EXPECT_EQ(Config::GetNumberAchievementByType(game::GoalType::SpendGem), spentGem);
    EXPECT_EQ(Config::GetNumberAchievementByType(game::GoalType::CollectGold), collected);
    EXPECT_EQ(Config::DailyQuestConfig::FromJson(Config::GetDailyQuest(DQ::SpendGem))->Loot, 0);
    EXPECT_EQ(Posts(EventID::UpdateWallet), 2);
    EXPECT_EQ(Posts(EventID::DoneQuest), 0);
}

TEST_F(CloudRestoreTest, OutOfRangeValuesAreClampedOrSkippedWithALogLine) {
    // Hero 2 and map 1 get known values first, because the image below has an incomplete record
    // for each and these values must survive it.
    Config::BuyCharacter(2);
    Config::SetCharacterUpgrade(2, Record{1, 3, 3, 3});
    Config::SetMapStar(1, 0, std::vector<int>{2, 2, 0, 0, 0, 0, 0, 0, 0, 0});
    ClearRecords();
    Config::playerData = Data{
        .Gem = -20,
        .Gold = -1,
        .UnlockedLevelNormal = 75,
        .UnlockedLevelHard = -9,
        .UnlockedLevelHell = 60,
        .Characters =
            std::vector<Hero>{
                {.ID = 42, .unlocked = true, .fragmentCount = 9}, // no such hero
                {.ID = 3,
                 .unlocked = true,
                 .fragmentCount = -5,
                 .upgrades = std::vector<int>{7, 99, -2},
                 .skins = std::vector<int>{0, 5, 1, 0, 1}},
                {.ID = 2}, // carries nothing
            },
        .NormalLevels =
            std::vector<Map>{
                {.map = 1, .starCount = std::vector<int>{3, 3, 3}}, // another length
                {.map = 9, .starCount = std::vector<int>(10, 3)},   // no such map
                {.map = 2, .starCount = std::vector<int>{4, -1, 2, 0, 0, 0, 0, 0, 0, 0}},
            },
    };
    Config::UpdatePlayerData();

    EXPECT_EQ(Config::GEM, 0);
    EXPECT_EQ(Config::GOLD, 0);
    // Unlocks are held between -1, which means locked, and 49: 75 and 60 come down to 49, and -9
    // goes up to -1.
    EXPECT_EQ(Config::LEVEL_NORMAL_UNLOCKED, 49);
    EXPECT_EQ(Config::LEVEL_HARD_UNLOCKED, -1);
    EXPECT_EQ(Config::LEVEL_HELL_UNLOCKED, 49);
    EXPECT_FALSE(Config::CheckOwnedCharacter(42));
    EXPECT_FALSE(store().HasKey("fragment_stats_42"));
    EXPECT_TRUE(Config::CheckOwnedCharacter(3));
    EXPECT_EQ(Config::GetCharacterFragment(3), 0);
    // Damage is repaired entry by entry. Of {7, 99, -2}, the 7 is cut to 4, the 99 to 49, the -2
    // is raised to 0, and the absent fourth entry reads 0.
    EXPECT_EQ(Config::GetCharacterUpgrade(3), (Record{4, 49, 0, 0}));
    // Of {0, 5, 1, 0, 1}, skin 0 is owned even though the image says 0, the 5 becomes a plain 1,
    // and the fifth entry is dropped.
    EXPECT_EQ(Config::GetCharacterSkins(3), (Record{1, 1, 1, 0}));
    EXPECT_EQ(Config::GetCharacterUpgrade(2), (Record{1, 3, 3, 3})) << "a field the image lacks changes nothing";
    // Three stars instead of ten make the whole row unusable, so the old row stays rather than
    // being padded or partly overwritten.
    EXPECT_EQ(Config::GetMapStar(1, 0), (std::vector<int>{2, 2, 0, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_FALSE(store().HasKey("map_star_9_0"));
    // A row of the right length is kept and its entries are clamped to 0..3: 4 becomes 3 and -1
    // becomes 0.
    EXPECT_EQ(Config::GetMapStar(2, 0), (std::vector<int>{3, 0, 2, 0, 0, 0, 0, 0, 0, 0}));
    for (const char* part : {"Gem is -20", "Gold is -1", "past the last level", "no hero 42", "fragments",
                             "upgrades out of range", "skin flags", "star entries", "no map 9", "stars on a level"})
        EXPECT_TRUE(Logged(part)) << part;
}

// An absent field is not a zero: the default image carries no balance, so gold stays 321 and is
// not set to 0.
TEST_F(CloudRestoreTest, AnEmptyImageChangesNothing) {
    Config::GOLD = 321;
    Config::LEVEL_HARD_UNLOCKED = 3;
    ClearRecords();
    Config::playerData = Data{};
    Config::UpdatePlayerData();
    EXPECT_EQ(Config::GOLD, 321);
    EXPECT_EQ(Config::LEVEL_HARD_UNLOCKED, 3);
    // Writing gold posts UpdateWallet even when the value is unchanged, so an empty list shows
    // that the wallet setters were not called, not just that the values match.
    EXPECT_TRUE(posts.empty());
}

TEST_F(CloudRestoreTest, CloudListsReadThroughTheJsonWrapper) {
    const std::string characters =
        R"({"Items":[{"ID":0,"unlocked":true,"fragmentCount":3,"upgrades":[1,2,3,4],"skins":[1,1,0,0]},{"ID":5,"unlocked":false}]})";
    const auto heroes = game::JsonHelper::FromJson<Hero>(characters);
    ASSERT_TRUE(heroes.has_value());
    ASSERT_EQ(heroes->size(), 2u);
    EXPECT_EQ((*heroes)[0].upgrades, (std::vector<int>{1, 2, 3, 4}));
    // A key left out of the JSON stays without a value rather than becoming an empty list, so a
    // reader can tell absent from empty.
    EXPECT_FALSE((*heroes)[1].skins.has_value());
    // Writing back gives the same text, so absent fields are omitted and not written as null or as
    // defaults.
    EXPECT_EQ(game::JsonHelper::ToJson(*heroes), characters);

    EXPECT_FALSE(game::JsonHelper::FromJson<Hero>(R"({"Items":[{"unlocked":true}]})").has_value())
        << "a record without its id";
    // Text where a number belongs yields no list at all; falling back to map 0 would put the stars
    // on the wrong map.
    EXPECT_FALSE(game::JsonHelper::FromJson<Map>(R"({"Items":[{"map":"one"}]})").has_value());
    const auto maps = game::JsonHelper::FromJson<Map>(
        R"({"Items":[{"map":2,"starCount":[3,3,3,3,3,3,3,3,3,3],"progressive":[1,1,1]}]})");
    ASSERT_TRUE(maps.has_value());
    EXPECT_EQ(maps->at(0).map, 2);
}

} // namespace
} // namespace profile_test
