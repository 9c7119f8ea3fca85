// The game's designer data loads, keeps the rules the screens and levels rely on, and broken data
// files are refused with an error naming the file and the field.
#include "core/data/AssetCatalogue.h"

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <set>
#include <sstream>
#include <string>

namespace game {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;
using testing::HasSubstr;

// The source tree's own data. Tests that damage files work on a copy of this folder.
const fs::path kAssetsDir = fs::path(GAME_SOURCE_DIR) / "data" / "assets";

// Owns a new folder for as long as the object lives, so a test body that returns early through an
// ASSERT still cleans up.
class TempDir {
public:
    TempDir() {
        std::string pattern = (fs::temp_directory_path() / "data_assets_XXXXXX").string();
        // The trailing XXXXXX is replaced in place by mkdtemp, hence the writable string. It
        // creates the folder as well as naming it.
        path_ = mkdtemp(pattern.data());
    }
    ~TempDir() {
        // The overload with an error code keeps a failed removal from throwing out of a
        // destructor.
        std::error_code ignored;
        fs::remove_all(path_, ignored);
    }
    const fs::path& path() const { return path_; }

private:
    fs::path path_;
};

// Collects rule breaks as text so that one failing rule lists every offender.
struct Problems {
    std::ostringstream text;
    // fmt::format_string checks the placeholders against the argument types at compile time, so a
    // mismatched message does not build. Entries are joined with a semicolon, and a rule that adds
    // nothing leaves the text blank, which counts as a pass.
    template <class... A> void Add(fmt::format_string<A...> f, A&&... a) {
        text << fmt::format(f, std::forward<A>(a)...) << "; ";
    }
    std::string str() const { return text.str(); }
};

// Loads the game data once for the whole suite and shares it between the tests, which only read
// it. A test that changed the catalogue would affect those that run after it.
class DataAssetsTest : public testing::Test {
protected:
    static void SetUpTestSuite() {
        catalogue_ = new AssetCatalogue();
        // The outcome is stored and not asserted here, so that each test can check loaded_ first
        // and print the load error.
        loaded_ = catalogue_->LoadAll(kAssetsDir.string(), loadError_);
    }
    static void TearDownTestSuite() {
        delete catalogue_;
        catalogue_ = nullptr;
    }
    static AssetCatalogue* catalogue_;
    static bool loaded_;
    static std::string loadError_;
};
// Static members that are not inline need these definitions outside the class to link.
AssetCatalogue* DataAssetsTest::catalogue_ = nullptr;
bool DataAssetsTest::loaded_ = false;
std::string DataAssetsTest::loadError_;

bool IsOneOf(ItemTypeShop type, std::initializer_list<ItemTypeShop> types) {
    return std::find(types.begin(), types.end(), type) != types.end();
}

// One condition on the loaded data. The check adds a line for each break it finds and goes on, and
// the name appears in the failure message.
struct Rule {
    const char* name;
    std::function<void(const AssetCatalogue&, Problems&)> check;
};

const std::vector<Rule>& Rules() {
    // Built on the first call and kept for the rest of the run, so returning a reference is valid.
    static const std::vector<Rule> rules = {
        {"eight heroes with ids 0-7, named as the offers name them",
         [](const AssetCatalogue& c, Problems& p) {
             // The position in this list is the hero ID, so the order matters: Ricky must have ID
             // 0 and Electric ID 7.
             const std::vector<std::string> names{"Ricky",  "Shorty", "Snup",   "Hunt",
                                                  "Rockey", "Gunnar", "Flamer", "Electric"};
             if (c.charactersList.size() != names.size()) p.Add("{} heroes", c.charactersList.size());
             for (int id = 0; id < static_cast<int>(names.size()); ++id) {
                 const ScriptableCharacter* hero = c.GetCharacterByID(id);
                 // A missing hero and a wrongly named one are reported alike. The null test comes
                 // first, so the name is not read through a null pointer.
                 if (!hero || hero->characterName != names[static_cast<size_t>(id)]) p.Add("hero {}", id);
             }
         }},
        {"every hero has its models, stats and a skill text with the value placeholder",
         [](const AssetCatalogue& c, Problems& p) {
             for (const ScriptableCharacter& h : c.charactersList) {
                 if (h.characterTemplate.empty() || h.skeletalData.empty() || h.skillSprite.empty())
                     p.Add("hero {} models", h.ID);
                 // Base values must be above 0, but a gain of 0 per upgrade is allowed; only a
                 // loss is refused.
                 if (h.baseCharacterHP <= 0 || h.HPPerUpgrade < 0 || h.baseDmg <= 0 || h.dmgPerUpgrade < 0)
                     p.Add("hero {} stats", h.ID);
                 if (h.baseSkillFactor <= 0 || h.skillFactorPerUpgrade < 0 || h.coolDown <= 0)
                     p.Add("hero {} skill", h.ID);
                 // The placeholder includes its quotation marks: the text must contain "x" in
                 // double quotes, not merely the letter.
                 if (h.skillDescription.find("\"x\"") == std::string::npos) p.Add("hero {} description", h.ID);
             }
         }},
        {"every hero prices skins 1-3 in gems or gold (an unpriced skin would be free)",
         [](const AssetCatalogue& c, Problems& p) {
             for (const ScriptableCharacter& h : c.charactersList) {
                 for (int skin = 1; skin <= 3; ++skin) {
                     const SkinPrice price = h.GetSkinPrice(skin);
                     // GetSkinPrice answers an unlisted skin with skinID 0 and a price of 0, so
                     // comparing skinID detects a missing row.
                     if (price.skinID != skin || price.priceAmount <= 0 ||
                         (price.Type != Currency::Gem && price.Type != Currency::Gold)) {
                         p.Add("hero {} skin {}", h.ID, skin);
                     }
                 }
             }
         }},
        {"one chest record and one chest shop item per chest kind",
         [](const AssetCatalogue& c, Problems& p) {
             // ChestType::None is left out on purpose, since shop items that are not chests carry
             // it.
             for (ChestType type :
                  {ChestType::BronzeChest, ChestType::SilverChest, ChestType::GoldenChest, ChestType::LuckyChest}) {
                 const auto records = std::count_if(c.chestInfoList.begin(), c.chestInfoList.end(),
                                                    [type](const ChestInfoSO& x) { return x.chestType == type; });
                 const auto items = std::count_if(c.shopList.begin(), c.shopList.end(),
                                                  [type](const ShopItemSO& x) { return x.chestType == type; });
                 // Both counts must be exactly 1. With two entries the look-ups by chest type
                 // would return the first and hide the second.
                 if (records != 1 || items != 1) p.Add("{}: {} records, {} items", EnumName(type), records, items);
             }
         }},
        {"every chest tier that can be drawn has a hero",
         [](const AssetCatalogue& c, Problems& p) {
             for (const ChestInfoSO& chest : c.chestInfoList) {
                 int total = 0;
                 for (const TierPercent& row : chest.tierPercents) {
                     total += row.percentNum;
                     // A row with 0 percent may name a tier without heroes because it cannot be
                     // drawn.
                     if (row.percentNum > 0 && c.GetCharacterByTier(row.tier).empty())
                         p.Add("{} tier {}", chest.chestName, EnumName(row.tier));
                 }
                 // The odds need not add up to 100; they must only add up to more than 0.
                 if (total <= 0) p.Add("{} has no odds", chest.chestName);
             }
         }},
        {"ad-paid items allow the five grants a day the counters keep; other chests cost gems",
         [](const AssetCatalogue& c, Problems& p) {
             for (const ShopItemSO& item : c.shopList) {
                 // For items paid by ads the price field holds a number of grants and not a cost,
                 // so it has to be 5 exactly.
                 if (item.currency == GameConst::Currency::Ads && item.price != 5.0f) p.Add("item {} price", item.id);
                 // Chest items not paid by ads must cost a positive number of gems. Items that are
                 // no chest pass this test whatever their currency.
                 if (item.chestType != ChestType::None && item.currency != GameConst::Currency::Ads &&
                     (item.currency != GameConst::Currency::Gem || item.price <= 0)) {
                     p.Add("chest item {}", item.id);
                 }
                 if (item.amount <= 0) p.Add("item {} amount", item.id);
             }
         }},
        {"the four first-take gem packs each use their own flag",
         [](const AssetCatalogue& c, Problems& p) {
             for (auto id : {GameConst::ConfigID::GemPack1, GameConst::ConfigID::GemPack2,
                             GameConst::ConfigID::GemPack3, GameConst::ConfigID::GemPack4}) {
                 // Counts across the whole shop list, so a flag shared by two packs shows up as 2
                 // and an unused one as 0.
                 const auto n = std::count_if(c.shopList.begin(), c.shopList.end(),
                                              [id](const ShopItemSO& x) { return x.configID == id; });
                 if (n != 1) p.Add("{} used {} times", EnumName(id), n);
             }
             for (const ShopItemSO& item : c.shopList) {
                 // Gem items paid by ads are exempt: they may have no flag, while other gem items
                 // must have one.
                 const bool takenGemPack =
                     item.typeItem == GameConst::ItemType::Gem && item.currency != GameConst::Currency::Ads;
                 if (takenGemPack && item.configID == GameConst::ConfigID::None)
                     p.Add("gem pack {} has no flag", item.id);
             }
         }},
        {"50 level star sets named Level_0 .. Level_49",
         [](const AssetCatalogue& c, Problems& p) {
             // 50 is 5 maps times 10 levels. The count and the look-ups below work together: all
             // 50 names must be found, so there is no room for a duplicate or an extra set.
             if (c.levelStarQuests.size() != 50) p.Add("{} sets", c.levelStarQuests.size());
             for (int map = 0; map < 5; ++map) {
                 for (int level = 0; level < 10; ++level) {
                     if (!c.GetCurrentQuestSet(level, map)) p.Add("map {} level {}", map, level);
                 }
             }
         }},
        {"every level can give three stars: ClearLevel and two counted conditions",
         [](const AssetCatalogue& c, Problems& p) {
             for (const LevelStarQuest& set : c.levelStarQuests) {
                 // A set drops repeated types. Three details of which two are ClearWithHP leave
                 // only two types, and the size test below reports them.
                 std::set<QuestType> types;
                 for (const QuestDetail& q : set.questDetails) {
                     types.insert(q.questType);
                     // These four types compare the player's result with a number, so a detail of
                     // 0 or less would make the star meaningless. ClearLevel and KillBoss need no
                     // number.
                     const bool counted = q.questType == QuestType::KillZombies ||
                         q.questType == QuestType::KillWithGrenade || q.questType == QuestType::ClearInTime ||
                         q.questType == QuestType::ClearWithHP;
                     if (counted && q.detail <= 0) p.Add("{} {} has no number", set.name, EnumName(q.questType));
                     // The label reads "more than" the given percentage, so at 100 the condition
                     // could not be met even with full health.
                     if (q.questType == QuestType::ClearWithHP && q.detail >= 100) p.Add("{} HP above 100%", set.name);
                 }
                 // FoundItem is never counted, so a set holding it cannot reach three stars.
                 if (set.questDetails.size() != 3 || types.size() != 3 || !types.count(QuestType::ClearLevel) ||
                     types.count(QuestType::FoundItem)) {
                     p.Add("{}", set.name);
                 }
             }
         }},
        {"the boss star only on each map's last level",
         [](const AssetCatalogue& c, Problems& p) {
             for (int map = 0; map < 5; ++map) {
                 for (int level = 0; level < 10; ++level) {
                     const LevelStarQuest* set = c.GetCurrentQuestSet(level, map);
                     // A missing set is already reported by the rule on the 50 names, so it is
                     // skipped here to avoid a second report and a null access.
                     if (!set) continue;
                     const bool boss =
                         std::any_of(set->questDetails.begin(), set->questDetails.end(),
                                     [](const QuestDetail& q) { return q.questType == QuestType::KillBoss; });
                     // Levels count from 0, so 9 is the tenth and last of a map. The comparison
                     // works both ways: a boss star on level 3 fails, and so does level 9 without
                     // one.
                     if (boss != (level == 9)) p.Add("{}", set->name);
                 }
             }
         }},
        {"one achievement per goal, with rising goals and rewards the cards can grant",
         [](const AssetCatalogue& c, Problems& p) {
             // The cast from a counter relies on the enum's values running from 0 without gaps. A
             // newly added goal is covered here at once and fails until it has an achievement.
             for (std::size_t g = 0; g < EnumCount<GoalType>(); ++g) {
                 const auto goal = static_cast<GoalType>(g);
                 const auto n = std::count_if(c.achievementList.begin(), c.achievementList.end(),
                                              [goal](const AchievementSO& a) { return a.goalType == goal; });
                 if (n != 1) p.Add("{}: {}", EnumName(goal), n);
             }
             for (const AchievementSO& a : c.achievementList) {
                 // Starting from 0 forces the first goal to be at least 1. Goals must rise
                 // strictly: 5, 5 is reported at the second 5.
                 int previous = 0;
                 for (const Milestone& m : a.milestones) {
                     if (m.goal <= previous) p.Add("{} goal {}", a.achievementName, m.goal);
                     previous = m.goal;
                     // A reward of a type outside this list is reported even when its amount is
                     // valid.
                     const bool grantable = IsOneOf(m.reward.type,
                                                    {ItemTypeShop::Gem, ItemTypeShop::Gold, ItemTypeShop::SilverKey,
                                                     ItemTypeShop::GoldenKey, ItemTypeShop::LuckyKey});
                     if (!grantable || m.reward.amount <= 0) p.Add("{} reward", a.achievementName);
                 }
             }
         }},
        {"achievement goals the counters can reach",
         [](const AssetCatalogue& c, Problems& p) {
             // Taken from the loaded list, so the limits grow with the number of heroes. With 8
             // heroes, UnlockHero may ask for 8 and GotSkin for 8 * 3 = 24.
             const int heroes = static_cast<int>(c.charactersList.size());
             // The boss counter grows only when normal levels 9, 19 and 29 are unlocked.
             const std::map<GoalType, int> limits{
                 {GoalType::UnlockHero, heroes}, {GoalType::GotSkin, heroes * 3}, {GoalType::KillBoss, 3}};
             for (const auto& [goal, limit] : limits) {
                 const AchievementSO* a = c.GetAchievementByType(goal);
                 // Goals rise within an achievement, so testing the last milestone covers the
                 // earlier ones.
                 if (a && a->GetLastMilestone().goal > limit)
                     p.Add("{} goal {} above {}", EnumName(goal), a->GetLastMilestone().goal, limit);
             }
         }},
        {"one daily quest per type, each with a goal, points and gold",
         [](const AssetCatalogue& c, Problems& p) {
             for (std::size_t t = 0; t < EnumCount<GameConst::DailyQuestType>(); ++t) {
                 // Like the achievement rule, this walks the enum by number, so a new quest type
                 // without data is reported.
                 const auto type = static_cast<GameConst::DailyQuestType>(t);
                 const auto n = std::count_if(c.dailyQuestList.begin(), c.dailyQuestList.end(),
                                              [type](const DailyQuestSO& q) { return q.goalType == type; });
                 if (n != 1) p.Add("{}: {}", EnumName(type), n);
             }
             for (const DailyQuestSO& q : c.dailyQuestList) {
                 if (q.milestone.goal <= 0 || q.milestone.reward.amount <= 0 || q.point <= 0) p.Add("{}", q.questName);
             }
         }},
        {"daily points reach 60 from the quests that can be done",
         [](const AssetCatalogue& c, Problems& p) {
             // Nothing advances the WatchAds quest, so it never pays its points.
             int points = 0;
             // Counts the quests that CompletedQuest itself can count, which excludes
             // CompletedQuest.
             int doable = 0;
             for (const DailyQuestSO& q : c.dailyQuestList) {
                 if (q.goalType == GameConst::DailyQuestType::WatchAds) continue;
                 // CompletedQuest does pay points, so it is added here and left out only of the
                 // doable count below.
                 points += q.point;
                 if (q.goalType != GameConst::DailyQuestType::CompletedQuest) ++doable;
             }
             // 60 is the highest of the point chests checked by the next rule, so a lower sum
             // would leave that chest out of reach.
             if (points < 60) p.Add("{} points", points);
             const DailyQuestSO* completed = c.GetDailyQuestByType(GameConst::DailyQuestType::CompletedQuest);
             // If five other quests can be done, a goal of 5 is accepted and a goal of 6 could
             // never be met.
             if (completed && completed->milestone.goal > doable)
                 p.Add("CompletedQuest needs {} of {} quests", completed->milestone.goal, doable);
         }},
        {"point chests at 20, 40 and 60 pay gems",
         [](const AssetCatalogue& c, Problems& p) {
             for (int points : {20, 40, 60}) {
                 const MilestoneDailyPointSO* m = c.GetMilestoneDailyPointByMilestone(points);
                 // The null test stands first, so a missing chest is reported without reading its
                 // reward.
                 if (!m || m->reward.type != ItemTypeShop::Gem || m->reward.amount <= 0) p.Add("{}", points);
             }
         }},
        {"every offer id a screen names exists with its role",
         [](const AssetCatalogue& c, Problems& p) {
             for (int id : {1, 3, 4, 15, 16, 17}) {
                 if (!c.GetSpecialOfferById(id)) p.Add("offer {} missing", id);
             }
             for (int id : {15, 16, 17}) {
                 // Missing offers were reported by the loop above, so a null result is passed over
                 // here.
                 const SpecialOfferSO* o = c.GetSpecialOfferById(id);
                 if (o && o->specialType != SpecialType::BoxDeal) p.Add("offer {} is no box deal", id);
             }
             const SpecialOfferSO* energy = c.GetSpecialOfferById(4);
             if (energy && std::none_of(energy->items.begin(), energy->items.end(), [](const SpecialItem& i) {
                     return i.type == SpecialItemType::UnlimitedEnergy;
                 })) {
                 p.Add("offer 4 gives no unlimited energy");
             }
             // Two different hero offers are put on show at once.
             if (c.GetSpecialOffersByType(SpecialType::Character).size() < 2) p.Add("fewer than two hero offers");
             for (const SpecialOfferSO& o : c.specialOfferList) {
                 // Offers on a timer must last at least some time. Subscriptions and offers of
                 // type None are exempt from the check on hoursExpiry.
                 if (o.specialType != SpecialType::Subscription && o.specialType != SpecialType::None &&
                     o.hoursExpiry <= 0)
                     p.Add("offer {} expiry", o.id);
             }
         }},
        {"offers show exactly what they grant",
         [](const AssetCatalogue& c, Problems& p) {
             // Sorts what an offer grants into fragments, skins and the rest, then compares each
             // group with the fields that display it. A new kind of item falls into the last group
             // unless a helper recognises it.
             for (const SpecialOfferSO& o : c.specialOfferList) {
                 std::vector<std::pair<int, int>> fragments;
                 std::vector<int> shownAmounts;
                 // -1 marks that no skin has been seen; 0 would not do, since it is a valid hero
                 // ID.
                 int skinHero = -1;
                 int skinNumber = 0;
                 for (const SpecialItem& item : o.items) {
                     int hero = 0;
                     int skin = 0;
                     // The helpers return whether the type is of their kind and write the hero,
                     // and for skins the skin number, into the reference arguments.
                     if (SpecialItemFragmentHero(item.type, hero)) {
                         fragments.emplace_back(hero, item.amount);
                     } else if (SpecialItemSkin(item.type, hero, skin)) {
                         // There is one characterId and one skinId per offer, so a second skin
                         // could not be shown.
                         if (skinHero >= 0) p.Add("offer {} grants two skins", o.id);
                         skinHero = hero;
                         skinNumber = skin;
                     } else {
                         shownAmounts.push_back(item.amount);
                     }
                 }
                 std::vector<std::pair<int, int>> shownFragments;
                 for (const ChestPackFragmentCharacter& f : o.FragmentsCharacter)
                     shownFragments.emplace_back(f.id, f.amount);
                 std::vector<int> sprites;
                 for (const RewardSprite& s : o.rewardsSprite) sprites.push_back(s.amount);
                 // Both vectors are compared with their order, so the shown fragments must be
                 // listed in the same sequence as the granted items.
                 if (shownFragments != fragments) p.Add("offer {} fragments", o.id);
                 // Only amounts are compared. The picture at each position must show the same
                 // number as the matching item that is neither a fragment nor a skin.
                 if (sprites != shownAmounts) p.Add("offer {} pictures", o.id);
                 // Without a skin item, characterId has to be -1 as well. With one, both the hero
                 // and the skin number must agree.
                 if (o.characterId != skinHero || (skinHero >= 0 && o.skinId != skinNumber))
                     p.Add("offer {} hero model", o.id);
                 // An offer holds one to four items; fragments and skins count towards the four.
                 if (o.items.empty() || o.items.size() > 4) p.Add("offer {} has {} items", o.id, o.items.size());
             }
         }},
        {"shop, offer and free-shop ids are unique",
         [](const AssetCatalogue& c, Problems& p) {
             // Three separate sets, because an id has to be unique only within its own list: a
             // shop item and an offer may both use 4.
             std::set<int> shop, offers, free;
             for (const ShopItemSO& i : c.shopList)
                 if (!shop.insert(i.id).second) p.Add("shop item {}", i.id);
             for (const SpecialOfferSO& o : c.specialOfferList)
                 if (!offers.insert(o.id).second) p.Add("offer {}", o.id);
             for (const FreeShopSO& f : c.freeShopSoList)
                 if (!free.insert(f.id).second) p.Add("free shop {}", f.id);
         }},
        {"15 star-quest sets with rewards at 6, 15 and 30 stars",
         [](const AssetCatalogue& c, Problems& p) {
             // 15 is 5 maps times 3 difficulties, and the loops below ask for each pair.
             if (c.starQuestList.size() != 15) p.Add("{} sets", c.starQuestList.size());
             for (int map = 0; map < 5; ++map) {
                 for (int difficulty = 0; difficulty < 3; ++difficulty) {
                     const StarQuestSO* set = c.GetStarQuestSO(map, difficulty);
                     if (!set) {
                         p.Add("map {} difficulty {}", map, difficulty);
                         // The rewards cannot be read without a set, so the loop moves on to the
                         // next difficulty after the report.
                         continue;
                     }
                     for (int stars : {6, 15, 30}) {
                         const std::vector<Reward>* rewards = set->GetReward(stars);
                         if (!rewards || rewards->empty())
                             p.Add("map {} difficulty {} stars {}", map, difficulty, stars);
                         // When the mark has no rewards, the loop runs over an empty temporary, so
                         // the null pointer is not dereferenced. The range-based for keeps that
                         // temporary alive until it ends.
                         for (const Reward& r : rewards ? *rewards : std::vector<Reward>{}) {
                             // GoldenKey is missing from this list although achievements and the
                             // free shop accept it, so a golden key as a star reward is reported.
                             if (!IsOneOf(r.type,
                                          {ItemTypeShop::Gem, ItemTypeShop::Gold, ItemTypeShop::SilverKey,
                                           ItemTypeShop::LuckyKey}) ||
                                 r.amount <= 0) {
                                 p.Add("map {} difficulty {} stars {} reward", map, difficulty, stars);
                             }
                         }
                     }
                 }
             }
         }},
        {"free shop slots 1-8 in order, with goods the free shop can name",
         [](const AssetCatalogue& c, Problems& p) {
             if (c.freeShopSoList.size() != 8) p.Add("{} slots", c.freeShopSoList.size());
             for (std::size_t i = 0; i < c.freeShopSoList.size(); ++i) {
                 const FreeShopSO& f = c.freeShopSoList[i];
                 // Ids start at 1 and the index at 0, so the entry at index 0 must have id 1 and
                 // the one at index 7 id 8.
                 if (f.id != static_cast<int>(i) + 1) p.Add("slot {} has id {}", i, f.id);
                 // A null list of goods cannot occur here, so type and amount are tested together
                 // and share one message.
                 if (!IsOneOf(f.typeItem,
                              {ItemTypeShop::Gem, ItemTypeShop::Gold, ItemTypeShop::SilverKey, ItemTypeShop::GoldenKey,
                               ItemTypeShop::LuckyKey}) ||
                     f.amount <= 0) {
                     p.Add("slot {} goods", f.id);
                 }
             }
         }},
        {"a picture and title for every map and difficulty",
         [](const AssetCatalogue& c, Problems& p) {
             // One entry for each of the 5 * 3 pairs. With the count fixed at 15, the look-ups
             // below leave no room for duplicates.
             if (c.avatarsMap.size() != 15) p.Add("{} avatars", c.avatarsMap.size());
             for (int map = 0; map < 5; ++map) {
                 for (int difficulty = 0; difficulty < 3; ++difficulty) {
                     const AvatarMap* a = c.GetAvatarMap(map, difficulty);
                     if (!a || a->name.empty() || a->sprite.empty()) p.Add("map {} difficulty {}", map, difficulty);
                 }
             }
         }},
        {"a first-clear reward row for every level and difficulty",
         [](const AssetCatalogue& c, Problems& p) {
             for (int difficulty = 0; difficulty < 3; ++difficulty) {
                 // Levels are numbered through all maps, 0 to 49, and not restarted per map.
                 for (int level = 0; level < 50; ++level) {
                     const RewardWin* r = c.GetRewardWin(level, difficulty);
                     // A row must exist even where no fragments are paid. A negative fragId marks
                     // such a row, and its amount is then not checked.
                     if (!r) p.Add("level {} difficulty {}", level, difficulty);
                     else if (r->fragId >= 0 && r->amount <= 0)
                         p.Add("level {} difficulty {} pays no fragments", level, difficulty);
                 }
             }
         }},
        {"the guided unlock of hero 0 needs the first lucky chest's five fragments",
         [](const AssetCatalogue& c, Problems& p) {
             // The tutorial sends a player who cleared two levels to the shop for hero 0's missing fragments.
             int fragments = 0;
             // Rows are numbered from 0, so these are the levels the message calls 1 and 2.
             // Difficulty 0 is used for both.
             for (int level : {0, 1}) {
                 const RewardWin* r = c.GetRewardWin(level, 0);
                 if (r && r->fragId == 0) fragments += r->amount;
             }
             // Accepts 5 to 9 fragments. With 5, the five from the chest make 10, which is enough;
             // with 4 the total of 9 falls short, and with 10 the chest would not be needed.
             if (fragments >= 10 || fragments + 5 < 10)
                 p.Add("hero 0 gets {} fragments from levels 1 and 2", fragments);
         }},
    };
    return rules;
}

TEST_F(DataAssetsTest, GameDataLoads) {
    // Stops here on a failed load, so the missing data does not cause further, misleading
    // failures.
    ASSERT_TRUE(loaded_) << loadError_;
    EXPECT_EQ(loadError_, "");
    // Spot check of one known row: the first level on the lowest difficulty pays five fragments of
    // hero 0.
    const RewardWin* first = catalogue_->GetRewardWin(0, 0);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->fragId, 0);
    EXPECT_EQ(first->amount, 5);
}

