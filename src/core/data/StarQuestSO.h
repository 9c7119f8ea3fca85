#pragma once
// The star milestones of one map in one difficulty.
#include "core/data/Milestone.h"

#include <vector>

namespace game {

struct MilestoneMap {
    int milestone = 0; // stars needed
    std::vector<Reward> rewards;
};

struct StarQuestSO {
    int map = 0; // 0-based
    int difficulty = 0;
    std::vector<MilestoneMap> milestones;

    // The rewards of the first entry of that star count; nullptr when there is none.
    const std::vector<Reward>* GetReward(int milestone) const;
};

} // namespace game
