// Loading of the designer data files into the asset catalogue: one file per asset kind, each an object
// whose single list holds the assets in catalogue order. Field names are the assets' own; enums are
// written by member name.
#include "core/data/AssetCatalogue.h"
#include "core/data/DataFileReader.h"

#include "engine/core/Log.h"

#include <exception>
#include <filesystem>

namespace game {

namespace {

using Json = DataFileReader::Json;

// Serves both as the exact length of a hero's skin lists and as the upper bound of the skin
// numbers. The messages below spell the range out as "0 to 3", so they must change together with
// this value.
constexpr int kSkinCount = 4;        // skin numbers 0..3
// The exact length of a hero's gunSkins and weaponSprite lists; raising it means every hero in the
// data file needs more names.
constexpr int kEvolveStageCount = 5; // evolve stages 0..4
// Bounds the difficulty of a win reward, where the message names the values 0, 1 and 2 itself.
constexpr int kDifficultyCount = 3;  // Normal, Hard, Hell

// Shows the pattern of the element readers: `v` is the JSON value, `p` its path for error messages
// and `out` the record to fill. ObjectValue goes first, so that the field reads have an object to
// look into. The && chain stops at the first failure, so the error kept in the reader belongs to
// the first bad field and the later fields of `out` are not read.
bool ReadReward(DataFileReader& r, const Json& v, const std::string& p, Reward& out) {
    return r.ObjectValue(v, p) && r.Int(v, p, "amount", out.amount) && r.Enum(v, p, "type", out.type);
}

bool ReadMilestone(DataFileReader& r, const Json& v, const std::string& p, Milestone& out) {
    if (!r.ObjectValue(v, p) || !r.String(v, p, "description", out.description) || !r.Int(v, p, "goal", out.goal))
        return false;
    // The reward is an object inside the milestone. The path handed down is extended by its key,
    // so that an error inside it is reported at its nested place.
    const Json* reward = r.Find(v, p, "reward");
    return reward && ReadReward(r, *reward, DataFileReader::Field(p, "reward"), out.reward);
}

// A list of strings that must hold exactly `count` names.
bool ReadNames(DataFileReader& r, const Json& v, const std::string& p, const char* key, std::size_t count,
               std::vector<std::string>& out) {
    // The list is read first and counted afterwards, so an entry of the wrong type is not reported
    // as a wrong count.
    if (!r.StringList(v, p, key, out)) return false;
    // A name's position is its skin or stage number, so a short list is refused rather than
    // padded. Three names for the four skins fail with "expected 4 entries, found 3".
    if (out.size() != count)
        return r.Fail(DataFileReader::Field(p, key), fmt::format("expected {} entries, found {}", count, out.size()));
    return true;
}

bool ReadSkinPrice(DataFileReader& r, const Json& v, const std::string& p, SkinPrice& out) {
    if (!r.ObjectValue(v, p) || !r.Int(v, p, "skinID", out.skinID) || !r.Float(v, p, "priceAmount", out.priceAmount) ||
        !r.Enum(v, p, "Type", out.Type)) {
        return false;
    }
    // Skin numbers count from 0, so 3 is the highest that passes and 4, the count itself, is
    // refused.
    if (out.skinID < 0 || out.skinID >= kSkinCount)
        return r.Fail(DataFileReader::Field(p, "skinID"), "expected a skin number 0 to 3");
    return true;
}

bool ReadHero(DataFileReader& r, const Json& v, const std::string& p, ScriptableCharacter& out) {
    // ReadNames fills a vector of strings, so these names land in a local one and are copied to
    // out.mixFX after the checks.
    std::vector<std::string> mixFX;
    if (!r.ObjectValue(v, p) || !r.Int(v, p, "ID", out.ID) || !r.Enum(v, p, "tier", out.tier) ||
        !r.String(v, p, "characterName", out.characterName) ||
        !r.String(v, p, "characterTemplate", out.characterTemplate) ||
        !r.String(v, p, "skeletalData", out.skeletalData) ||
        !ReadNames(r, v, p, "characterSkins", kSkinCount, out.characterSkins) ||
        !ReadNames(r, v, p, "gunSkins", kEvolveStageCount, out.gunSkins) ||
        !ReadNames(r, v, p, "mixFX", kSkinCount, mixFX) ||
        !ReadNames(r, v, p, "weaponSprite", kEvolveStageCount, out.weaponSprite) ||
        !r.String(v, p, "skillSprite", out.skillSprite) || !r.Int(v, p, "baseCharacterHP", out.baseCharacterHP) ||
        !r.Int(v, p, "HPPerUpgrade", out.HPPerUpgrade) || !r.Int(v, p, "baseDmg", out.baseDmg) ||
        !r.Int(v, p, "dmgPerUpgrade", out.dmgPerUpgrade) || !r.Float(v, p, "baseSkillFactor", out.baseSkillFactor) ||
        !r.Float(v, p, "skillFactorPerUpgrade", out.skillFactorPerUpgrade) ||
        !r.List(v, p, "SkinsPrice", out.SkinsPrice,
                [&r](const Json& e, const std::string& ep, SkinPrice& s) { return ReadSkinPrice(r, e, ep, s); }) ||
        !r.Float(v, p, "coolDown", out.coolDown) || !r.String(v, p, "skillDescription", out.skillDescription)) {
        return false;
    }
    // A hero with no hit points dies at its first frame and the level never ends.
    if (out.baseCharacterHP <= 0) return r.Fail(DataFileReader::Field(p, "baseCharacterHP"), "must be above 0");
    // Zero passes, for a hero whose hit points do not grow with upgrades.
    if (out.HPPerUpgrade < 0) return r.Fail(DataFileReader::Field(p, "HPPerUpgrade"), "must not be negative");
    // The loop runs over the size of the target, while the local list holds exactly kSkinCount
    // names by now. out.mixFX must therefore not be longer than kSkinCount, or the index would run
    // past the end of the local list.
    for (std::size_t i = 0; i < out.mixFX.size(); ++i) out.mixFX[i] = mixFX[i];
    return true;
}

bool ReadQuestDetail(DataFileReader& r, const Json& v, const std::string& p, QuestDetail& out) {
    return r.ObjectValue(v, p) && r.Enum(v, p, "questType", out.questType) && r.Float(v, p, "detail", out.detail);
}

// The name is the key that GetCurrentQuestSet searches by, in the form "Level_23". A set with a
// name of another form still loads here, but that look-up does not find it.
bool ReadLevelStarQuest(DataFileReader& r, const Json& v, const std::string& p, LevelStarQuest& out) {
    return r.ObjectValue(v, p) && r.String(v, p, "name", out.name) &&
        r.List(v, p, "questDetails", out.questDetails,
               [&r](const Json& e, const std::string& ep, QuestDetail& q) { return ReadQuestDetail(r, e, ep, q); });
}

bool ReadAchievement(DataFileReader& r, const Json& v, const std::string& p, AchievementSO& out) {
    if (!r.ObjectValue(v, p) || !r.Int(v, p, "id", out.id) || !r.String(v, p, "avatar", out.avatar) ||
        !r.String(v, p, "achievementName", out.achievementName) || !r.String(v, p, "description", out.description) ||
        !r.Enum(v, p, "goalType", out.goalType) ||
        !r.List(v, p, "milestones", out.milestones,
                [&r](const Json& e, const std::string& ep, Milestone& m) { return ReadMilestone(r, e, ep, m); })) {
        return false;
    }
    // The quest screen and the claim check always read a milestone, the last one once all are claimed.
    if (out.milestones.empty()) return r.Fail(DataFileReader::Field(p, "milestones"), "must not be empty");
    return true;
}

bool ReadDailyQuest(DataFileReader& r, const Json& v, const std::string& p, DailyQuestSO& out) {
    if (!r.ObjectValue(v, p) || !r.Int(v, p, "id", out.id) || !r.String(v, p, "avatar", out.avatar) ||
        !r.String(v, p, "questName", out.questName) || !r.String(v, p, "description", out.description) ||
        !r.Int(v, p, "point", out.point) || !r.Enum(v, p, "goalType", out.goalType)) {
        return false;
    }
    // A daily quest has a single milestone where an achievement has a list, so the object is
    // fetched by its key and given to the same ReadMilestone.
    const Json* milestone = r.Find(v, p, "milestone");
    return milestone && ReadMilestone(r, *milestone, DataFileReader::Field(p, "milestone"), out.milestone);
}

// Here `milestone` is a plain number, the one GetMilestoneDailyPointByMilestone compares with, and
// not an object with a goal and a reward as in a daily quest.
bool ReadMilestoneDailyPoint(DataFileReader& r, const Json& v, const std::string& p, MilestoneDailyPointSO& out) {
    if (!r.ObjectValue(v, p) || !r.Int(v, p, "id", out.id) || !r.Int(v, p, "milestone", out.milestone)) return false;
    const Json* reward = r.Find(v, p, "reward");
    return reward && ReadReward(r, *reward, DataFileReader::Field(p, "reward"), out.reward);
}

bool ReadTierPercent(DataFileReader& r, const Json& v, const std::string& p, TierPercent& out) {
    if (!r.ObjectValue(v, p) || !r.Enum(v, p, "tier", out.tier) || !r.Int(v, p, "percentNum", out.percentNum) ||
        !r.Int(v, p, "amount", out.amount) || !r.Int(v, p, "randomAmount", out.randomAmount)) {
        return false;
    }
    // Zero is allowed and marks a tier that cannot be drawn; CheckChests then does not ask for a
    // hero of that tier.
    if (out.percentNum < 0) return r.Fail(DataFileReader::Field(p, "percentNum"), "must not be negative");
    // Together with the range check that follows, this keeps both ends at 0 or above. An amount of
    // 5 with a randomAmount of 5 passes, while 5 with 3 is refused.
    if (out.amount < 0) return r.Fail(DataFileReader::Field(p, "amount"), "must not be negative");
    // A repeated hero draws from amount to randomAmount; a reversed range cannot be drawn from.
    if (out.randomAmount < out.amount)
        return r.Fail(DataFileReader::Field(p, "randomAmount"), "must not be below amount");
    return true;
}

// Whether the tiers named here have heroes cannot be told from this file alone, so CheckChests
// settles it once all lists are loaded.
bool ReadChest(DataFileReader& r, const Json& v, const std::string& p, ChestInfoSO& out) {
    return r.ObjectValue(v, p) && r.Enum(v, p, "chestType", out.chestType) &&
        r.String(v, p, "chestName", out.chestName) && r.String(v, p, "sprite", out.sprite) &&
        r.List(v, p, "tierPercents", out.tierPercents,
               [&r](const Json& e, const std::string& ep, TierPercent& t) { return ReadTierPercent(r, e, ep, t); });
}

// chestType is read for every item, so one without a chest has to say None. CheckShopItems later
// looks up the other values in the chest list.
bool ReadShopItem(DataFileReader& r, const Json& v, const std::string& p, ShopItemSO& out) {
    return r.ObjectValue(v, p) && r.Int(v, p, "id", out.id) && r.String(v, p, "packID", out.packID) &&
        r.String(v, p, "itemName", out.itemName) && r.String(v, p, "sprite", out.sprite) &&
        r.Enum(v, p, "typeItem", out.typeItem) && r.Int(v, p, "amount", out.amount) &&
        r.Enum(v, p, "currency", out.currency) && r.Float(v, p, "price", out.price) &&
        r.Enum(v, p, "configID", out.configID) && r.Enum(v, p, "chestType", out.chestType) &&
        r.Bool(v, p, "disable", out.disable);
}

bool ReadSpecialItem(DataFileReader& r, const Json& v, const std::string& p, SpecialItem& out) {
    return r.ObjectValue(v, p) && r.Enum(v, p, "type", out.type) && r.Int(v, p, "amount", out.amount);
}

bool ReadRewardSprite(DataFileReader& r, const Json& v, const std::string& p, RewardSprite& out) {
    return r.ObjectValue(v, p) && r.String(v, p, "sprite", out.sprite) && r.Int(v, p, "amount", out.amount);
}

// The id is only read as a number here; CheckSpecialOffers confirms later that a hero has it.
bool ReadFragmentCharacter(DataFileReader& r, const Json& v, const std::string& p, ChestPackFragmentCharacter& out) {
    return r.ObjectValue(v, p) && r.Int(v, p, "id", out.id) && r.Int(v, p, "amount", out.amount);
}

// The optional animation: absent or null means the offer shows its picture.
bool ReadOfferAnimation(DataFileReader& r, const Json& v, const std::string& p,
                        std::optional<SkeletalAnimationReference>& out) {
    // Cleared first, so that the early return for an offer without an animation leaves no older
    // value behind.
    out.reset();
    // Uses the JSON object's own find instead of the reader's, because a missing key is a normal
    // case here, while the required fields are reported as errors when they are absent.
    const auto it = v.find("animation");
    if (it == v.end() || it->is_null()) return true;
    const std::string path = DataFileReader::Field(p, "animation");
    // Filled apart and moved into `out` only after both names were read, so the offer does not end
    // up with half an animation.
    SkeletalAnimationReference animation;
    if (!r.ObjectValue(*it, path) || !r.String(*it, path, "skeletalData", animation.skeletalData) ||
        !r.String(*it, path, "animationName", animation.animationName)) {
        return false;
    }
    out = std::move(animation);
    return true;
}

// The animation step fits into the chain because it returns true when there is none. A negative
// characterId is accepted and means an offer without a hero; the rules for characterId and skinId
// need the hero list and are applied in CheckSpecialOffers.
bool ReadSpecialOffer(DataFileReader& r, const Json& v, const std::string& p, SpecialOfferSO& out) {
    return r.ObjectValue(v, p) && r.Int(v, p, "id", out.id) && r.String(v, p, "packID", out.packID) &&
        r.String(v, p, "itemName", out.itemName) && r.String(v, p, "sprite", out.sprite) &&
        r.String(v, p, "bg", out.bg) && r.Float(v, p, "price", out.price) &&
        r.List(v, p, "items", out.items,
               [&r](const Json& e, const std::string& ep, SpecialItem& i) { return ReadSpecialItem(r, e, ep, i); }) &&
        r.Bool(v, p, "disable", out.disable) && ReadOfferAnimation(r, v, p, out.animation) &&
        r.List(v, p, "rewardsSprite", out.rewardsSprite,
               [&r](const Json& e, const std::string& ep, RewardSprite& s) { return ReadRewardSprite(r, e, ep, s); }) &&
        r.List(v, p, "FragmentsCharacter", out.FragmentsCharacter,
               [&r](const Json& e, const std::string& ep, ChestPackFragmentCharacter& f) {
                   return ReadFragmentCharacter(r, e, ep, f);
               }) &&
        r.Int(v, p, "characterId", out.characterId) && r.Int(v, p, "skinId", out.skinId) &&
        r.Enum(v, p, "specialType", out.specialType) && r.Int(v, p, "hoursExpiry", out.hoursExpiry);
}

bool ReadMilestoneMap(DataFileReader& r, const Json& v, const std::string& p, MilestoneMap& out) {
    return r.ObjectValue(v, p) && r.Int(v, p, "milestone", out.milestone) &&
        r.List(v, p, "rewards", out.rewards,
               [&r](const Json& e, const std::string& ep, Reward& w) { return ReadReward(r, e, ep, w); });
}

// The data nests three levels deep: a star quest holds milestones, each milestone holds rewards,
// and each level has its own reader. A false from ReadReward passes up through both lists and ends
// the load.
bool ReadStarQuest(DataFileReader& r, const Json& v, const std::string& p, StarQuestSO& out) {
    return r.ObjectValue(v, p) && r.Int(v, p, "map", out.map) && r.Int(v, p, "difficulty", out.difficulty) &&
        r.List(v, p, "milestones", out.milestones,
               [&r](const Json& e, const std::string& ep, MilestoneMap& m) { return ReadMilestoneMap(r, e, ep, m); });
}

bool ReadFreeShop(DataFileReader& r, const Json& v, const std::string& p, FreeShopSO& out) {
    return r.ObjectValue(v, p) && r.Int(v, p, "id", out.id) && r.Int(v, p, "amount", out.amount) &&
        r.Enum(v, p, "typeItem", out.typeItem) && r.String(v, p, "itemImage", out.itemImage);
}

// Map and difficulty together form the key of GetAvatarMap, which answers with the first entry
// that has both.
bool ReadAvatarMap(DataFileReader& r, const Json& v, const std::string& p, AvatarMap& out) {
    return r.ObjectValue(v, p) && r.Int(v, p, "map", out.map) && r.Int(v, p, "difficulty", out.difficulty) &&
        r.String(v, p, "name", out.name) && r.String(v, p, "sprite", out.sprite);
}

// Only the presence and type of the fields are tested here. The ranges and the hero behind fragId
// are left to CheckRewardWins, which runs when the heroes are known.
bool ReadRewardWin(DataFileReader& r, const Json& v, const std::string& p, RewardWin& out) {
    return r.ObjectValue(v, p) && r.Int(v, p, "level", out.level) && r.Int(v, p, "fragId", out.fragId) &&
        r.Int(v, p, "amount", out.amount) && r.Int(v, p, "difficulty", out.difficulty);
}

// Opens one asset file and reads its list with the element reader.
template <class T, class ReadElement>
bool LoadList(DataFileReader& r, const char* key, std::vector<T>& out, ReadElement readElement) {
    // The parsed document lives only for this call, so an element reader must copy what it keeps
    // and must not store a pointer obtained from Find.
    Json root;
    if (!r.Open(root)) return false;
    // List passes only the element, its path and the slot to fill, so the lambda adds the reader
    // that the element readers expect as their first argument.
    return r.List(root, "", key, out, [&r, &readElement](const Json& e, const std::string& ep, T& item) {
        return readElement(r, e, ep, item);
    });
}

// Used in the messages that tell where a missing hero was looked for. LoadAll spells the same name
// when it opens the file, so the two must stay equal.
constexpr const char* kHeroFile = "heroes.json";

// The rules between assets: what one asset names must exist in another.
bool CheckHeroes(DataFileReader& r, const AssetCatalogue& c) {
    for (std::size_t i = 0; i < c.charactersList.size(); ++i) {
        // Position i must hold ID i, which rules out gaps and duplicates alike: the IDs 0, 1, 3
        // fail at index 2 with "expected 2".
        if (c.charactersList[i].ID != static_cast<int>(i)) {
            return r.Fail(fmt::format("heroes[{}].ID", i),
                          fmt::format("expected {} (heroes are listed in id order from 0)", i));
        }
    }
    return true;
}

// `r` must be the reader of the file that contains the reference, not that of the hero file. The
// error is then reported against the file that needs the correction, and the hero file appears
// only in the message text.
bool CheckHeroId(DataFileReader& r, const AssetCatalogue& c, const std::string& path, int id) {
    if (c.GetCharacterByID(id)) return true;
    return r.Fail(path, fmt::format("no hero with ID {} in {}", id, kHeroFile));
}

// The path in the message is built from both indices, counted from 0: the first row of the second
// chest is reported as chests[1].tierPercents[0].tier. The first bad row ends the check.
bool CheckChests(DataFileReader& r, const AssetCatalogue& c) {
    for (std::size_t i = 0; i < c.chestInfoList.size(); ++i) {
        const ChestInfoSO& chest = c.chestInfoList[i];
        for (std::size_t j = 0; j < chest.tierPercents.size(); ++j) {
            const TierPercent& row = chest.tierPercents[j];
            // A drawn tier picks one of its heroes; a tier that can be drawn needs one.
            if (row.percentNum > 0 && c.GetCharacterByTier(row.tier).empty()) {
                return r.Fail(fmt::format("chests[{}].tierPercents[{}].tier", i, j),
                              fmt::format("no hero of tier {} in {}", EnumName(row.tier), kHeroFile));
            }
        }
    }
    return true;
}

bool CheckShopItems(DataFileReader& r, const AssetCatalogue& c) {
    for (std::size_t i = 0; i < c.shopList.size(); ++i) {
        const ShopItemSO& item = c.shopList[i];
        // An item of type None needs no chest. For another type GetChestInfoByType must find an
        // entry, or opening the item's chest would have no content to draw from.
        if (item.chestType != ChestType::None && !c.GetChestInfoByType(item.chestType)) {
            return r.Fail(fmt::format("shopItems[{}].chestType", i),
                          fmt::format("no chest {} in chests.json", EnumName(item.chestType)));
        }
    }
    return true;
}

// An offer can name a hero in three places: in the type of an item, in the fragment list and in
// characterId. Each is checked under its own path, so the message points at the exact field.
bool CheckSpecialOffers(DataFileReader& r, const AssetCatalogue& c) {
    for (std::size_t i = 0; i < c.specialOfferList.size(); ++i) {
        const SpecialOfferSO& offer = c.specialOfferList[i];
        const std::string path = fmt::format("specialOffers[{}]", i);
        for (std::size_t j = 0; j < offer.items.size(); ++j) {
            int hero = 0;
            int skin = 0;
            // Both helpers return whether the item type concerns a hero and hand back which one.
            // The skin helper is asked only when the fragment helper says no, and when both say no
            // the hero check is skipped, so types without a hero pass. `skin` is there for the
            // call and is not used afterwards.
            if ((SpecialItemFragmentHero(offer.items[j].type, hero) ||
                 SpecialItemSkin(offer.items[j].type, hero, skin)) &&
                !CheckHeroId(r, c, fmt::format("{}.items[{}].type", path, j), hero)) {
                return false;
            }
        }
        for (std::size_t j = 0; j < offer.FragmentsCharacter.size(); ++j) {
            if (!CheckHeroId(r, c, fmt::format("{}.FragmentsCharacter[{}].id", path, j),
                             offer.FragmentsCharacter[j].id))
                return false;
        }
        // A negative characterId means no hero, and skinId is then not looked at. With a hero, the
        // skin must be one of the kSkinCount numbers.
        if (offer.characterId >= 0) {
            if (!CheckHeroId(r, c, path + ".characterId", offer.characterId)) return false;
            if (offer.skinId < 0 || offer.skinId >= kSkinCount)
                return r.Fail(path + ".skinId", "expected a skin number 0 to 3");
        }
    }
    return true;
}

// The rewards come as a parameter of their own because rewardWinSo is private in the catalogue.
// LoadAll is a member and can pass the list, while this free function could not reach it.
bool CheckRewardWins(DataFileReader& r, const AssetCatalogue& c, const std::vector<RewardWin>& rewards) {
    for (std::size_t i = 0; i < rewards.size(); ++i) {
        const RewardWin& reward = rewards[i];
        const std::string path = fmt::format("rewardWins[{}]", i);
        if (reward.level < 0) return r.Fail(path + ".level", "must not be negative");
        if (reward.difficulty < 0 || reward.difficulty >= kDifficultyCount)
            return r.Fail(path + ".difficulty", "expected 0, 1 or 2");
        if (reward.amount < 0) return r.Fail(path + ".amount", "must not be negative");
        // A negative fragId names no hero and skips the look-up; 0 is a real hero ID and is
        // checked.
        if (reward.fragId >= 0 && !CheckHeroId(r, c, path + ".fragId", reward.fragId)) return false;
    }
    return true;
}

} // namespace

// Reads every file into a separate catalogue, runs the checks between the assets and replaces the
// current data only when all of it passed. Each file has its own DataFileReader, kept alive for
// the whole call, because the later checks report through the reader of the file at fault and the
// error text is collected from the readers at the end.
bool AssetCatalogue::LoadAll(const std::string& assetsDir, std::string& error) {
    const auto file = [&assetsDir](const char* name) { return (std::filesystem::path(assetsDir) / name).string(); };
    DataFileReader heroes(file("heroes.json"));
    DataFileReader levelQuests(file("level_star_quests.json"));
    DataFileReader achievements(file("achievements.json"));
    DataFileReader dailyQuests(file("daily_quests.json"));
    DataFileReader dailyPoints(file("milestone_daily_points.json"));
    DataFileReader chests(file("chests.json"));
    DataFileReader shopItems(file("shop_items.json"));
    DataFileReader offers(file("special_offers.json"));
    DataFileReader starQuests(file("star_quests.json"));
    DataFileReader freeShop(file("free_shop.json"));
    DataFileReader avatars(file("avatar_map.json"));
    DataFileReader rewardWins(file("reward_win.json"));

    // Everything goes into this local catalogue, so a failure at whatever step leaves the lists in
    // use, and the pointers into them, as they were.
    AssetCatalogue loaded;
    bool ok = false;
    try {
        // The order matters. All lists are loaded before the checks, which search `loaded` for
        // heroes and chests named in other files, and CheckHeroes runs before the checks that look
        // heroes up. The chain stops at the first false, so one bad file keeps the following ones
        // from being opened.
        ok = LoadList(heroes, "heroes", loaded.charactersList, ReadHero) &&
            LoadList(levelQuests, "levelStarQuests", loaded.levelStarQuests, ReadLevelStarQuest) &&
            LoadList(achievements, "achievements", loaded.achievementList, ReadAchievement) &&
            LoadList(dailyQuests, "dailyQuests", loaded.dailyQuestList, ReadDailyQuest) &&
            LoadList(dailyPoints, "milestoneDailyPoints", loaded.milestoneDailyPointList, ReadMilestoneDailyPoint) &&
            LoadList(chests, "chests", loaded.chestInfoList, ReadChest) &&
            LoadList(shopItems, "shopItems", loaded.shopList, ReadShopItem) &&
            LoadList(offers, "specialOffers", loaded.specialOfferList, ReadSpecialOffer) &&
            LoadList(starQuests, "starQuests", loaded.starQuestList, ReadStarQuest) &&
            LoadList(freeShop, "freeShop", loaded.freeShopSoList, ReadFreeShop) &&
            LoadList(avatars, "avatarsMap", loaded.avatarsMap, ReadAvatarMap) &&
            LoadList(rewardWins, "rewardWins", loaded.rewardWinSo.rewardWins, ReadRewardWin) &&
            CheckHeroes(heroes, loaded) && CheckChests(chests, loaded) && CheckShopItems(shopItems, loaded) &&
            CheckSpecialOffers(offers, loaded) && CheckRewardWins(rewardWins, loaded, loaded.rewardWinSo.rewardWins);
    } catch (const std::exception& e) {
        // An exception bypasses the readers' own errors, so the message carries the folder and the
        // exception's text instead of a file and field.
        error = fmt::format("{}: designer data could not be loaded ({})", assetsDir, e.what());
        eng::Log::Error("{}", error);
        return false;
    }
    if (!ok) {
        // The readers are listed in load order, and the first one that holds an error supplies the
        // message.
        for (const DataFileReader* reader : {&heroes, &levelQuests, &achievements, &dailyQuests, &dailyPoints, &chests,
                                             &shopItems, &offers, &starQuests, &freeShop, &avatars, &rewardWins}) {
            if (!reader->error().empty()) {
                error = reader->error();
                break;
            }
        }
        eng::Log::Error("Designer data not loaded: {}", error);
        return false;
    }
    *this = std::move(loaded);
    // Removes the text of an earlier failed attempt, so that a caller reusing the string finds it
    // empty after success.
    error.clear();
    return true;
}

} // namespace game
