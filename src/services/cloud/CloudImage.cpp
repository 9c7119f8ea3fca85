/*
 * Converts the profile to a cloud record and back by way of Config::PlayerData. A save runs
 * FromProfile and then ToRecord, which writes each value as JSON text; a load runs FromRecord,
 * which reads the keys back with type checks and yields an image only if all of them pass.
 * CompareProgress ranks two such images without touching the profile. The functions hold no state
 * of their own, and the profile is only read here: applying an image is left to the caller.
 */
#include "services/cloud/CloudImage.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <stdexcept>
#include <tuple>

#include "core/profile/ConfigJson.h"
#include "core/profile/ProfileCatalogue.h"

namespace game::CloudImage {

namespace {

using Difficulty = Config::LevelDifficulty;

// Makes one record for each map from 0 up to the one holding the unlocked level. If a map had 10
// levels, unlocked 25 would give 25 / 10 = 2, so maps 0, 1 and 2.
std::vector<Config::VirtualLevelData> MapRecords(int unlocked, Difficulty difficulty) {
    std::vector<Config::VirtualLevelData> maps;
    // Without this return, -1 divided by the map size would round to 0 and a locked difficulty
    // would still get a record for map 0.
    if (unlocked < 0) return maps; // a locked difficulty has no map records
    const int d = static_cast<int>(difficulty);
    for (int map = 0; map <= unlocked / Config::LEVELS_PER_MAP; ++map) {
        Config::VirtualLevelData v;
        v.map = map;
        v.starCount = Config::GetMapStar(map, d);
        const std::array<int, 3> claimed = Config::GetStarProgressive(map, d);
        v.progressive = std::vector<int>(claimed.begin(), claimed.end());
        maps.push_back(std::move(v));
    }
    return maps;
}

// Ids run from 0 to the catalogue's count, so a record's index equals its ID. With no catalogue
// the list is empty.
std::vector<Config::VirtualCharacterData> HeroRecords() {
    std::vector<Config::VirtualCharacterData> heroes;
    const ProfileCatalogue* catalogue = Config::Catalogue();
    const int count = catalogue ? catalogue->CharacterCount() : 0;
    for (int id = 0; id < count; ++id) {
        Config::VirtualCharacterData r;
        r.ID = id;
        r.unlocked = Config::CheckOwnedCharacter(id);
        r.fragmentCount = Config::GetCharacterFragment(id);
        // A hero not owned keeps its fragment count, but its upgrades and skins stay unset rather
        // than being filled with zeros.
        if (*r.unlocked) {
            const std::array<int, 4> upgrades = Config::GetCharacterUpgrade(id);
            const std::array<int, 4> skins = Config::GetCharacterSkins(id);
            r.upgrades = std::vector<int>(upgrades.begin(), upgrades.end());
            r.skins = std::vector<int>(skins.begin(), skins.end());
        }
        heroes.push_back(std::move(r));
    }
    return heroes;
}

// An absent list becomes "[]", not null, because ReadKey accepts nothing but an array for these
// keys.
template <class T> std::string ArrayText(const std::optional<std::vector<T>>& items) {
    nlohmann::json array = nlohmann::json::array();
    if (items)
        for (const T& item : *items) array.push_back(item);
    return array.dump();
}

// One key of the record as JSON; false with the reason when it is missing or not of type T.
template <class T> bool ReadKey(const eng::sdk::CloudRecord& record, const char* key, T& out, std::string& error) {
    const auto it = record.find(key);
    if (it == record.end()) {
        error = std::string("the cloud record has no \"") + key + "\"";
        return false;
    }
    // With exceptions switched off here, bad text gives a discarded value, which the test below
    // turns into the same error as a wrong type.
    const nlohmann::json json = nlohmann::json::parse(it->second, nullptr, false);
    try {
        if (json.is_discarded()) throw std::invalid_argument("not JSON");
        if constexpr (std::is_same_v<T, int>) {
            // get<int>() would accept other types too, turning 3.5 into 3 and true into 1, so the
            // type is tested before the conversion.
            if (!json.is_number_integer()) throw std::invalid_argument("not an integer");
        } else {
            if (!json.is_array()) throw std::invalid_argument("not an array");
        }
        // An element that does not convert makes get throw, so one bad record rejects the whole
        // array and `out` keeps its old value.
        out = json.get<T>();
        return true;
    } catch (const std::exception&) {
        error = std::string("the cloud record's \"") + key + "\" is not of its form";
        return false;
    }
}

// Adds up the stars of the three difficulties, skipping lists and counts that are not set. A
// negative entry counts as 0, so {3, -1, 2} adds 5.
int TotalStars(const Config::PlayerData& image) {
    int total = 0;
    for (const auto* maps : {&image.NormalLevels, &image.HardLevels, &image.HellLevels}) {
        if (!*maps) continue;
        for (const Config::VirtualLevelData& v : **maps)
            if (v.starCount)
                for (int s : *v.starCount) total += std::max(s, 0);
    }
    return total;
}

} // namespace

Config::PlayerData FromProfile(const std::string& savedAt) {
    Config::PlayerData image;
    image.Gold = Config::GOLD.Get();
    image.Gem = Config::GEM.Get();
    image.UnlockedLevelNormal = Config::LEVEL_NORMAL_UNLOCKED.Get();
    image.UnlockedLevelHard = Config::LEVEL_HARD_UNLOCKED.Get();
    image.UnlockedLevelHell = Config::LEVEL_HELL_UNLOCKED.Get();
    image.NormalLevels = MapRecords(*image.UnlockedLevelNormal, Difficulty::Normal);
    image.HardLevels = MapRecords(*image.UnlockedLevelHard, Difficulty::Hard);
    image.HellLevels = MapRecords(*image.UnlockedLevelHell, Difficulty::Hell);
    image.Characters = HeroRecords();
    image.DataTime = savedAt;
    return image;
}

// The defaults for unset levels (0 for Normal, -1 for Hard and Hell) match those in
// CompareProgress, so an unset level ranks the same before and after a round trip. Change them in
// both places together.
eng::sdk::CloudRecord ToRecord(const Config::PlayerData& image) {
    eng::sdk::CloudRecord record;
    record[Config::GOLD_DATA] = std::to_string(image.Gold.value_or(0));
    record[Config::GEM_DATA] = std::to_string(image.Gem.value_or(0));
    record[Config::UNLOCKED_LEVEL_NORMAL_DATA] = std::to_string(image.UnlockedLevelNormal.value_or(0));
    record[Config::UNLOCKED_LEVEL_HARD_DATA] = std::to_string(image.UnlockedLevelHard.value_or(-1));
    record[Config::UNLOCKED_LEVEL_HELL_DATA] = std::to_string(image.UnlockedLevelHell.value_or(-1));
    record[Config::VIRTUAL_CHARACTER_DATA] = ArrayText(image.Characters);
    record[Config::VIRTUAL_NORMAL_LEVEL_DATA] = ArrayText(image.NormalLevels);
    record[Config::VIRTUAL_HARD_LEVEL_DATA] = ArrayText(image.HardLevels);
    record[Config::VIRTUAL_HELL_LEVEL_DATA] = ArrayText(image.HellLevels);
    // dump() adds the quotes and escapes that make the text a JSON string; the plain digits above
    // are valid JSON already.
    record[Config::DATATIME_DATA] = nlohmann::json(image.DataTime.value_or("")).dump();
    return record;
}

// Looks at the gold key alone. A record that has it but lacks another required key is not empty,
// and FromRecord reports it as an error.
bool IsEmpty(const eng::sdk::CloudRecord& record) { return !record.count(Config::GOLD_DATA); }

ReadResult FromRecord(const eng::sdk::CloudRecord& record) {
    ReadResult result;
    Config::PlayerData image;
    int gold = 0, gem = 0, normal = 0, hard = 0, hell = 0;
    std::vector<Config::VirtualCharacterData> heroes;
    std::vector<Config::VirtualLevelData> normalMaps, hardMaps, hellMaps;
    std::string& e = result.error;
    // The chain stops at the first key that fails, so `error` names that one. The values go into
    // locals first, and `result.image` is set only after every key has passed, so a caller never
    // gets a partly filled image.
    const bool ok = ReadKey(record, Config::GOLD_DATA, gold, e) && ReadKey(record, Config::GEM_DATA, gem, e) &&
        ReadKey(record, Config::UNLOCKED_LEVEL_NORMAL_DATA, normal, e) &&
        ReadKey(record, Config::UNLOCKED_LEVEL_HARD_DATA, hard, e) &&
        ReadKey(record, Config::UNLOCKED_LEVEL_HELL_DATA, hell, e) &&
        ReadKey(record, Config::VIRTUAL_CHARACTER_DATA, heroes, e) &&
        ReadKey(record, Config::VIRTUAL_NORMAL_LEVEL_DATA, normalMaps, e) &&
        ReadKey(record, Config::VIRTUAL_HARD_LEVEL_DATA, hardMaps, e) &&
        ReadKey(record, Config::VIRTUAL_HELL_LEVEL_DATA, hellMaps, e);
    if (!ok) return result;
    image.Gold = gold;
    image.Gem = gem;
    image.UnlockedLevelNormal = normal;
    image.UnlockedLevelHard = hard;
    image.UnlockedLevelHell = hell;
    image.Characters = std::move(heroes);
    image.NormalLevels = std::move(normalMaps);
    image.HardLevels = std::move(hardMaps);
    image.HellLevels = std::move(hellMaps);
    result.image = std::move(image);
    return result;
}

// Tuples compare from left to right, so a later value matters only when all earlier ones tie. With
// equal levels, 30 stars and 500 gold beat 28 stars and 9000 gold. Gems, heroes and DataTime play
// no part, so 0 does not mean that the images are equal.
int CompareProgress(const Config::PlayerData& a, const Config::PlayerData& b) {
    auto key = [](const Config::PlayerData& p) {
        return std::make_tuple(p.UnlockedLevelNormal.value_or(0), p.UnlockedLevelHard.value_or(-1),
                               p.UnlockedLevelHell.value_or(-1), TotalStars(p), p.Gold.value_or(0));
    };
    const auto ka = key(a), kb = key(b);
    return ka < kb ? -1 : (kb < ka ? 1 : 0);
}

} // namespace game::CloudImage