TEST_F(DataAssetsTest, GameDataKeepsTheRulesTheGameReliesOn) {
    ASSERT_TRUE(loaded_) << loadError_;
    for (const Rule& rule : Rules()) {
        // A new collector for each rule keeps the breaks of one rule out of the message of the
        // next.
        Problems problems;
        rule.check(*catalogue_, problems);
        EXPECT_EQ(problems.str(), "") << rule.name;
    }
}

// ---- broken data files

void EditJson(const fs::path& file, const std::function<void(json&)>& edit) {
    // Reads a file, lets the caller change the parsed tree and writes it back to the same path.
    // Malformed input makes json::parse throw, so this suits files that are still valid; WriteText
    // serves the cases that need broken text.
    json root;
    {
        // The inner block closes the input stream before the same file is opened for writing,
        // which truncates it.
        std::ifstream in(file);
        root = json::parse(in);
    }
    edit(root);
    std::ofstream(file) << root.dump(2);
}

void WriteText(const fs::path& file, const std::string& text) { std::ofstream(file) << text; }

// One way to damage a copy of the data, together with the message it should cause. Each case makes
// a single kind of damage, so the expected error is the first one the loader can meet.
struct BrokenCase {
    const char* name;
    std::function<void(const fs::path& dir)> breakData;
    std::string expected; // the error names file and field
};

