// Hero ownership and growth: owned and equipped heroes, trials, fragments, evolution, upgrades, skins.
#include "core/profile/Config.h"

#include <algorithm>

#include "core/profile/HeroRecord.h"
#include "core/profile/PrefsTransaction.h"
#include "core/profile/ProfileCatalogue.h"
#include "core/profile/ProfileRanges.h"
#include "core/profile/ProfileStore.h"
#include "core/util/Float32.h"
#include "core/util/Saturating.h"
#include "engine/core/Log.h"

namespace game {

namespace keys = ProfileKeys;
using namespace ProfileStore;

namespace {

using namespace HeroRecord;

// Price of one skill level. The affordability tests in GetUpgradableSkill and UpgradeSkill use the
// literal 9, one less than this, so the three must change together.
constexpr int kSkillUpgradeGems = 10;
// Fragments asked for a hero that is not owned yet; an owned hero goes by StageRequirement
// instead.
constexpr int kUnlockFragments = 10;

std::string UpgradeKey(int id) { return keys::KeyOf(keys::upgradeStats.name, id); }
std::string SkinKey(int id) { return keys::KeyOf(keys::ownedSkin.name, id); }

// Fragments needed to leave the given stage: an owned hero at stage 2 needs 50 to reach stage 3.
// The last stage, 4, falls to the default, but GetEvolvable and Evolve both stop there before
// comparing with 999.
int StageRequirement(int stage) {
    switch (stage) {
    case 0: return 20;
    case 1: return 30;
    case 2: return 50;
    case 3: return 70;
    default: return 999;
    }
}

// Multiplier on HP and damage for the stage. GetEvolve holds the stage to 0..4, so the default is
// not reached through GetEvolveFactor.
float StageFactor(int stage) {
    switch (stage) {
    case 0: return 1.0f;
    case 1: return 1.1f;
    case 2: return 1.3f;
    case 3: return 1.6f;
    case 4: return 2.0f;
    default: return 0.0f;
    }
}

// Returns null, after a warning, both when there is no catalogue and when the id is unknown, so
// each caller must test the result before using it.
const ScriptableCharacter* HeroAsset(int id) {
    const ProfileCatalogue* catalogue = Config::Catalogue();
    const ScriptableCharacter* hero = catalogue ? catalogue->GetCharacterByID(id) : nullptr;
    if (!hero) eng::Log::Warning("Profile: no hero {} in the catalogue", id);
    return hero;
}

// 2 × truncation of (base + 100 × factor × level) in single precision, in the steps that keep the
// table's prices exact: (base − 100 f) + (100 f)(level + 1).
int UpgradeCost(const ScriptableCharacter& hero, int level) {
    // The tier indexes two price tables, so it is held to 0..3; a tier outside that range takes
    // the nearest end's price.
    const size_t tier = static_cast<size_t>(std::clamp(static_cast<int>(hero.tier), 0, 3));
    const float step = Float32::Mul(100.0f, Config::upgradeCostFactor[tier]);
    const float base = Float32::Sub(static_cast<float>(Config::baseUpgradeCost[tier]), step);
    // With a base of 200, a factor of 1.5 and level 2: step is 150, base becomes 50, and 50 + 150
    // × 3 = 500, which returns 1000. The level is the one held now, before the upgrade.
    const float x = Float32::Add(base, Float32::Mul(step, static_cast<float>(level + 1)));
    return 2 * static_cast<int>(x);
}

// Truncation of the single-precision product evolve factor × (base + per level × level).
int UpgradedStat(float factor, int base, int perLevel, int level) {
    // The sum is made in whole numbers and only the product is cut: factor 1.3, base 100, 5 per
    // level at level 1 gives 136.5, so 136.
    return static_cast<int>(Float32::Mul(factor, static_cast<float>(base + perLevel * level)));
}

} // namespace

// ---------------------------------------------------------------- ownership and selection

std::vector<int> Config::get_OWNED_CHARACTERS() {
    return GetIntList(std::string(keys::ownedCharacters.name), keys::ownedCharacters.fallback);
}
void Config::set_OWNED_CHARACTERS(std::vector<int> value) {
    SetIntList(std::string(keys::ownedCharacters.name), value);
}

bool Config::CheckOwnedCharacter(int _id) {
    // Kept in a local because the getter builds a new vector on each read, and begin and end must
    // belong to the same one.
    const std::vector<int> owned = OWNED_CHARACTERS;
    return std::find(owned.begin(), owned.end(), _id) != owned.end();
}

// Adds a hero to the owned list. A hero already owned returns before any write, so a repeated call
// neither duplicates the id nor raises the unlock counter. No price is taken here; Evolve spends
// the fragments before calling.
void Config::BuyCharacter(int _id, bool setNoti) {
    PrefsTransaction change; // the hero, its counter and the achievement mark together
    (void)setNoti;
    std::vector<int> owned = OWNED_CHARACTERS;
    if (std::find(owned.begin(), owned.end(), _id) != owned.end()) return;
    owned.push_back(_id);
    OWNED_CHARACTERS = owned;
    Set(keys::unlockHero, Saturating::Add(Get(keys::unlockHero), 1));
    CheckCanClaimRewardAchievement(GoalType::UnlockHero);
}

int Config::get_EQUIPPED_CHARACTER() {
    // Zero or above means a hero is on trial, and the trial wins over the equipped hero.
    const int trial = Get(keys::tryCharacter);
    const bool trying = trial >= 0;
    const int id = trying ? trial : Get(keys::equippedCharacter);
    // A hero the catalogue does not know would leave the level without a hero: play the default one.
    const ProfileCatalogue* catalogue = Catalogue();
    // Without a catalogue the id cannot be checked, so it is returned as stored.
    if (!catalogue || catalogue->GetCharacterByID(id)) return id;
    // The default id is itself looked up, and hero 0 stands in when the catalogue lacks it.
    const int fallback =
        catalogue->GetCharacterByID(keys::equippedCharacter.fallback) ? keys::equippedCharacter.fallback : 0;
    ProfileRanges::ReportOutOfRange(std::string(trying ? keys::tryCharacter.name : keys::equippedCharacter.name),
                                    std::to_string(id), std::to_string(fallback));
    return fallback;
}

void Config::set_EQUIPPED_CHARACTER(int value) {
    Set(keys::equippedCharacter, value);
    // Equipping ends any trial; otherwise the getter would go on returning the trial hero.
    Set(keys::tryCharacter, -1);
}

int Config::get_TRY_CHARACTER() { return Get(keys::tryCharacter); }
void Config::set_TRY_CHARACTER(int value) { Set(keys::tryCharacter, value); }
// -1 is accepted beside the real skin indexes, 0 to kSkinCount - 1.
int Config::get_TRY_SKIN() { return ProfileRanges::GetInRange(keys::trySkin, -1, kSkinCount - 1); }
void Config::set_TRY_SKIN(int value) { Set(keys::trySkin, value); }

int Config::get_UPGRADE_NUM() { return Get(keys::upgradeTime); }

// Every assignment counts as one step of the daily quest, whatever the value, so callers raise it
// by 1 per upgrade rather than in bulk.
void Config::set_UPGRADE_NUM(int value) {
    Set(keys::upgradeTime, value);
    AddDailyQuestByType(GameConst::DailyQuestType::UpgradeHero, 1);
    CheckCanClaimRewardAchievement(GoalType::UpgradeTime);
}

// ---------------------------------------------------------------- record, fragments, evolution

std::array<int, 4> Config::GetCharacterUpgrade(int _id) {
    const std::string key = UpgradeKey(_id);
    std::array<int, 4> record = GetIntList4(key, keys::upgradeStats.fallback);
    // Each slot held to what play can reach: stages 0..4, levels up to the stage's cap.
    std::array<int, 4> held = record;
    // The stage is held first because the caps of the other three slots come from it. A stored
    // stage of 9 becomes the last stage, and the levels are then measured against that stage's
    // cap.
    held[kEvolveSlot] = std::clamp(record[kEvolveSlot], 0, kLastStage);
    for (const Slot slot : {kHpSlot, kDmgSlot, kSkillSlot})
        held[slot] = std::clamp(record[slot], 0, UpgradeCap(held[kEvolveSlot]));
    if (held != record)
        ProfileRanges::ReportOutOfRange(key, ProfileEncoding::JoinInts(record), ProfileEncoding::JoinInts(held));
    return held;
}

// Stores the record as given; limits are applied when GetCharacterUpgrade reads it back.
void Config::SetCharacterUpgrade(int _id, std::span<const int> _upgrade) { SetIntList(UpgradeKey(_id), _upgrade); }

int Config::GetEvolve(int _id) { return GetCharacterUpgrade(_id)[kEvolveSlot]; }

int Config::GetCharacterFragment(int _id) {
    return GetInt(keys::KeyOf(keys::fragmentStats.name, _id), keys::fragmentStats.fallback);
}
void Config::SetCharacterFragment(int _id, int _count) { SetInt(keys::KeyOf(keys::fragmentStats.name, _id), _count); }

int Config::GetEvolveRequirement(int _id) {
    if (!CheckOwnedCharacter(_id)) return kUnlockFragments;
    return StageRequirement(GetEvolve(_id));
}

// Also answers for a hero not owned yet: at stage 0 it then compares with the 10 unlock fragments.
// An owned hero at stage 1 needs 30.
bool Config::GetEvolvable(int _id) {
    if (GetEvolve(_id) > 3) return false;
    return GetCharacterFragment(_id) >= GetEvolveRequirement(_id);
}

// Serves both growth and unlocking: an owned hero gains a stage, while one not owned is added
// through BuyCharacter and its record is left as it is.
void Config::Evolve(int _id) {
    PrefsTransaction change; // fragments, stage or unlock, and the counters together
    const bool owned = CheckOwnedCharacter(_id);
    std::array<int, 4> record = GetCharacterUpgrade(_id);
    // A fifth stage has no stat factor (HP and damage would become 0), so the last stage is final.
    if (owned && record[kEvolveSlot] >= kLastStage) {
        eng::Log::Warning("Profile: hero {} is at its last stage; not evolving", _id);
        return;
    }
    // Read before the stage or ownership changes, since both decide the requirement. An owned hero
    // at stage 0 with 25 fragments pays 20 and keeps 5.
    const int requirement = GetEvolveRequirement(_id);
    const int fragments = GetCharacterFragment(_id);
    if (fragments >= requirement) SetCharacterFragment(_id, fragments - requirement);
    if (owned) {
        // Only the stage slot moves; HP, damage and skill levels carry over to the new stage.
        record[kEvolveSlot] += 1;
        SetCharacterUpgrade(_id, record);
    } else {
        BuyCharacter(_id, false);
    }
    // Goes through set_UPGRADE_NUM, so an evolution or unlock also advances the daily quest and
    // the achievement check.
    UPGRADE_NUM += 1;
}

float Config::GetEvolveFactor(int _id) { return StageFactor(GetEvolve(_id)); }

// ---------------------------------------------------------------- upgrades

int Config::GetUpgradeLevelHP(int _id) { return GetCharacterUpgrade(_id)[kHpSlot]; }
int Config::GetUpgradeLevelDmg(int _id) { return GetCharacterUpgrade(_id)[kDmgSlot]; }
int Config::GetUpgradeLevelSkill(int _id) { return GetCharacterUpgrade(_id)[kSkillSlot]; }

// Returns 0 for a hero the catalogue does not know.
int Config::GetUpgradedHP(int _id) {
    const ScriptableCharacter* hero = HeroAsset(_id);
    if (!hero) return 0;
    return UpgradedStat(GetEvolveFactor(_id), hero->baseCharacterHP, hero->HPPerUpgrade, GetUpgradeLevelHP(_id));
}

int Config::GetUpgradedDmg(int _id) {
    const ScriptableCharacter* hero = HeroAsset(_id);
    if (!hero) return 0;
    return UpgradedStat(GetEvolveFactor(_id), hero->baseDmg, hero->dmgPerUpgrade, GetUpgradeLevelDmg(_id));
}

// Unlike HP and damage, the skill factor ignores the evolution stage and is not truncated: base
// 1.5 with 0.25 per level at level 2 gives 2.0.
float Config::GetUpgradedSkill(int _id) {
    const ScriptableCharacter* hero = HeroAsset(_id);
    if (!hero) return 0.0f;
    return Float32::Add(hero->baseSkillFactor,
                        Float32::Mul(hero->skillFactorPerUpgrade, static_cast<float>(GetUpgradeLevelSkill(_id))));
}

// A cost of 0 can mean an unknown hero, not a free upgrade; UpgradeWithGold looks the hero up
// itself for that reason.
int Config::GetUpgradeHPCost(int _id) {
    const ScriptableCharacter* hero = HeroAsset(_id);
    return hero ? UpgradeCost(*hero, GetUpgradeLevelHP(_id)) : 0;
}

int Config::GetUpgradeDmgCost(int _id) {
    const ScriptableCharacter* hero = HeroAsset(_id);
    return hero ? UpgradeCost(*hero, GetUpgradeLevelDmg(_id)) : 0;
}

int Config::GetUpgradeSkillCost(int _id) {
    (void)_id;
    return kSkillUpgradeGems;
}

// Makes the same tests as UpgradeWithGold without paying or showing a notice, so a change to one
// belongs in both.
bool Config::GetUpgradableHP(int _id) {
    const std::array<int, 4> record = GetCharacterUpgrade(_id);
    const ScriptableCharacter* hero = HeroAsset(_id);
    // The hero test comes first because UpgradeCost dereferences the pointer.
    return hero && record[kHpSlot] < UpgradeCap(record[kEvolveSlot]) && GOLD >= UpgradeCost(*hero, record[kHpSlot]);
}

bool Config::GetUpgradableDmg(int _id) {
    const std::array<int, 4> record = GetCharacterUpgrade(_id);
    const ScriptableCharacter* hero = HeroAsset(_id);
    return hero && record[kDmgSlot] < UpgradeCap(record[kEvolveSlot]) && GOLD >= UpgradeCost(*hero, record[kDmgSlot]);
}

bool Config::GetUpgradableSkill(int _id) {
    const std::array<int, 4> record = GetCharacterUpgrade(_id);
    // No catalogue lookup is needed, as the skill price is the same for every hero.
    return record[kSkillSlot] < UpgradeCap(record[kEvolveSlot]) && GEM > 9;
}

namespace {

// One gold-paid upgrade of a record slot: the cap, then the price, then pay and raise.
bool UpgradeWithGold(int id, Slot slot) {
    PrefsTransaction change; // the price paid and the level bought together
    std::array<int, 4> record = Config::GetCharacterUpgrade(id);
    // The cap is tested before the gold, so a hero at its cap gets the evolve notice even when the
    // player is also short of gold. Every refusal returns before the first write.
    if (record[slot] >= UpgradeCap(record[kEvolveSlot])) {
        ProfileStore::Notice("Evolve hero to continue upgrading");
        return false;
    }
    const ScriptableCharacter* hero = HeroAsset(id);
    if (!hero) return false; // no price without the hero's tier
    // Priced from the level before it is raised, the same figure GetUpgradeHPCost and
    // GetUpgradeDmgCost give.
    const int cost = UpgradeCost(*hero, record[slot]);
    if (Config::GOLD < cost) {
        ProfileStore::Notice("Insufficient Gold");
        return false;
    }
    Config::GOLD -= cost;
    record[slot] += 1;
    Config::SetCharacterUpgrade(id, record);
    Config::UPGRADE_NUM += 1;
    return true;
}

} // namespace

bool Config::UpgradeHP(int _id) { return UpgradeWithGold(_id, kHpSlot); }
bool Config::UpgradeDmg(int _id) { return UpgradeWithGold(_id, kDmgSlot); }

// Follows the order of UpgradeWithGold, but pays a flat price in gems and so never needs the
// hero's asset.
bool Config::UpgradeSkill(int _id) {
    PrefsTransaction change; // the price paid and the level bought together
    std::array<int, 4> record = GetCharacterUpgrade(_id);
    if (record[kSkillSlot] >= UpgradeCap(record[kEvolveSlot])) {
        Notice("Evolve hero to continue upgrading");
        return false;
    }
    if (GEM <= 9) {
        Notice("Insufficient Gem");
        return false;
    }
    GEM -= kSkillUpgradeGems;
    record[kSkillSlot] += 1;
    SetCharacterUpgrade(_id, record);
    UPGRADE_NUM += 1;
    return true;
}

// ---------------------------------------------------------------- skins

std::array<int, 4> Config::GetCharacterSkins(int _id) { return GetIntList4(SkinKey(_id), keys::ownedSkin.fallback); }

void Config::SetCharacterSkins(int _id, std::span<const int> _skins) { SetIntList(SkinKey(_id), _skins); }

void Config::BuyCharacterSkin(int _id, int _skin) {
    PrefsTransaction change; // the skin, its counter and the achievement mark together
    // Checked before the skin is used as an array index below.
    if (_skin < 0 || _skin >= kSkinCount) {
        eng::Log::Warning("Profile: hero {} has no skin {}; nothing bought", _id, _skin);
        return;
    }
    std::array<int, 4> skins = GetCharacterSkins(_id);
    skins[static_cast<size_t>(_skin)] = 1;
    SetCharacterSkins(_id, skins);
    Set(keys::gotSkin, Saturating::Add(Get(keys::gotSkin), 1));
    CheckCanClaimRewardAchievement(GoalType::GotSkin);
}

bool Config::CheckOwnedSkin(int _id, int _skin) {
    // A subscriber owns every skin, and this answer comes before the range check, so it is true
    // for any index.
    if (SUBSCRIBE) return true;
    if (_skin < 0 || _skin >= kSkinCount) return false;
    return GetCharacterSkins(_id)[static_cast<size_t>(_skin)] == 1;
}

bool Config::CheckOwnedAllSkin() {
    // Hero ids 0 to 7 are fixed here; a hero with a higher id is not counted until this bound is
    // raised.
    for (int id = 0; id <= 7; ++id)
        for (int skin = 0; skin < kSkinCount; ++skin)
            if (!CheckOwnedSkin(id, skin)) return false;
    return true;
}

// Lists skins as "hero_skin" pairs: hero 3 with flags 1,0,1,1 gives "3_1". It reads the stored
// flags directly, so a subscription does not shorten the list.
std::vector<std::string> Config::GetUnownedSkin(int _id) {
    std::vector<std::string> pairs;
    const std::array<int, 4> skins = GetCharacterSkins(_id);
    for (int skin = 0; skin < kSkinCount; ++skin)
        if (skins[static_cast<size_t>(skin)] == 0) pairs.push_back(std::to_string(_id) + "_" + std::to_string(skin));
    return pairs;
}

int Config::GetCurrentSkin(int _id) {
    // The range is applied on reading; SetCurrentSkin stores the index as given.
    return ProfileRanges::GetInRange(keys::KeyOf(keys::currentSkin.name, _id), keys::currentSkin.fallback, 0,
                                     kSkinCount - 1);
}
void Config::SetCurrentSkin(int _id, int _skin) { SetInt(keys::KeyOf(keys::currentSkin.name, _id), _skin); }

} // namespace game
