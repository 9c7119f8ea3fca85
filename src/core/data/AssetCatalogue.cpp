/*
 * Answers the catalogue's look-ups by linear scan. Two helper templates do the work: one stops at
 * the first match, the other collects every match, and a look-up passes its list with a small
 * predicate that compares one or two fields. The results point into the lists themselves, so no
 * asset is copied and a reload ends their validity. The win reward differs: its own table object
 * does the search.
 */
#include "core/data/AssetCatalogue.h"

#include <fmt/format.h>

namespace game {

namespace {

template <class T, class Match> const T* FirstOf(const std::vector<T>& list, Match match) {
    for (const T& item : list) {
        // `item` is a reference, so this is the address of the element in the list. A loop by
        // value would return a pointer to a dead local.
        if (match(item)) return &item;
    }
    return nullptr;
}

template <class T, class Match> std::vector<const T*> AllOf(const std::vector<T>& list, Match match) {
    std::vector<const T*> found;
    for (const T& item : list) {
        if (match(item)) found.push_back(&item);
    }
    return found;
}

} // namespace

const ScriptableCharacter* AssetCatalogue::GetCharacterByID(int id) const {
    return FirstOf(charactersList, [id](const ScriptableCharacter& c) { return c.ID == id; });
}

// Without a match the result is an empty vector; the chest check of the loader relies on that to
// find tiers that have no hero.
std::vector<const ScriptableCharacter*> AssetCatalogue::GetCharacterByTier(Tier tier) const {
    return AllOf(charactersList, [tier](const ScriptableCharacter& c) { return c.tier == tier; });
}

const LevelStarQuest* AssetCatalogue::GetCurrentQuestSet(int currentLevel, int currentMap) const {
    // Level 3 of map 2 gives 3 + 2 * 10 = 23, so the set "Level_23" is sought. Level and map merge
    // into one number: level 13 of map 1 would give 23 as well.
    const std::string name = fmt::format("Level_{}", currentLevel + currentMap * 10);
    return FirstOf(levelStarQuests, [&name](const LevelStarQuest& q) { return q.name == name; });
}

const AchievementSO* AssetCatalogue::GetAchievementByType(GoalType type) const {
    return FirstOf(achievementList, [type](const AchievementSO& a) { return a.goalType == type; });
}

const DailyQuestSO* AssetCatalogue::GetDailyQuestByType(GameConst::DailyQuestType type) const {
    return FirstOf(dailyQuestList, [type](const DailyQuestSO& q) { return q.goalType == type; });
}

const MilestoneDailyPointSO* AssetCatalogue::GetMilestoneDailyPointByMilestone(int milestone) const {
    return FirstOf(milestoneDailyPointList,
                   [milestone](const MilestoneDailyPointSO& m) { return m.milestone == milestone; });
}

const FreeShopSO* AssetCatalogue::GetFreeShopItemById(int id) const {
    return FirstOf(freeShopSoList, [id](const FreeShopSO& f) { return f.id == id; });
}

const ShopItemSO* AssetCatalogue::GetShopItemSOById(int id) const {
    return FirstOf(shopList, [id](const ShopItemSO& s) { return s.id == id; });
}

const ShopItemSO* AssetCatalogue::GetShopItemSOByChestType(ChestType type) const {
    // ChestType::None is compared like the other values, so asking for it returns the first item
    // without a chest type.
    return FirstOf(shopList, [type](const ShopItemSO& s) { return s.chestType == type; });
}

const ChestInfoSO* AssetCatalogue::GetChestInfoByType(ChestType type) const {
    return FirstOf(chestInfoList, [type](const ChestInfoSO& c) { return c.chestType == type; });
}

const SpecialOfferSO* AssetCatalogue::GetSpecialOfferById(int id) const {
    return FirstOf(specialOfferList, [id](const SpecialOfferSO& o) { return o.id == id; });
}

const SpecialOfferSO* AssetCatalogue::GetSpecialOfferByPackId(const std::string& packId) const {
    return FirstOf(specialOfferList, [&packId](const SpecialOfferSO& o) { return o.packID == packId; });
}

std::vector<const SpecialOfferSO*> AssetCatalogue::GetSpecialOffersByType(SpecialType type) const {
    return AllOf(specialOfferList, [type](const SpecialOfferSO& o) { return o.specialType == type; });
}

const StarQuestSO* AssetCatalogue::GetStarQuestSO(int map, int difficulty) const {
    // Both fields must agree, since the entries of one map differ only by difficulty.
    return FirstOf(starQuestList,
                   [map, difficulty](const StarQuestSO& s) { return s.map == map && s.difficulty == difficulty; });
}

const AvatarMap* AssetCatalogue::GetAvatarMap(int map, int difficulty) const {
    return FirstOf(avatarsMap,
                   [map, difficulty](const AvatarMap& a) { return a.map == map && a.difficulty == difficulty; });
}

const RewardWin* AssetCatalogue::GetRewardWin(int level, int difficulty) const {
    return rewardWinSo.GetRewardWin(level, difficulty);
}

} // namespace game
