// Level progress: the current level, unlocked levels, stars, star quests and the level reward.
#include "core/profile/Config.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <numeric>

#include "core/profile/ProfileRanges.h"
#include "core/profile/ProfileStore.h"
#include "core/util/Float32.h"
#include "core/util/Saturating.h"
#include "engine/core/Log.h"

namespace game {

namespace keys = ProfileKeys;
using namespace ProfileStore;
using ProfileRanges::GetClamped;
using ProfileRanges::GetInRange;

namespace {

// The star lists and CalculateCurrentLevel both work in steps of this size.
constexpr int kLevelsPerMap = Config::LEVELS_PER_MAP;
// Single-precision reward factors by map (0..9) and by difficulty.
constexpr std::array<float, 10> kMapFactor{1.0f, 1.2f, 1.6f, 2.0f, 2.2f, 2.4f, 3.0f, 3.2f, 3.4f, 4.0f};
// Indexed by the integer value of LevelDifficulty, so the entries must stay in the enum's order.
constexpr std::array<float, 3> kDifficultyFactor{1.0f, 1.5f, 2.5f};

// Rounds up so that a last map with fewer levels still counts: at 10 levels a map, a MAX_LEVEL of
// 25 would give (25 + 9) / 10 = 3. The floor of 1 keeps the range 0 to MapCount() - 1 from being
// empty.
int MapCount() { return std::max(1, (Config::MAX_LEVEL + kLevelsPerMap - 1) / kLevelsPerMap); }

// Map 2 in difficulty 1 gives "map_star_2_1"; the star quest of the same pair has its own key,
// "star_quest_2_1".
std::string MapStarKey(int map, int difficulty) { return keys::KeyOf(keys::mapStar.name, map, difficulty); }
std::string StarQuestKey(int map, int difficulty) { return keys::KeyOf(keys::starQuest.name, map, difficulty); }

} // namespace

// ---------------------------------------------------------------- records as JSON

std::string Config::StarQuestConfig::ToJson() const {
    // The ordered type writes members in the order they are set here, so equal records give equal
    // texts.
    nlohmann::ordered_json j;
    j["IsClaimed_1"] = IsClaimed_1;
    j["IsClaimed_2"] = IsClaimed_2;
    j["IsClaimed_3"] = IsClaimed_3;
    j["Loot"] = Loot;
    return j.dump();
}

std::optional<Config::StarQuestConfig> Config::StarQuestConfig::FromJson(const std::string& text) {
    // With exceptions switched off, malformed text, the empty text included, comes back as a
    // discarded value instead of throwing.
    const nlohmann::json j = nlohmann::json::parse(text, nullptr, false);
    if (j.is_discarded() || !j.is_object()) return std::nullopt;
    StarQuestConfig record;
    // A member the text lacks keeps its default, as the engine's record reader does.
    auto flag = [&j](const char* name, bool& out) {
        auto it = j.find(name);
        if (it == j.end()) return true;
        // A member of the wrong type rejects the whole record, so a damaged text never yields only
        // some of its claims.
        if (!it->is_boolean()) return false;
        out = it->get<bool>();
        return true;
    };
    if (!flag("IsClaimed_1", record.IsClaimed_1) || !flag("IsClaimed_2", record.IsClaimed_2) ||
        !flag("IsClaimed_3", record.IsClaimed_3))
        return std::nullopt;
    if (auto it = j.find("Loot"); it != j.end()) {
        // A fractional number such as 3.5 is refused rather than cut down.
        if (!it->is_number_integer()) return std::nullopt;
        record.Loot = it->get<int>();
    }
    return record;
}

// ---------------------------------------------------------------- current level and unlocks

// The win screen may leave the index past a map's last level (the menu then carries it into the next
// map), so only values past the last level of all are out of range.
int Config::get_CURRENT_LEVEL() { return GetInRange(keys::currentLevel, 0, MAX_LEVEL); }
// Stored as given; the range is applied when the value is read.
void Config::set_CURRENT_LEVEL(int value) { Set(keys::currentLevel, value); }
int Config::get_CURRENT_MAP() { return GetInRange(keys::currentMap, 0, MapCount() - 1); }
void Config::set_CURRENT_MAP(int value) { Set(keys::currentMap, value); }
Config::LevelDifficulty Config::get_CURRENT_DIFFICULTY() {
    // The stored int is checked against 0 to Hell before the cast, which itself checks nothing.
    return static_cast<LevelDifficulty>(
        GetInRange(keys::currentDifficulty, 0, static_cast<int>(LevelDifficulty::Hell)));
}
void Config::set_CURRENT_DIFFICULTY(LevelDifficulty value) { Set(keys::currentDifficulty, static_cast<int>(value)); }

// Index over all maps, counted from 0: at 10 levels a map, level 3 of map 2 is 3 + 20 = 23. An
// index one past a map's end equals the first level of the next map.
int Config::CalculateCurrentLevel() { return CURRENT_LEVEL + kLevelsPerMap * CURRENT_MAP; }

// Unlocked levels read within what their setters can store.
int Config::get_LEVEL_NORMAL_UNLOCKED() { return GetClamped(keys::normalLevelUnlocked, 0, MAX_LEVEL); }

void Config::set_LEVEL_NORMAL_UNLOCKED(int value) {
    if (value < 0) {
        Set(keys::normalLevelUnlocked, 0);
        return;
    }
    // Limited before the boss test, so a value past the end is tested as MAX_LEVEL.
    value = std::min(value, MAX_LEVEL);
    // Unlocking past a boss level counts the boss (the kill itself is the level's own star quest).
    if (value == 9 || value == 19 || value == 29) {
        // The counter stops at the int limit instead of wrapping, and it is raised before the
        // achievement check runs. The Hard and Hell setters do not count bosses.
        Set(keys::killBoss, Saturating::Add(Get(keys::killBoss), 1));
        CheckCanClaimRewardAchievement(GoalType::KillBoss);
    }
    Set(keys::normalLevelUnlocked, value);
}

// The lower bound is -1, the default of a key never written. The setter stores 0 or more, so -1
// tells "nothing unlocked yet" from "first level unlocked".
int Config::get_LEVEL_HARD_UNLOCKED() { return GetClamped(keys::hardLevelUnlocked, -1, MAX_LEVEL); }
void Config::set_LEVEL_HARD_UNLOCKED(int value) {
    // The inner max keeps the upper bound from falling below the lower one, which std::clamp does
    // not allow.
    Set(keys::hardLevelUnlocked, std::clamp(value, 0, std::max(MAX_LEVEL, 0)));
}
int Config::get_LEVEL_HELL_UNLOCKED() { return GetClamped(keys::hellLevelUnlocked, -1, MAX_LEVEL); }
void Config::set_LEVEL_HELL_UNLOCKED(int value) {
    Set(keys::hellLevelUnlocked, std::clamp(value, 0, std::max(MAX_LEVEL, 0)));
}

// Reads through the properties, so the result is already limited; Hard and Hell can give -1.
int Config::GetDifficultyUnlockedLevel(LevelDifficulty _difficulty) {
    switch (_difficulty) {
    case LevelDifficulty::Normal: return LEVEL_NORMAL_UNLOCKED;
    case LevelDifficulty::Hard: return LEVEL_HARD_UNLOCKED;
    case LevelDifficulty::Hell: return LEVEL_HELL_UNLOCKED;
    }
    return 0;
}

// ---------------------------------------------------------------- stars

std::vector<int> Config::GetMapStar(int _map, int _difficulty) {
    return GetIntList(MapStarKey(_map, _difficulty), keys::mapStar.fallback);
}

// Raises the stars of one level and leaves the rest of the map's list as it was.
void Config::SetMapStar(int _level, int _map, int _difficulty, int _starCount) {
    if (_level < 0 || _level >= kLevelsPerMap) {
        eng::Log::Warning("Profile: no level {} in a map; stars of map {} not changed", _level, _map);
        return;
    }
    std::vector<int> stars = GetMapStar(_map, _difficulty);
    // A short list (damaged, or written short by an old restore) gets its missing levels first.
    if (stars.size() < kLevelsPerMap) stars.resize(kLevelsPerMap, 0);
    // Only a better result is stored: with 2 stars kept, a new 1 or 2 changes nothing and a 3
    // replaces it.
    if (stars[static_cast<size_t>(_level)] >= _starCount) return;
    stars[static_cast<size_t>(_level)] = _starCount;
    SetIntList(MapStarKey(_map, _difficulty), stars);
}

// Replaces the whole list without comparing, so unlike the overload for one level it can also
// lower stars.
void Config::SetMapStar(int _map, int _difficulty, const std::vector<int>& _starList) {
    SetIntList(MapStarKey(_map, _difficulty), _starList);
}

// The claims come from the stored record, while Loot is the sum of the map's stars at this moment.
Config::StarQuestConfig Config::GetStarQuest(int _map, int _difficulty) {
    const std::vector<int> stars = GetMapStar(_map, _difficulty);
    const int sum = std::accumulate(stars.begin(), stars.end(), 0);
    const std::string key = StarQuestKey(_map, _difficulty);
    // This record stands when the key is absent or its text cannot be read.
    StarQuestConfig record(false, false, false, sum);
    if (Has(key)) {
        const std::string text = GetText(key, "");
        if (std::optional<StarQuestConfig> stored = StarQuestConfig::FromJson(text)) record = *stored;
        else
            eng::Log::Warning("Profile: \"{}\" holds \"{}\", not a star-quest record; reading no claims", key,
                              eng::Log::Excerpt(text));
    }
    // Overrides the stored total, which may be older than the stars: a record saved at 5 reads 7
    // once two more stars are earned.
    record.Loot = sum;
    return record;
}

// Reads the whole record, changes one claim and writes it all back, so the other two claims are
// kept.
void Config::SetStarQuest1(int _map, int _difficulty, bool isClaimed_1) {
    StarQuestConfig record = GetStarQuest(_map, _difficulty);
    record.IsClaimed_1 = isClaimed_1;
    SetText(StarQuestKey(_map, _difficulty), record.ToJson());
}

void Config::SetStarQuest2(int _map, int _difficulty, bool isClaimed_2) {
    StarQuestConfig record = GetStarQuest(_map, _difficulty);
    record.IsClaimed_2 = isClaimed_2;
    SetText(StarQuestKey(_map, _difficulty), record.ToJson());
}

void Config::SetStarQuest3(int _map, int _difficulty, bool isClaimed_3) {
    StarQuestConfig record = GetStarQuest(_map, _difficulty);
    record.IsClaimed_3 = isClaimed_3;
    SetText(StarQuestKey(_map, _difficulty), record.ToJson());
}

std::array<int, 3> Config::GetStarProgressive(int _map, int _difficulty) {
    const StarQuestConfig record = GetStarQuest(_map, _difficulty);
    return {record.IsClaimed_1 ? 1 : 0, record.IsClaimed_2 ? 1 : 0, record.IsClaimed_3 ? 1 : 0};
}

// ---------------------------------------------------------------- reward

int Config::CalculateLevelReward() {
    const int level = CURRENT_LEVEL;
    int map = CURRENT_MAP;
    int difficulty = static_cast<int>(CURRENT_DIFFICULTY.Get());
    // The current map is limited by MapCount(), not by the length of the factor table, so both
    // indexes are checked before use.
    if (map < 0 || map >= static_cast<int>(kMapFactor.size()) || difficulty < 0 ||
        difficulty >= static_cast<int>(kDifficultyFactor.size())) {
        eng::Log::Warning("Profile: no reward factor for map {} in difficulty {}; using the nearest", map, difficulty);
        map = std::clamp(map, 0, static_cast<int>(kMapFactor.size()) - 1);
        difficulty = std::clamp(difficulty, 0, static_cast<int>(kDifficultyFactor.size()) - 1);
    }
    // Single precision, in this order, then truncated and halved.
    const float base = static_cast<float>(250 * level + 750);
    // Each product is rounded to single precision, so changing the order could change the result.
    // Level 0 of map 0 in Hard gives 1.0 * 750 * 1.5 = 1125, and the integer halving drops the
    // remainder: 562.
    const float x = Float32::Mul(Float32::Mul(kMapFactor[static_cast<size_t>(map)], base),
                                 kDifficultyFactor[static_cast<size_t>(difficulty)]);
    return static_cast<int>(x) / 2;
}

} // namespace game