TEST(DataAssetsLoadTest, BrokenFilesAreRefusedNamingFileAndField) {
    // The first group breaks the form of a file: missing fields, wrong types, unknown names and
    // wrong list lengths. Later cases keep the form but break ranges or references between files.
    // Indexes in the messages count from 0, like those used in the edits.
    const std::vector<BrokenCase> cases = {
        {"missing field",
         [](const fs::path& d) { EditJson(d / "heroes.json", [](json& j) { j["heroes"][3].erase("baseDmg"); }); },
         "heroes.json: heroes[3].baseDmg: missing"},
        {"number of the wrong type",
         [](const fs::path& d) {
             // The message must give the whole path through both lists, down to the field inside
             // the second price of hero 3.
             EditJson(d / "heroes.json", [](json& j) { j["heroes"][3]["SkinsPrice"][1]["priceAmount"] = "cheap"; });
         },
         "heroes.json: heroes[3].SkinsPrice[1].priceAmount: expected number"},
        {"fraction where a whole number belongs",
         [](const fs::path& d) {
             // 2.5 is a valid JSON number, so it must be refused explicitly; a plain conversion to
             // int would quietly turn it into 2.
             EditJson(d / "achievements.json", [](json& j) { j["achievements"][0]["milestones"][2]["goal"] = 2.5; });
         },
         "achievements.json: achievements[0].milestones[2].goal: expected int"},
        {"unknown enum member",
         [](const fs::path& d) {
             // The message quotes the unknown name and says which enum it was looked up in.
             EditJson(d / "chests.json", [](json& j) { j["chests"][1]["tierPercents"][0]["tier"] = "Z"; });
         },
         "chests.json: chests[1].tierPercents[0].tier: unknown Tier \"Z\""},
        {"enum given as a number",
         [](const fs::path& d) { EditJson(d / "shop_items.json", [](json& j) { j["shopItems"][0]["currency"] = 3; }); },
         "shop_items.json: shopItems[0].currency: expected GameConst.Currency name"},
        {"list of the wrong length",
         [](const fs::path& d) { EditJson(d / "heroes.json", [](json& j) { j["heroes"][5]["gunSkins"].erase(0); }); },
         "heroes.json: heroes[5].gunSkins: expected 5 entries, found 4"},
        {"list that is no list", [](const fs::path& d) { WriteText(d / "free_shop.json", R"({"freeShop": {}})"); },
         "free_shop.json: freeShop: expected array"},
        {"heroes out of id order",
         [](const fs::path& d) { EditJson(d / "heroes.json", [](json& j) { j["heroes"][2]["ID"] = 5; }); },
         "heroes.json: heroes[2].ID: expected 2"},
        {"achievement without milestones",
         [](const fs::path& d) {
             // An achievement must have at least one milestone, although the look-ups themselves
             // tolerate an empty list.
             EditJson(d / "achievements.json", [](json& j) { j["achievements"][4]["milestones"] = json::array(); });
         },
         "achievements.json: achievements[4].milestones: must not be empty"},
        {"reversed fragment range",
         [](const fs::path& d) {
             // Sets the upper end of the range to 1, which is below the amount in that row.
             EditJson(d / "chests.json", [](json& j) { j["chests"][0]["tierPercents"][0]["randomAmount"] = 1; });
         },
         "chests.json: chests[0].tierPercents[0].randomAmount: must not be below amount"},
        {"reward naming an unknown hero",
         [](const fs::path& d) { EditJson(d / "reward_win.json", [](json& j) { j["rewardWins"][5]["fragId"] = 12; }); },
         "reward_win.json: rewardWins[5].fragId: no hero with ID 12"},
        {"chest tier with no hero",
         [](const fs::path& d) {
             // Leaves heroes.json valid and breaks a reference from another file: with all S
             // heroes moved to tier A, the chest row for tier S has nobody to draw. The error
             // therefore names chests.json, not the file that was edited.
             EditJson(d / "heroes.json", [](json& j) {
                 for (json& hero : j["heroes"]) {
                     if (hero["tier"] == "S") hero["tier"] = "A";
                 }
             });
         },
         "chests.json: chests[1].tierPercents[3].tier: no hero of tier S"},
        {"offer fragments of an unknown hero",
         [](const fs::path& d) {
             // Hero IDs run from 0 to 7, so 8 is the first one past the end.
             EditJson(d / "special_offers.json",
                      [](json& j) { j["specialOffers"][0]["FragmentsCharacter"][0]["id"] = 8; });
         },
         "special_offers.json: specialOffers[0].FragmentsCharacter[0].id: no hero with ID 8"},
        {"chest item of a chest with no record",
         [](const fs::path& d) { EditJson(d / "chests.json", [](json& j) { j["chests"].erase(3); }); },
         "shop_items.json: shopItems[12].chestType: no chest LuckyChest"},
        {"file that is no JSON", [](const fs::path& d) { WriteText(d / "star_quests.json", "{\"starQuests\": ["); },
         "star_quests.json: invalid JSON"},
        {"missing file", [](const fs::path& d) { fs::remove(d / "avatar_map.json"); },
         "avatar_map.json: cannot be read"},
        {"hero without hit points",
         [](const fs::path& d) { EditJson(d / "heroes.json", [](json& j) { j["heroes"][6]["baseCharacterHP"] = 0; }); },
         "heroes.json: heroes[6].baseCharacterHP: must be above 0"},
        {"hero losing hit points by upgrade",
         [](const fs::path& d) { EditJson(d / "heroes.json", [](json& j) { j["heroes"][1]["HPPerUpgrade"] = -3; }); },
         "heroes.json: heroes[1].HPPerUpgrade: must not be negative"},
    };
    for (const BrokenCase& broken : cases) {
        // Adds the case name to any failure inside this pass of the loop.
        SCOPED_TRACE(broken.name);
        TempDir dir;
        // Every case starts from a complete, valid copy, so one case's damage cannot carry over
        // and the source data stays untouched.
        fs::copy(kAssetsDir, dir.path(), fs::copy_options::recursive);
        broken.breakData(dir.path());
        AssetCatalogue catalogue;
        std::string error;
        EXPECT_FALSE(catalogue.LoadAll(dir.path().string(), error));
        // Joining the folder and the expected text gives the full message start, such as the
        // folder, a slash and "heroes.json: heroes[3].baseDmg: missing". The error must therefore
        // contain the full path of the file.
        EXPECT_THAT(error, HasSubstr((dir.path() / broken.expected).string()));
        // The heroes must stay empty even when another file is the broken one, so a load that
        // fails late may not leave part of its data behind.
        EXPECT_TRUE(catalogue.charactersList.empty());
    }
}

