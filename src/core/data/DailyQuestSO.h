#pragma once
// A daily quest: one daily counter, today's goal and its reward.
#include "core/data/GameConst.h"
#include "core/data/Milestone.h"

#include <string>

namespace game {

struct DailyQuestSO {
    int id = 0;
    std::string avatar; // picture name
    std::string questName;
    std::string description;
    int point = 0; // daily points granted when the reward is taken
    GameConst::DailyQuestType goalType = GameConst::DailyQuestType::Login;
    Milestone milestone; // goal: the count to reach today; reward: paid on claim
};

} // namespace game
