#pragma once
// A reward and a counter target with its reward, shared by achievements, daily quests and star quests.
#include "core/data/GameConst.h"

#include <string>

namespace game {

struct Reward {
    int amount = 0;
    ItemTypeShop type = ItemTypeShop::Gem; // what is given
};

struct Milestone {
    std::string description;
    int goal = 0; // the counter value to reach
    Reward reward;
};

} // namespace game
