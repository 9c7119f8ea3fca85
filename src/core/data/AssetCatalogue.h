#pragma once
// Every designer data asset of the game, loaded from the JSON files of the assets folder, and the
// look-ups the game finds them by. A single look-up scans its list in order and returns the first
// match, or nullptr; the returned pointers stay valid until the next LoadAll.
#include "core/data/AchievementSO.h"
#include "core/data/AvatarMap.h"
#include "core/data/ChestInfoSO.h"
#include "core/data/DailyQuestSO.h"
#include "core/data/FreeShopSO.h"
#include "core/data/GameConst.h"
#include "core/data/LevelStarQuest.h"
#include "core/data/MilestoneDailyPointSO.h"
#include "core/data/RewardWinSO.h"
#include "core/data/ScriptableCharacter.h"
#include "core/data/ShopItemSO.h"
#include "core/data/SpecialOfferSO.h"
#include "core/data/StarQuestSO.h"

#include <string>
#include <vector>

namespace game {

class AssetCatalogue {
public:
    std::vector<ScriptableCharacter> charactersList; // every hero, in roster order (ids 0..n-1)
    std::vector<LevelStarQuest> levelStarQuests;     // one per level, named "Level_{0}"
    std::vector<FreeShopSO> freeShopSoList;
    std::vector<AchievementSO> achievementList; // one per GoalType
    std::vector<ShopItemSO> shopList;
    std::vector<ChestInfoSO> chestInfoList;   // one per chest kind
    std::vector<DailyQuestSO> dailyQuestList; // one per GameConst::DailyQuestType
    std::vector<MilestoneDailyPointSO> milestoneDailyPointList;
    std::vector<SpecialOfferSO> specialOfferList;
    std::vector<StarQuestSO> starQuestList; // one per map and difficulty
    std::vector<AvatarMap> avatarsMap;      // one per map and difficulty

    // Loads every asset file of the folder. On success the catalogue holds them; on failure (a file
    // missing or unreadable, a field missing or of the wrong type, a reference to nothing) it keeps
    // what it held, `error` names the file and the field, and the error is logged.
    bool LoadAll(const std::string& assetsDir, std::string& error);

    const ScriptableCharacter* GetCharacterByID(int id) const;
    // Every hero of that tier, in list order.
    std::vector<const ScriptableCharacter*> GetCharacterByTier(Tier tier) const;
    // The star conditions of the current level: the set named "Level_{currentLevel + currentMap × 10}".
    const LevelStarQuest* GetCurrentQuestSet(int currentLevel, int currentMap) const;
    const AchievementSO* GetAchievementByType(GoalType type) const;
    const DailyQuestSO* GetDailyQuestByType(GameConst::DailyQuestType type) const;
    const MilestoneDailyPointSO* GetMilestoneDailyPointByMilestone(int milestone) const;
    const FreeShopSO* GetFreeShopItemById(int id) const;
    const ShopItemSO* GetShopItemSOById(int id) const;
    const ShopItemSO* GetShopItemSOByChestType(ChestType type) const;
    const ChestInfoSO* GetChestInfoByType(ChestType type) const;
    const SpecialOfferSO* GetSpecialOfferById(int id) const;
    const SpecialOfferSO* GetSpecialOfferByPackId(const std::string& packId) const;
    // Every offer of that type, in list order.
    std::vector<const SpecialOfferSO*> GetSpecialOffersByType(SpecialType type) const;
    const StarQuestSO* GetStarQuestSO(int map, int difficulty) const;
    const AvatarMap* GetAvatarMap(int map, int difficulty) const;
    // The first-clear reward of a global level number (map × 10 + level) in a difficulty.
    const RewardWin* GetRewardWin(int level, int difficulty) const;

private:
    RewardWinSO rewardWinSo;
};

} // namespace game