// Loads valid data, then a damaged copy into the same object. The second load must fail as a whole
// and leave the first result in place.
TEST(DataAssetsLoadTest, FailedLoadKeepsWhatTheCatalogueHeld) {
    AssetCatalogue catalogue;
    std::string error;
    ASSERT_TRUE(catalogue.LoadAll(kAssetsDir.string(), error)) << error;
    TempDir dir;
    fs::copy(kAssetsDir, dir.path(), fs::copy_options::recursive);
    // Difficulties are 0, 1 and 2, so 3 is the first value out of range.
    EditJson(dir.path() / "reward_win.json", [](json& j) { j["rewardWins"][0]["difficulty"] = 3; });

    // The same string is passed again, so it must now hold the message of this second load.
    EXPECT_FALSE(catalogue.LoadAll(dir.path().string(), error));
    EXPECT_THAT(error, HasSubstr("rewardWins[0].difficulty: expected 0, 1 or 2"));
    // The 8 heroes and the reward row still come from the first load. The row for level 0 and
    // difficulty 0 matters most, as it belongs to the file that was refused.
    EXPECT_EQ(catalogue.charactersList.size(), 8u);
    ASSERT_NE(catalogue.GetRewardWin(0, 0), nullptr);
}

} // namespace
} // namespace game
