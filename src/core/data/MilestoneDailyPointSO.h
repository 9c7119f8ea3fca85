#pragma once
// A daily-point chest: the points it needs and what it gives.
#include "core/data/Milestone.h"

namespace game {

struct MilestoneDailyPointSO {
    int id = 0;
    int milestone = 0; // daily points needed
    Reward reward;
};

} // namespace game
