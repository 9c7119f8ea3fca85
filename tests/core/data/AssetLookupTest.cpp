// Look-ups of the asset catalogue and of the assets themselves: first match, none, all matches.
#include "core/data/AssetCatalogue.h"
#include "core/data/ChestPercentSO.h"

#include <gtest/gtest.h>

#include <functional>
#include <random>

namespace game {
namespace {

// Sets just the three fields the look-ups below compare; the rest keep their defaults.
ScriptableCharacter Hero(int id, Tier tier, std::string name) {
    ScriptableCharacter hero;
    hero.ID = id;
    hero.tier = tier;
    hero.characterName = std::move(name);
    return hero;
}

// Two entries per key, so that each look-up must pick the earlier one.
AssetCatalogue MakeCatalogue() {
    AssetCatalogue c;
    // Heroes 0 and 2 of the list share an ID and tier C, while indexes 1 and 3 are tier S. The
    // tiers alternate so that a tier look-up has to skip entries and still keep list order.
    c.charactersList = {Hero(0, Tier::C, "first 0"), Hero(1, Tier::S, "first 1"), Hero(0, Tier::C, "second 0"),
                        Hero(2, Tier::S, "first 2")};
    // The number in the name is map * 10 + level, so map 1 level 4 asks for Level_14 and map 0
    // level 3 for Level_3.
    c.levelStarQuests = {{"Level_3", {}}, {"Level_14", {}}, {"Level_14", {}}};
    c.freeShopSoList = {{1, 10, ItemTypeShop::Gem, "a"}, {1, 20, ItemTypeShop::Gold, "b"}};
    c.achievementList.resize(2);
    c.achievementList[0].goalType = GoalType::KillEnemy;
    c.achievementList[1].goalType = GoalType::KillEnemy;
    c.dailyQuestList.resize(2);
    c.dailyQuestList[0].goalType = GameConst::DailyQuestType::Revive;
    c.dailyQuestList[1].goalType = GameConst::DailyQuestType::Revive;
    c.milestoneDailyPointList = {{1, 40, {}}, {2, 40, {}}};
    c.shopList.resize(2);
    c.shopList[0].id = 7;
    c.shopList[0].chestType = ChestType::SilverChest;
    c.shopList[1].id = 7;
    c.shopList[1].chestType = ChestType::SilverChest;
    c.chestInfoList.resize(2);
    c.chestInfoList[0].chestType = ChestType::GoldenChest;
    c.chestInfoList[1].chestType = ChestType::GoldenChest;
    c.specialOfferList.resize(4);
    // Gives the ids 5, 5, 6, 6, so the first match for id 6 is at index 2 and not at the front of
    // the list.
    for (int i = 0; i < 4; ++i) c.specialOfferList[static_cast<size_t>(i)].id = i < 2 ? 5 : 6;
    c.specialOfferList[0].packID = "pack.a";
    c.specialOfferList[1].packID = "pack.a";
    // Offers 1 and 3 are the character offers. They are not neighbours, so a look-up by type must
    // pass over index 2 and go on searching.
    c.specialOfferList[1].specialType = SpecialType::Character;
    c.specialOfferList[3].specialType = SpecialType::Character;
    // The first entry has the right map but the wrong difficulty. A look-up of map 1, difficulty 2
    // that compared the map alone would return index 0 instead of 1.
    c.starQuestList = {{1, 0, {}}, {1, 2, {}}, {1, 2, {}}};
    // Here the entry of the other difficulty sits between the two matches, so map 2, difficulty 1
    // has to give index 0.
    c.avatarsMap = {{2, 1, "first", ""}, {2, 0, "other difficulty", ""}, {2, 1, "second", ""}};
    return c;
}

// One look-up and the entry it should find. Both sides return const void* so that look-ups of
// different asset types fit in one table, and comparing addresses tells apart two entries that
// hold equal keys.
struct LookupCase {
    const char* name;
    std::function<const void*(const AssetCatalogue&)> find;
    std::function<const void*(const AssetCatalogue&)> expected; // nullptr: nothing found
};

TEST(AssetCatalogueTest, SingleLookupsReturnTheFirstMatchOrNothing) {
    // Both functions of a case receive this same object. Its lists must not change while the cases
    // run, or the compared addresses would no longer mean the same entries.
    const AssetCatalogue c = MakeCatalogue();
    // Written with an explicit return type because a bare nullptr would make the lambda return
    // std::nullptr_t.
    const auto none = [](const AssetCatalogue&) -> const void* { return nullptr; };
    const std::vector<LookupCase> cases = {
        {"hero by id", [](const AssetCatalogue& a) { return a.GetCharacterByID(0); },
         [](const AssetCatalogue& a) { return &a.charactersList[0]; }},
        {"hero by unknown id", [](const AssetCatalogue& a) { return a.GetCharacterByID(9); }, none},
        {"quest set of map 1 level 4", [](const AssetCatalogue& a) { return a.GetCurrentQuestSet(4, 1); },
         [](const AssetCatalogue& a) { return &a.levelStarQuests[1]; }},
        {"quest set of map 0 level 3", [](const AssetCatalogue& a) { return a.GetCurrentQuestSet(3, 0); },
         [](const AssetCatalogue& a) { return &a.levelStarQuests[0]; }},
        {"quest set without asset", [](const AssetCatalogue& a) { return a.GetCurrentQuestSet(5, 1); }, none},
        {"achievement by goal", [](const AssetCatalogue& a) { return a.GetAchievementByType(GoalType::KillEnemy); },
         [](const AssetCatalogue& a) { return &a.achievementList[0]; }},
        {"achievement of another goal",
         [](const AssetCatalogue& a) { return a.GetAchievementByType(GoalType::KillBoss); }, none},
        {"daily quest by type",
         [](const AssetCatalogue& a) { return a.GetDailyQuestByType(GameConst::DailyQuestType::Revive); },
         [](const AssetCatalogue& a) { return &a.dailyQuestList[0]; }},
        {"daily quest of another type",
         [](const AssetCatalogue& a) { return a.GetDailyQuestByType(GameConst::DailyQuestType::Login); }, none},
        {"point chest", [](const AssetCatalogue& a) { return a.GetMilestoneDailyPointByMilestone(40); },
         [](const AssetCatalogue& a) { return &a.milestoneDailyPointList[0]; }},
        {"point chest not listed", [](const AssetCatalogue& a) { return a.GetMilestoneDailyPointByMilestone(20); },
         none},
        {"free shop slot", [](const AssetCatalogue& a) { return a.GetFreeShopItemById(1); },
         [](const AssetCatalogue& a) { return &a.freeShopSoList[0]; }},
        {"free shop slot not listed", [](const AssetCatalogue& a) { return a.GetFreeShopItemById(2); }, none},
        {"shop item by id", [](const AssetCatalogue& a) { return a.GetShopItemSOById(7); },
         [](const AssetCatalogue& a) { return &a.shopList[0]; }},
        {"shop item by chest",
         [](const AssetCatalogue& a) { return a.GetShopItemSOByChestType(ChestType::SilverChest); },
         [](const AssetCatalogue& a) { return &a.shopList[0]; }},
        {"shop item of another chest",
         [](const AssetCatalogue& a) { return a.GetShopItemSOByChestType(ChestType::LuckyChest); }, none},
        {"chest record", [](const AssetCatalogue& a) { return a.GetChestInfoByType(ChestType::GoldenChest); },
         [](const AssetCatalogue& a) { return &a.chestInfoList[0]; }},
        {"chest record of another chest",
         [](const AssetCatalogue& a) { return a.GetChestInfoByType(ChestType::BronzeChest); }, none},
        {"offer by id", [](const AssetCatalogue& a) { return a.GetSpecialOfferById(6); },
         [](const AssetCatalogue& a) { return &a.specialOfferList[2]; }},
        {"offer by unknown id", [](const AssetCatalogue& a) { return a.GetSpecialOfferById(1); }, none},
        {"offer by pack id", [](const AssetCatalogue& a) { return a.GetSpecialOfferByPackId("pack.a"); },
         [](const AssetCatalogue& a) { return &a.specialOfferList[0]; }},
        {"offer by pack id in other letter case",
         [](const AssetCatalogue& a) { return a.GetSpecialOfferByPackId("Pack.A"); }, none},
        {"star quests need map and difficulty", [](const AssetCatalogue& a) { return a.GetStarQuestSO(1, 2); },
         [](const AssetCatalogue& a) { return &a.starQuestList[1]; }},
        {"star quests of another map", [](const AssetCatalogue& a) { return a.GetStarQuestSO(2, 0); }, none},
        {"avatar needs map and difficulty", [](const AssetCatalogue& a) { return a.GetAvatarMap(2, 1); },
         [](const AssetCatalogue& a) { return &a.avatarsMap[0]; }},
        {"avatar of another difficulty", [](const AssetCatalogue& a) { return a.GetAvatarMap(2, 2); }, none},
        {"reward of an empty table", [](const AssetCatalogue& a) { return a.GetRewardWin(0, 0); }, none},
    };
    // EXPECT rather than ASSERT lets the remaining cases run after a failure, and the name tells
    // which row went wrong.
    for (const LookupCase& lookup : cases) { EXPECT_EQ(lookup.find(c), lookup.expected(c)) << lookup.name; }
}

TEST(AssetCatalogueTest, TierAndTypeLookupsReturnEveryMatchInListOrder) {
    const AssetCatalogue c = MakeCatalogue();
    // Compares addresses in order, so a result with copies, a missing entry or a different order
    // fails.
    EXPECT_EQ(c.GetCharacterByTier(Tier::S),
              (std::vector<const ScriptableCharacter*>{&c.charactersList[1], &c.charactersList[3]}));
    EXPECT_EQ(c.GetCharacterByTier(Tier::C),
              (std::vector<const ScriptableCharacter*>{&c.charactersList[0], &c.charactersList[2]}));
    // No match gives an empty vector, so callers may loop over the result without a check.
    EXPECT_TRUE(c.GetCharacterByTier(Tier::B).empty());
    EXPECT_EQ(c.GetSpecialOffersByType(SpecialType::Character),
              (std::vector<const SpecialOfferSO*>{&c.specialOfferList[1], &c.specialOfferList[3]}));
    EXPECT_TRUE(c.GetSpecialOffersByType(SpecialType::BoxDeal).empty());
}

TEST(AssetLookupTest, MilestoneIndexPastTheEndGivesTheLastMilestone) {
    AchievementSO achievement;
    achievement.milestones = {{"one", 1, {}}, {"two", 5, {}}, {"three", 9, {}}};
    // Indexes 0 to 2 are in range and give their own goals 1, 5 and 9. Indexes 3 and 10 lie past
    // the three entries and both fall back to the last goal, 9.
    const std::vector<std::pair<int, int>> cases = {{0, 1}, {1, 5}, {2, 9}, {3, 9}, {10, 9}}; // index, goal
    for (const auto& [index, goal] : cases) {
        EXPECT_EQ(achievement.GetMilestoneByIndex(index).goal, goal) << "index " << index;
    }
    EXPECT_EQ(achievement.GetMilestoneSize(), 3);
    EXPECT_EQ(achievement.GetLastMilestone().description, "three");

    // Invalid data answers a blank milestone rather than reading past an empty list.
    AchievementSO empty;
    EXPECT_EQ(empty.GetMilestoneByIndex(0).goal, 0);
    EXPECT_EQ(empty.GetLastMilestone().goal, 0);
}

TEST(AssetLookupTest, SkinPriceIsTheFirstEntryOrZeroGems) {
    ScriptableCharacter hero;
    // Skin 2 is listed twice with different prices and currencies. The answer has to be 150 gold
    // from the first row, not 999 gems from the last.
    hero.SkinsPrice = {{2, 150.0f, Currency::Gold}, {1, 80.0f, Currency::Money}, {2, 999.0f, Currency::Gem}};
    const SkinPrice two = hero.GetSkinPrice(2);
    EXPECT_EQ(two.priceAmount, 150.0f);
    EXPECT_EQ(two.Type, Currency::Gold);
    // Skin 3 has no row, so the result is a blank price whose skinID is 0. A caller can tell this
    // from a real price by comparing skinID with the skin it asked for.
    const SkinPrice none = hero.GetSkinPrice(3);
    EXPECT_EQ(none.skinID, 0);
    EXPECT_EQ(none.priceAmount, 0.0f);
    EXPECT_EQ(none.Type, Currency::Gem);
}

TEST(AssetLookupTest, RewardWinIsTheEarliestRowOfThatLevelAndDifficulty) {
    RewardWinSO table;
    // RecruitData appends a row and does not replace an earlier one with the same key, which the
    // size check below confirms. The first two rows share level 4 and difficulty 1, so fragment 2
    // with amount 5 must win over fragment 3 with amount 7.
    table.RecruitData({4, 2, 5, 1}); // level, fragId, amount, difficulty
    table.RecruitData({4, 3, 7, 1});
    table.RecruitData({4, 6, 9, 0});
    ASSERT_EQ(table.rewardWins.size(), 3u);
    const RewardWin* hard = table.GetRewardWin(4, 1);
    ASSERT_NE(hard, nullptr);
    EXPECT_EQ(hard->fragId, 2);
    EXPECT_EQ(hard->amount, 5);
    const RewardWin* normal = table.GetRewardWin(4, 0);
    ASSERT_NE(normal, nullptr);
    EXPECT_EQ(normal->fragId, 6);
    // Level and difficulty must both match: level 4 exists but not with difficulty 2, and
    // difficulty 1 exists but not for level 5.
    EXPECT_EQ(table.GetRewardWin(4, 2), nullptr);
    EXPECT_EQ(table.GetRewardWin(5, 1), nullptr);
}

TEST(AssetLookupTest, StarQuestRewardsOfTheFirstMatchingMilestone) {
    StarQuestSO set;
    // The mark 15 appears twice, first with two rewards and then with none. A result of size 2
    // therefore proves that the first one was taken.
    set.milestones = {
        {6, {{100, ItemTypeShop::Gold}}}, {15, {{5, ItemTypeShop::Gem}, {1, ItemTypeShop::SilverKey}}}, {15, {}}};
    const std::vector<Reward>* fifteen = set.GetReward(15);
    ASSERT_NE(fifteen, nullptr);
    EXPECT_EQ(fifteen->size(), 2u);
    // An unlisted mark gives null, which differs from a listed mark whose reward list is empty.
    EXPECT_EQ(set.GetReward(30), nullptr);
}

TEST(AssetLookupTest, QuestDetailLabels) {
    struct Case {
        QuestType type;
        float detail;
        const char* label;
    };
    // The detail appears only in labels that have a place for it: 12 is dropped from the
    // ClearLevel text. A whole float prints without decimals, as in 30, while 2.5 keeps its
    // fraction. The last row passes a value outside the enum.
    const std::vector<Case> cases = {
        {QuestType::ClearLevel, 12, "Clear level"},
        {QuestType::KillZombies, 30, "Kill 30 zombies"},
        {QuestType::ClearWithHP, 2.5f, "Clear level with more than 2.5% HP"},
        {QuestType::KillBoss, 7, "Kill the big boss"},
        {QuestType::KillWithGrenade, 3, "Kill 3 zombies with grenade"},
        {QuestType::FoundItem, 1, "Find treasure chest"},
        {QuestType::ClearInTime, 90, "Clear level in 90 seconds"},
        {static_cast<QuestType>(9), 1, ""},
    };
    for (const Case& c : cases) { EXPECT_EQ((QuestDetail{c.type, c.detail}.questDetail()), c.label); }
}

TEST(AssetLookupTest, ChestPercentPickFollowsTheWeightsOfThatChest) {
    ChestPercentSO asset;
    // Chest 1 owns the first and third rows with weights 10 and 90, so the first should be drawn
    // 10 times in 100. The weight of 1000 belongs to chest 2 and would swamp the result if rows
    // were not filtered by chest before the weights are added up.
    asset.chestsPercentInfo = {
        {1, ChestType::None, {0}, 10, 1}, {2, ChestType::None, {1}, 1000, 1}, {1, ChestType::None, {2}, 90, 1}};
    // The fixed seed makes the engine produce the same sequence on each run, so the counts below
    // do not vary between runs.
    std::mt19937 random(7);
    int first = 0;
    constexpr int kDraws = 10000;
    for (int i = 0; i < kDraws; ++i) {
        const auto pick = asset.GetFragmentsByChestId(1, random);
        // Must hold before pick is dereferenced in the next checks.
        ASSERT_TRUE(pick.has_value());
        ASSERT_NE(pick->fragmentsId, std::vector<int>{1}); // other chest ids never drawn
        if (pick->fragmentsId == std::vector<int>{0}) ++first;
    }
    // Expects 10000 / 10 = 1000 hits and accepts 800 to 1200. The standard deviation of such a
    // count is 30, so the margin is wide enough for other random sequences as well.
    EXPECT_NEAR(first, kDraws / 10, kDraws / 50);
    // A chest id with no rows gives no value, so callers have to test the result before using it.
    EXPECT_FALSE(asset.GetFragmentsByChestId(3, random).has_value());

    ChestPercentSO zeroWeights;
    // The chest has a row, but its weight is 0, so there is nothing to draw from and the result
    // holds no value.
    zeroWeights.chestsPercentInfo = {{1, ChestType::None, {}, 0, 0}};
    EXPECT_EQ(zeroWeights.GetFragmentsByChestId(1, random).has_value(), false);
}

TEST(AssetLookupTest, EnumNamesAreExactMemberNames) {
    GoalType goal{};
    EXPECT_TRUE(EnumFromName("SpendGold", goal));
    EXPECT_EQ(goal, GoalType::SpendGold);
    // Letter case counts, so names in the data files must be spelled exactly like the enum
    // members.
    EXPECT_FALSE(EnumFromName("spendgold", goal));
    EXPECT_EQ(EnumName(GameConst::DailyQuestType::CompletedQuest), "CompletedQuest");
    EXPECT_EQ(EnumName(SpecialItemType::UnlockFullSkin), "UnlockFullSkin");
    // A number outside the enum must be handled too, since a cast can produce one.
    EXPECT_EQ(EnumName(static_cast<Tier>(7)), "");
}

} // namespace
} // namespace game
