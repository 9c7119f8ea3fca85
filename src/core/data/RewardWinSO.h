#pragma once
// The first-clear reward table: hero fragments paid the first time a level is won.
#include <vector>

namespace game {

struct RewardWin {
    int level = 0;      // global level number (map × 10 + level)
    int fragId = 0;     // hero whose fragments are given; negative: no fragments
    int amount = 0;     // fragments
    int difficulty = 0; // Normal 0, Hard 1, Hell 2

    RewardWin() = default;
    RewardWin(int _level, int _fragId, int _amount, int _difficulty)
        : level(_level), fragId(_fragId), amount(_amount), difficulty(_difficulty) {}
};

// One row of the imported reward table.
struct RewardLevel {
    int level = 0;
    int fragId = 0;
    int amount = 0;
    int difficultyId = 0;
};

struct RewardWinSO {
    std::vector<RewardWin> rewardWins;

    // The first entry of that level and difficulty, in list order; nullptr when there is none.
    const RewardWin* GetRewardWin(int level, int difficultyId) const;
    // Appends the row as a table entry.
    void RecruitData(const RewardLevel& rewardLevel);
};

} // namespace game
