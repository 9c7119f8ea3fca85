// Applying the cloud image to the profile.
#include "core/profile/Config.h"

#include <algorithm>

#include "core/profile/HeroRecord.h"
#include "core/profile/PrefsTransaction.h"
#include "core/profile/ProfileCatalogue.h"
#include "core/profile/ProfileStore.h"
#include "engine/core/Log.h"

namespace game {

namespace keys = ProfileKeys;
using namespace ProfileStore;

namespace {

using HeroRecord::kLastStage;
constexpr size_t kRecordSlots = HeroRecord::kSlots;
constexpr size_t kSkinSlots = HeroRecord::kSkinCount;
constexpr int kLevelsPerMap = Config::LEVELS_PER_MAP;
constexpr int kMaxStars = 3;

// A balance from the image replaces the local one as it is: restoring is neither earning nor spending,
// so no counter, quest or achievement moves.
void RestoreBalance(const keys::IntKey& key, int value, const char* field) {
    if (value < 0) {
        eng::Log::Warning("Cloud restore: {} is {}; restoring 0", field, value);
        value = 0;
    }
    Set(key, value);
    Post(EventID::UpdateWallet);
}

// An unlocked level of the image, kept inside the levels that exist.
int RestoredLevel(int value, const char* field) {
    const int last = std::max(Config::MAX_LEVEL - 1, 0);
    if (value > last) {
        eng::Log::Warning("Cloud restore: {} is {}, past the last level; restoring {}", field, value, last);
        return last;
    }
    return value;
}

// A locked difficulty (-1) stays locked; the difficulty setters cannot lock, so the key is written here.
void RestoreDifficultyUnlock(const keys::IntKey& key, int value, const char* field) {
    if (value < 0) {
        if (value < -1) eng::Log::Warning("Cloud restore: {} is {}; restoring it locked", field, value);
        Set(key, -1);
        return;
    }
    Set(key, RestoredLevel(value, field));
}

// The hero record inside its ranges: four slots, stage 0..4, each level at most the stage's cap.
std::array<int, 4> RestoredRecord(int id, const std::vector<int>& upgrades) {
    std::array<int, 4> record{};
    bool changed = upgrades.size() != kRecordSlots;
    for (size_t i = 0; i < kRecordSlots && i < upgrades.size(); ++i) record[i] = upgrades[i];
    const int stage = std::clamp(record[0], 0, kLastStage);
    changed |= stage != record[0];
    record[0] = stage;
    for (size_t i = 1; i < kRecordSlots; ++i) {
        const int level = std::clamp(record[i], 0, HeroRecord::UpgradeCap(stage));
        changed |= level != record[i];
        record[i] = level;
    }
    if (changed)
        eng::Log::Warning("Cloud restore: hero {} has upgrades out of range; restoring them as {}", id,
                          ProfileEncoding::JoinInts(record));
    return record;
}

// The skin flags as 0 or 1; skin 0 belongs to every hero.
std::array<int, 4> RestoredSkins(int id, const std::vector<int>& skins) {
    std::array<int, 4> flags{};
    bool changed = skins.size() != kSkinSlots;
    for (size_t i = 0; i < kSkinSlots && i < skins.size(); ++i) flags[i] = skins[i];
    for (size_t i = 0; i < kSkinSlots; ++i) {
        const int flag = i == 0 ? 1 : std::clamp(flags[i], 0, 1);
        changed |= flag != flags[i];
        flags[i] = flag;
    }
    if (changed)
        eng::Log::Warning("Cloud restore: hero {} has skin flags out of range; restoring them as {}", id,
                          ProfileEncoding::JoinInts(flags));
    return flags;
}

void RestoreHeroes(const std::vector<Config::VirtualCharacterData>& characters) {
    const ProfileCatalogue* catalogue = Config::Catalogue();
    if (!catalogue) {
        eng::Log::Warning("Cloud restore: no catalogue to check the heroes against; heroes not restored");
        return;
    }
    const int count = std::min(catalogue->CharacterCount(), static_cast<int>(characters.size()));
    for (int i = 0; i < count; ++i) {
        const Config::VirtualCharacterData& r = characters[static_cast<size_t>(i)];
        if (!catalogue->GetCharacterByID(r.ID)) {
            eng::Log::Warning("Cloud restore: no hero {} in the catalogue; skipping its record", r.ID);
            continue;
        }
        if (r.unlocked.value_or(false) && !Config::CheckOwnedCharacter(r.ID)) Config::BuyCharacter(r.ID, false);
        // An empty array is what the image carries for a hero it has no values for: it changes nothing.
        if (r.upgrades && !r.upgrades->empty()) Config::SetCharacterUpgrade(r.ID, RestoredRecord(r.ID, *r.upgrades));
        if (r.skins && !r.skins->empty()) Config::SetCharacterSkins(r.ID, RestoredSkins(r.ID, *r.skins));
        if (r.fragmentCount) {
            int fragments = *r.fragmentCount;
            if (fragments < 0) {
                eng::Log::Warning("Cloud restore: hero {} has {} fragments; restoring 0", r.ID, fragments);
                fragments = 0;
            }
            Config::SetCharacterFragment(r.ID, fragments);
        }
    }
}

void RestoreLevels(const std::vector<Config::VirtualLevelData>& levels, Config::LevelDifficulty difficulty) {
    const int d = static_cast<int>(difficulty);
    const int maps = std::max(Config::MAX_LEVEL, 0) / kLevelsPerMap;
    for (const Config::VirtualLevelData& v : levels) {
        if (v.map < 0 || v.map >= maps) {
            eng::Log::Warning("Cloud restore: there is no map {} (difficulty {}); skipping its record", v.map, d);
            continue;
        }
        if (v.starCount) {
            if (v.starCount->size() != static_cast<size_t>(kLevelsPerMap)) {
                eng::Log::Warning(
                    "Cloud restore: map {} (difficulty {}) has {} star entries, not {}; its stars are kept", v.map, d,
                    v.starCount->size(), kLevelsPerMap);
            } else {
                std::vector<int> stars = *v.starCount;
                for (int& s : stars) {
                    const int clamped = std::clamp(s, 0, kMaxStars);
                    if (clamped != s)
                        eng::Log::Warning("Cloud restore: map {} (difficulty {}) has {} stars on a level; restoring {}",
                                          v.map, d, s, clamped);
                    s = clamped;
                }
                Config::SetMapStar(v.map, d, stars);
            }
        }
        if (v.progressive) {
            const std::vector<int>& p = *v.progressive;
            auto claimed = [&p](size_t i) { return i < p.size() && p[i] == 1; };
            Config::SetStarQuest1(v.map, d, claimed(0));
            Config::SetStarQuest2(v.map, d, claimed(1));
            Config::SetStarQuest3(v.map, d, claimed(2));
        }
    }
}

} // namespace

void Config::UpdatePlayerData() {
    PrefsTransaction change; // the cloud copy replaces the profile whole, never half of it
    const PlayerData image = playerData;
    if (image.Gold) RestoreBalance(keys::gold, *image.Gold, GOLD_DATA);
    if (image.Gem) RestoreBalance(keys::gem, *image.Gem, GEM_DATA);
    if (image.UnlockedLevelNormal) {
        if (*image.UnlockedLevelNormal < 0)
            eng::Log::Warning("Cloud restore: {} is {}; restoring 0", UNLOCKED_LEVEL_NORMAL_DATA,
                              *image.UnlockedLevelNormal);
        // Through the setter: its clamp and the boss counter apply as to any unlock.
        LEVEL_NORMAL_UNLOCKED = RestoredLevel(*image.UnlockedLevelNormal, UNLOCKED_LEVEL_NORMAL_DATA);
    }
    if (image.UnlockedLevelHard)
        RestoreDifficultyUnlock(keys::hardLevelUnlocked, *image.UnlockedLevelHard, UNLOCKED_LEVEL_HARD_DATA);
    if (image.UnlockedLevelHell)
        RestoreDifficultyUnlock(keys::hellLevelUnlocked, *image.UnlockedLevelHell, UNLOCKED_LEVEL_HELL_DATA);
    if (image.Characters) RestoreHeroes(*image.Characters);
    if (image.NormalLevels) RestoreLevels(*image.NormalLevels, LevelDifficulty::Normal);
    if (image.HardLevels) RestoreLevels(*image.HardLevels, LevelDifficulty::Hard);
    if (image.HellLevels) RestoreLevels(*image.HellLevels, LevelDifficulty::Hell);
    // DataTime only tells when the image was saved.
}

} // namespace game
