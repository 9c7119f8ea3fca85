#pragma once
// What the profile rules need of the designer data: the roster size, heroes by id and the quest and
// achievement goals. The catalogue hands the profile one of these; tests hand it a small one.
#include "core/data/AchievementSO.h"
#include "core/data/AssetCatalogue.h"
#include "core/data/DailyQuestSO.h"
#include "core/data/GameConst.h"
#include "core/data/ScriptableCharacter.h"

namespace game {

class ProfileCatalogue {
public:
    virtual ~ProfileCatalogue() = default;
    // Number of heroes in the roster (their ids are 0 to n - 1).
    virtual int CharacterCount() const = 0;
    // The first hero with that id, or nullptr.
    virtual const ScriptableCharacter* GetCharacterByID(int id) const = 0;
    // The first achievement of that goal, or nullptr.
    virtual const AchievementSO* GetAchievementByType(GoalType type) const = 0;
    // The first daily quest of that type, or nullptr.
    virtual const DailyQuestSO* GetDailyQuestByType(GameConst::DailyQuestType type) const = 0;
};

// The profile's view of a loaded asset catalogue; the catalogue must outlive the view.
class AssetCatalogueView final : public ProfileCatalogue {
public:
    explicit AssetCatalogueView(const AssetCatalogue& catalogue) : catalogue_(catalogue) {}

    int CharacterCount() const override { return static_cast<int>(catalogue_.charactersList.size()); }
    const ScriptableCharacter* GetCharacterByID(int id) const override { return catalogue_.GetCharacterByID(id); }
    const AchievementSO* GetAchievementByType(GoalType type) const override {
        return catalogue_.GetAchievementByType(type);
    }
    const DailyQuestSO* GetDailyQuestByType(GameConst::DailyQuestType type) const override {
        return catalogue_.GetDailyQuestByType(type);
    }

private:
    const AssetCatalogue& catalogue_;
};

} // namespace game
