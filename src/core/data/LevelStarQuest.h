#pragma once
// The star conditions of one level, found by the name "Level_{global level}".
#include "core/data/GameConst.h"

#include <string>
#include <vector>

namespace game {

struct QuestDetail {
    QuestType questType = QuestType::ClearLevel;
    float detail = 0.0f; // kill count, HP percentage or seconds, as the type says

    // The condition's label with its number filled in; empty for an unknown type.
    std::string questDetail() const;
};

struct LevelStarQuest {
    std::string name; // "Level_{0}" with map × 10 + level
    std::vector<QuestDetail> questDetails = std::vector<QuestDetail>(3);
};

} // namespace game
