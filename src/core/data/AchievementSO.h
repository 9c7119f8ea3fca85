#pragma once
// An achievement: a profile counter followed through successive milestones.
#include "core/data/GameConst.h"
#include "core/data/Milestone.h"

#include <string>
#include <vector>

namespace game {

struct AchievementSO {
    int id = 0;
    std::string avatar; // picture name
    std::string achievementName;
    std::string description;
    GoalType goalType = GoalType::CollectGold;
    std::vector<Milestone> milestones; // in order; never empty in valid data

    // The milestone at `index`; an index at or past the end gives the last one.
    const Milestone& GetMilestoneByIndex(int index) const;
    // Number of milestones.
    int GetMilestoneSize() const { return static_cast<int>(milestones.size()); }
    // The last milestone.
    const Milestone& GetLastMilestone() const;
};

} // namespace game
