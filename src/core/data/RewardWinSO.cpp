#include "core/data/RewardWinSO.h"

namespace game {

const RewardWin* RewardWinSO::GetRewardWin(int level, int defficutlyId) const {
    for (const RewardWin& reward : rewardWins) {
        if (reward.level == level && reward.difficulty == defficutlyId) return &reward;
    }
    return nullptr;
}

void RewardWinSO::RecruitData(const RewardLevel& rewardLevel) {
    rewardWins.emplace_back(rewardLevel.level, rewardLevel.fragId, rewardLevel.amount, rewardLevel.difficutlyId);
}

} // namespace game
