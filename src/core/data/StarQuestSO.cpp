/*
 * Finds star rewards by exact milestone match, not by reaching a threshold.
 */
#include "core/data/StarQuestSO.h"

namespace game {

const std::vector<Reward>* StarQuestSO::GetReward(int milestone) const {
    for (const MilestoneMap& entry : milestones) {
        if (entry.milestone == milestone) return &entry.rewards;
    }
    return nullptr;
}

} // namespace game
