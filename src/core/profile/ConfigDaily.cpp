// What the profile counts and clocks: the daily reset, daily counters and quests, achievements, gifts,
// the daily login reward and the lucky wheel.
#include "core/profile/Config.h"

#include <nlohmann/json.hpp>

#include "core/profile/PrefsTransaction.h"
#include "core/profile/ProfileCatalogue.h"
#include "core/profile/ProfileStore.h"
#include "core/util/Saturating.h"
#include "engine/core/Log.h"

namespace game {

namespace keys = ProfileKeys;
using namespace ProfileStore;
using DailyQuestType = GameConst::DailyQuestType;
using namespace std::chrono_literals;

namespace {

// Serves as the unit for backdating: a login or reward date that can't be read becomes one day
// ago, and a wheel that has no readable spin date gets a hundred of these.
constexpr std::chrono::hours kOneDay{24};
// Upper bound for the chest, gold and gem ad counters, whose setters clamp into 0..5.
constexpr int kMaxAdsPerDay = 5;
// The free shop index runs from 0 to 8: 0..7 still leave an item to take, and 8 means the day's
// items are used up.
constexpr int kFreeShopItems = 8;

// The key is built from the type's name while the record inside carries its number, so changing
// either one affects data that is already saved.
std::string DailyQuestKey(DailyQuestType type) { return keys::KeyOf(keys::dailyQuest.name, EnumName(type)); }

// A number cast to the enum may match no enumerator. Such a value has an empty name, which is the
// test used before a type is accepted from JSON or turned into a key.
bool ValidQuestType(DailyQuestType type) { return !EnumName(type).empty(); }

// Maps a goal to the key of its running counter. The switch has no default, so a compiler can warn
// when a new goal is left out; the return after it serves values outside the listed cases.
const keys::IntKey& AchievementCounter(GoalType type) {
    switch (type) {
    case GoalType::CollectGold: return keys::collectGold;
    case GoalType::OpenChest: return keys::openChest;
    case GoalType::UnlockHero: return keys::unlockHero;
    case GoalType::GotSkin: return keys::gotSkin;
    case GoalType::KillBoss: return keys::killBoss;
    case GoalType::KillEnemy: return keys::killEnemy;
    case GoalType::UpgradeTime: return keys::upgradeTime;
    case GoalType::DeadTime: return keys::deadTime;
    case GoalType::SpendGem: return keys::spendGem;
    case GoalType::SpendGold: return keys::spendGold;
    }
    return keys::collectGold;
}

// The stored record of a quest type, or a new one; a damaged text reads as new (logged).
Config::DailyQuestConfig ReadDailyQuest(DailyQuestType type) {
    const std::string key = DailyQuestKey(type);
    // This fresh record, unclaimed with zero progress, answers both for a missing key and for a
    // text that fails to parse. Nothing is written back here, so a damaged text stays in the store
    // until the next SetDailyQuest for the type.
    Config::DailyQuestConfig record(false, 0, type);
    if (!Has(key)) return record;
    const std::string text = GetText(key, "");
    std::optional<Config::DailyQuestConfig> stored = Config::DailyQuestConfig::FromJson(text);
    if (!stored) {
        eng::Log::Warning("Profile: \"{}\" holds \"{}\", not a daily-quest record; reading no progress", key,
                          eng::Log::Excerpt(text));
        return record;
    }
    // The record is filed by its own type; one filed under another key would move progress elsewhere.
    if (stored->DailyQuestType != type) {
        eng::Log::Warning("Profile: \"{}\" holds the record of quest type {}; reading it as {}", key,
                          static_cast<int>(stored->DailyQuestType), EnumName(type));
        // Progress and claim state are kept and just the type is corrected. SetDailyQuest picks
        // its key from the record's type, so a read, change and write would otherwise land under
        // the other quest.
        stored->DailyQuestType = type;
    }
    return *stored;
}

} // namespace

// ---------------------------------------------------------------- records as JSON

std::string Config::DailyQuestConfig::ToJson() const {
    // The ordered variant keeps the fields in the order they are inserted; the plain json type
    // would sort them by name.
    nlohmann::ordered_json j;
    j["IsClaimed"] = IsClaimed;
    j["Loot"] = Loot;
    j["DailyQuestType"] = static_cast<int>(DailyQuestType);
    return j.dump();
}

// A field that is absent keeps its default, but a field of the wrong kind rejects the whole
// record. So {"Loot":2} is accepted as progress 2, while {"Loot":"2"} yields nullopt.
std::optional<Config::DailyQuestConfig> Config::DailyQuestConfig::FromJson(const std::string& text) {
    // With exceptions turned off, malformed or empty text comes back as a discarded value, which
    // the next line turns into nullopt.
    const nlohmann::json j = nlohmann::json::parse(text, nullptr, false);
    if (j.is_discarded() || !j.is_object()) return std::nullopt;
    DailyQuestConfig record;
    if (auto it = j.find("IsClaimed"); it != j.end()) {
        if (!it->is_boolean()) return std::nullopt;
        record.IsClaimed = it->get<bool>();
    }
    if (auto it = j.find("Loot"); it != j.end()) {
        // A number written as 2.0 parses as floating point and is refused here; 2 passes.
        if (!it->is_number_integer()) return std::nullopt;
        record.Loot = it->get<int>();
    }
    if (auto it = j.find("DailyQuestType"); it != j.end()) {
        if (!it->is_number_integer()) return std::nullopt;
        // The cast itself checks nothing, so the name test that follows is what keeps an unknown
        // number out of the record.
        const auto type = static_cast<GameConst::DailyQuestType>(it->get<int>());
        if (!ValidQuestType(type)) return std::nullopt;
        record.DailyQuestType = type;
    }
    return record;
}

// ---------------------------------------------------------------- login date and the daily reset

std::string Config::get_LOGIN_DATE() {
    // A login date that is missing, damaged or too far ahead is answered with yesterday, so a
    // comparison by day sees a new day. The login key itself is not written here; set_LOGIN_DATE
    // does that.
    const std::string key(keys::dateLogin.name);
    const DateTime now = GetDateTimeNow();
    if (!Has(key)) {
        // First start: the gift clock starts now.
        SetDate(std::string(keys::lastRefreshTime.name), now);
        return DateTimeText::Format(now - kOneDay);
    }
    const std::string text = GetText(key, "");
    const std::optional<DateTime> stored = DateTimeText::Parse(text);
    if (!stored) {
        eng::Log::Warning("Profile: \"{}\" holds \"{}\", not a date and time; reading yesterday", key,
                          eng::Log::Excerpt(text));
        return DateTimeText::Format(now - kOneDay);
    }
    // A date ahead of now (left by a clock set forward) would hold the daily reset back until that day.
    if (*stored > now + kOneDay) {
        // One day of lead is tolerated: a date 20 hours ahead is returned as stored, one 30 hours
        // ahead reads as yesterday.
        eng::Log::Warning("Profile: \"{}\" holds {}, later than now; reading yesterday so the day changes", key, text);
        return DateTimeText::Format(now - kOneDay);
    }
    return text;
}

void Config::set_LOGIN_DATE(std::string value) {
    // Stored before the post, so a listener that reads the login date gets the new one.
    SetText(std::string(keys::dateLogin.name), value);
    // The screen registry's listener runs the daily reset before the post returns.
    Post(EventID::LoginDate);
    // Must be read after the post. The reset rewrites every quest record, so a copy taken earlier
    // would bring the previous day's claim back when stored.
    DailyQuestConfig login = ReadDailyQuest(DailyQuestType::Login);
    // Assigned, not added, so logging in again on the same day still counts once. The claim flag
    // from the record is kept.
    login.Loot = 1;
    SetDailyQuest(login);
}

void Config::RestartToday() {
    PrefsTransaction change; // a day's reset happens whole or not at all
    // Goes through the setter, which also posts UpdateKey. Dropping to 0 is no increase, so the
    // opened-chest total is not raised.
    CHEST_ADS_COUNT = 0;
    Set(keys::goldAdsCount, 0);
    Set(keys::gemAdsCount, 0);
    Set(keys::energyGemCount, 0);
    Set(keys::energyAdsCount, 0);
    // The setter is used so that the points hook runs and can show the cleared total.
    DAILY_QUEST_POINT = 0;
    Set(keys::dailyChestPoint1, true);
    Set(keys::dailyChestPoint2, true);
    Set(keys::dailyChestPoint3, true);
    CURRENT_INDEX_FREE_SHOP = 0;
    // Without a subscription the popup flag keeps whatever value it had.
    if (SUBSCRIBE) Set(keys::isShowGetGemPopup, 1);
    // Relies on the quest types being numbered from 0 without gaps. A number with no name would be
    // refused by SetDailyQuest with a warning.
    for (size_t i = 0; i < EnumCount<DailyQuestType>(); ++i)
        SetDailyQuest(DailyQuestConfig(false, 0, static_cast<DailyQuestType>(i)));
}

// ---------------------------------------------------------------- daily counters

int Config::get_CHEST_ADS_COUNT() { return Get(keys::chestAdsCount); }

void Config::set_CHEST_ADS_COUNT(int value) {
    const int stored = Get(keys::chestAdsCount);
    // Only growth counts as opened chests: going from 2 to 3 adds 1. The difference is taken
    // before the clamp below, so with 5 stored a value of 6 still adds 1 while the daily count
    // stays at 5. It must also precede the write, which replaces the old count.
    if (value > stored) OPEN_CHEST_NUM += Saturating::Sub(value, stored);
    Set(keys::chestAdsCount, std::clamp(value, 0, kMaxAdsPerDay));
    Post(EventID::UpdateKey);
}

int Config::get_GOLD_ADS_COUNT() { return Get(keys::goldAdsCount); }
void Config::set_GOLD_ADS_COUNT(int value) { Set(keys::goldAdsCount, std::clamp(value, 0, kMaxAdsPerDay)); }
int Config::get_GEM_ADS_COUNT() { return Get(keys::gemAdsCount); }
void Config::set_GEM_ADS_COUNT(int value) { Set(keys::gemAdsCount, std::clamp(value, 0, kMaxAdsPerDay)); }

int Config::get_CURRENT_INDEX_FREE_SHOP() { return Get(keys::currentIndexFreeShop); }

void Config::set_CURRENT_INDEX_FREE_SHOP(int value) {
    // A value past 8 is dropped without a write or an event. 8 itself is accepted, since it is the
    // state that closes the shop.
    if (value > kFreeShopItems) return;
    Set(keys::currentIndexFreeShop, value);
    Post(EventID::ClaimFreeShop);
}

bool Config::get_CAN_OPEN_FREE_SHOP() { return Get(keys::currentIndexFreeShop) < kFreeShopItems; }

int Config::get_DAILY_QUEST_POINT() { return Get(keys::dailyQuestPoint); }

void Config::set_DAILY_QUEST_POINT(int value) {
    // Written before the hook runs, so a hook that reads the points sees the new total. The hook
    // is optional.
    Set(keys::dailyQuestPoint, value);
    if (DailyQuestPointHook) DailyQuestPointHook();
}

bool Config::get_DAILY_CHEST_POINT_1() { return Get(keys::dailyChestPoint1); }
void Config::set_DAILY_CHEST_POINT_1(bool value) { Set(keys::dailyChestPoint1, value); }
bool Config::get_DAILY_CHEST_POINT_2() { return Get(keys::dailyChestPoint2); }
void Config::set_DAILY_CHEST_POINT_2(bool value) { Set(keys::dailyChestPoint2, value); }
bool Config::get_DAILY_CHEST_POINT_3() { return Get(keys::dailyChestPoint3); }
void Config::set_DAILY_CHEST_POINT_3(bool value) { Set(keys::dailyChestPoint3, value); }
bool Config::get_CAN_CLAIM_REWARD_DAILY_QUEST() { return Get(keys::canClaimRewardDailyQuest); }
void Config::set_CAN_CLAIM_REWARD_DAILY_QUEST(bool value) { Set(keys::canClaimRewardDailyQuest, value); }
// The key holds an integer, and any value other than 1 reads as false.
bool Config::get_IS_SHOW_GET_GEM_POPUP() { return Get(keys::isShowGetGemPopup) == 1; }
void Config::set_IS_SHOW_GET_GEM_POPUP(bool value) { Set(keys::isShowGetGemPopup, value ? 1 : 0); }

// ---------------------------------------------------------------- daily quests

std::string Config::GetDailyQuest(DailyQuestType type) { return ReadDailyQuest(type).ToJson(); }

// The writer that the daily quest changes here go through: login, reset, progress and claims. The
// record is stored first because the check that follows reads it back from the store instead of
// using the argument.
void Config::SetDailyQuest(const DailyQuestConfig& dailyQuest) {
    if (!ValidQuestType(dailyQuest.DailyQuestType)) {
        eng::Log::Warning("Profile: no daily quest of type {}; nothing stored",
                          static_cast<int>(dailyQuest.DailyQuestType));
        return;
    }
    SetText(DailyQuestKey(dailyQuest.DailyQuestType), dailyQuest.ToJson());
    CheckCanClaimRewardDailyQuest(dailyQuest.DailyQuestType);
}

void Config::AddDailyQuestByType(DailyQuestType type, int numAdd) {
    DailyQuestConfig record = ReadDailyQuest(type);
    // Saturates at the limits of int instead of wrapping. A missing or damaged record counts from
    // 0.
    record.Loot = Saturating::Add(record.Loot, numAdd);
    SetDailyQuest(record);
}

void Config::CompletedDailyQuestByType(DailyQuestType type, bool isCompleted) {
    DailyQuestConfig record = ReadDailyQuest(type);
    // Progress stays as it is. Once the record is marked claimed, the check inside SetDailyQuest
    // no longer raises the badge for it.
    record.IsClaimed = isCompleted;
    SetDailyQuest(record);
}

void Config::CheckCanClaimRewardDailyQuest(DailyQuestType type) {
    const ProfileCatalogue* catalogue = Catalogue();
    const DailyQuestSO* quest = catalogue ? catalogue->GetDailyQuestByType(type) : nullptr;
    if (!quest) {
        // Without its goal the check cannot run; the badge stays as it is.
        if (catalogue)
            eng::Log::Warning("Profile: no daily quest asset of type {}; its badge is not checked", EnumName(type));
        else eng::Log::Debug("Profile: no catalogue; daily quest {} not checked", EnumName(type));
        return;
    }
    const DailyQuestConfig record = ReadDailyQuest(quest->goalType);
    // This can raise the badge but does not lower it; set_CAN_CLAIM_REWARD_DAILY_QUEST is the way
    // to clear it. With a goal of 3, progress 2 changes nothing and 3 raises it, unless the record
    // is already claimed. DoneQuest is posted in either case.
    if (record.Loot >= quest->milestone.goal && !record.IsClaimed) Set(keys::canClaimRewardDailyQuest, true);
    Post(EventID::DoneQuest);
}

// ---------------------------------------------------------------- achievements

int Config::get_OPEN_CHEST_NUM() { return Get(keys::openChest); }
void Config::set_OPEN_CHEST_NUM(int value) {
    // The counter has to be stored before the check, which reads it back through
    // GetNumberAchievementByType. The kill and death setters below depend on the same order.
    Set(keys::openChest, value);
    CheckCanClaimRewardAchievement(GoalType::OpenChest);
    Post(EventID::OpenChest);
}

int Config::get_KILL_ENEMY_NUM() { return Get(keys::killEnemy); }
void Config::set_KILL_ENEMY_NUM(int value) {
    Set(keys::killEnemy, value);
    CheckCanClaimRewardAchievement(GoalType::KillEnemy);
}

int Config::get_DEAD_NUM() { return Get(keys::deadTime); }
void Config::set_DEAD_NUM(int value) {
    Set(keys::deadTime, value);
    CheckCanClaimRewardAchievement(GoalType::DeadTime);
}

bool Config::get_CAN_CLAIM_REWARD_ACHIEVEMENT() { return Get(keys::canClaimRewardAchievement); }
void Config::set_CAN_CLAIM_REWARD_ACHIEVEMENT(bool value) { Set(keys::canClaimRewardAchievement, value); }

int Config::GetNumberAchievementByType(GoalType type) { return Get(AchievementCounter(type)); }

// The index is filed under the goal's bare name, without a prefix, so no other profile key may use
// one of those names. It points at the next milestone to claim: 2 means milestones 0 and 1 are
// done.
int Config::GetAchievementClaimedIndex(GoalType type) {
    return GetInt(std::string(EnumName(type)), keys::achievementIndexFallback);
}

void Config::SetAchievementClaimedIndex(GoalType type, int index) { SetInt(std::string(EnumName(type)), index); }

void Config::CheckCanClaimRewardAchievement(GoalType type) {
    const ProfileCatalogue* catalogue = Catalogue();
    const AchievementSO* achievement = catalogue ? catalogue->GetAchievementByType(type) : nullptr;
    if (!achievement || achievement->milestones.empty()) {
        if (catalogue)
            eng::Log::Warning("Profile: no achievement with milestones for {}; its badge is not checked",
                              EnumName(type));
        else eng::Log::Debug("Profile: no catalogue; achievement {} not checked", EnumName(type));
        return;
    }
    const int index = GetAchievementClaimedIndex(achievement->goalType);
    // Also keeps the index below the milestone count for the lookup that follows. No DoneQuest is
    // posted on this path.
    if (index >= achievement->GetMilestoneSize()) return; // every milestone claimed
    const Milestone& milestone = achievement->GetMilestoneByIndex(index);
    // Just the next unclaimed milestone is compared. With goals 10 and 50 and index 1, a counter
    // of 30 raises nothing and 50 does. As with daily quests, the badge is not lowered here.
    if (GetNumberAchievementByType(achievement->goalType) >= milestone.goal) Set(keys::canClaimRewardAchievement, true);
    Post(EventID::DoneQuest);
}

// ---------------------------------------------------------------- gifts

std::vector<std::string> Config::get_GIFT_SKINS() {
    return ProfileEncoding::SplitTextList(GetText(std::string(keys::giftSkins.name), keys::giftSkins.fallback));
}

std::vector<int> Config::get_GIFT_ADS_COUNT() {
    return GetIntList(std::string(keys::giftAdsCount.name), keys::giftAdsCount.fallback);
}
void Config::set_GIFT_ADS_COUNT(std::vector<int> value) { SetIntList(std::string(keys::giftAdsCount.name), value); }
std::vector<int> Config::get_GIFT_CLAIMED() {
    return GetIntList(std::string(keys::giftClaimed.name), keys::giftClaimed.fallback);
}
void Config::set_GIFT_CLAIMED(std::vector<int> value) { SetIntList(std::string(keys::giftClaimed.name), value); }

// Each slot has its own key, and RefreshGiftSkin numbers the slots from 1.
bool Config::GetUnlockFrameGift(int slotNum) {
    return GetBoolText(keys::KeyOf(keys::unlockFrameGift.name, slotNum), keys::unlockFrameGift.fallback);
}
void Config::SetUnlockFrameGift(int slotNum, bool value) {
    SetBoolText(keys::KeyOf(keys::unlockFrameGift.name, slotNum), value);
}

std::string Config::get_LAST_AUTO_REFRESH_TIME() {
    const std::string key(keys::lastRefreshTime.name);
    // Only a first read starts the gift clock; a damaged text stays, and the gift screen reads it as
    // long ago (a new set is due).
    if (!Has(key)) SetDate(key, GetDateTimeNow());
    // Read back from the store, so a first call returns the very text that was just saved.
    return GetText(key, "");
}
void Config::set_LAST_AUTO_REFRESH_TIME(std::string value) { SetText(std::string(keys::lastRefreshTime.name), value); }

// Draws a new gift set from the skins the player does not own, across all heroes in the catalogue.
// Without a catalogue there are no candidates, yet the stored set is still replaced, by an empty
// one.
void Config::RefreshGiftSkin() {
    const ProfileCatalogue* catalogue = Catalogue();
    const int heroes = catalogue ? catalogue->CharacterCount() : 0;
    if (!catalogue) eng::Log::Warning("Profile: no catalogue; the gift set has no heroes to draw from");
    std::vector<std::string> candidates;
    for (int id = 0; id < heroes; ++id) {
        std::vector<std::string> pairs = GetUnownedSkin(id);
        // The last skin of heroes 6 and 7 is sold, never given.
        if ((id == 6 || id == 7) && !pairs.empty() && pairs.back().ends_with("_3")) pairs.pop_back();
        candidates.insert(candidates.end(), pairs.begin(), pairs.end());
    }
    // When there are no more candidates than slots, all of them are given in hero order, and the
    // frame flags are left alone.
    if (static_cast<int>(candidates.size()) > GIFT_SKIN_COUNT) {
        Shuffle(candidates);
        // Cutting the list after the shuffle gives a random pick in which no candidate is drawn
        // twice.
        candidates.resize(GIFT_SKIN_COUNT);
        for (int slot = 1; slot <= GIFT_SKIN_COUNT; ++slot) SetUnlockFrameGift(slot, true);
    }
    SetText(std::string(keys::giftSkins.name), ProfileEncoding::JoinTexts(candidates));
    // Ad counts and claims belong to the previous set. With their keys gone, the getters answer
    // with the fallbacks until something is stored for the new one.
    Delete(std::string(keys::giftAdsCount.name));
    Delete(std::string(keys::giftClaimed.name));
}

// ---------------------------------------------------------------- daily login reward

DateTime Config::get_DAILY_REWARD_TIME() {
    // A date that is missing or can't be read counts as one day ago. The substitute is returned
    // without being stored.
    return GetDate(std::string(keys::dailyTime.name)).value_or(GetDateTimeNow() - kOneDay);
}
void Config::set_DAILY_REWARD_TIME(DateTime value) { SetDate(std::string(keys::dailyTime.name), value); }

int Config::get_DAILY_REWARD_INDEX() { return Get(keys::dailyRewardIndex); }

void Config::set_DAILY_REWARD_INDEX(int value) {
    // 7 closes a cycle and is not stored: stepping on from index 6 adds one to the cycle count,
    // resets the skin text and puts the index back to 0.
    if (value == 7) {
        Set(keys::dailyRewardCycleCount, Saturating::Add(Get(keys::dailyRewardCycleCount), 1));
        SetText(std::string(keys::dailyRewardSkin.name), "");
        Set(keys::dailyRewardIndex, 0);
        // Leaving here keeps the general write below from replacing the 0 with 7.
        return;
    }
    Set(keys::dailyRewardIndex, value);
}

int Config::get_DAILY_REWARD_CYCLE_COUNT() { return Get(keys::dailyRewardCycleCount); }
std::string Config::get_DAILY_REWARD_SKIN() {
    return GetText(std::string(keys::dailyRewardSkin.name), keys::dailyRewardSkin.fallback);
}
void Config::set_DAILY_REWARD_SKIN(std::string value) { SetText(std::string(keys::dailyRewardSkin.name), value); }
bool Config::get_LOTTERY_OPENED() { return Get(keys::lotteryOpened); }

// ---------------------------------------------------------------- lucky wheel

std::string Config::get_LAST_SPIN() {
    // The test is whether a date can be read, not whether the key exists, so a damaged text is
    // overwritten too. The gift clock differs: it leaves a damaged text in place.
    const std::string key(keys::lastSpin.name);
    // Never spun: the first spin is free.
    if (!GetDate(key)) SetDate(key, GetDateTimeNow() - 100 * kOneDay);
    return GetText(key, "");
}
void Config::set_LAST_SPIN(std::string value) { SetText(std::string(keys::lastSpin.name), value); }

int Config::get_SPIN_COUNT() { return Get(keys::spinCount); }
void Config::set_SPIN_COUNT(int value) { Set(keys::spinCount, value); }

bool Config::GetSpinMilestone(int _milestoneIndex) {
    return GetFlag(keys::KeyOf(keys::spinMilestone.name, _milestoneIndex), keys::spinMilestone.fallback);
}
// The value comes before the index, the reverse of SetUnlockFrameGift. Because bool and int
// convert to each other, a call with the two swapped would still compile.
void Config::SetSpinMilestone(bool value, int _milestoneIndex) {
    SetFlag(keys::KeyOf(keys::spinMilestone.name, _milestoneIndex), value);
}

} // namespace game
