/*
 * Looks up and fills the first-clear reward table.
 */
#include "core/data/RewardWinSO.h"

namespace game {

// The pointer refers into the vector, so a later RecruitData may invalidate it by reallocating.
const RewardWin* RewardWinSO::GetRewardWin(int level, int difficultyId) const {
    for (const RewardWin& reward : rewardWins) {
        if (reward.level == level && reward.difficulty == difficultyId) return &reward;
    }
    return nullptr;
}

void RewardWinSO::RecruitData(const RewardLevel& rewardLevel) {
    rewardWins.emplace_back(rewardLevel.level, rewardLevel.fragId, rewardLevel.amount, rewardLevel.difficultyId);
}

} // namespace game
