#pragma once
// A chest kind with the tier odds of its draw.
#include "core/data/GameConst.h"

#include <string>
#include <vector>

namespace game {

struct TierPercent {
    Tier tier = Tier::S;
    int percentNum = 0;   // weight of the tier in a draw
    int amount = 0;       // fragments given (lower end of a repeated hero's range)
    int randomAmount = 0; // upper end of a repeated hero's range
};

struct ChestInfoSO {
    ChestType chestType = ChestType::None;
    std::string chestName;
    std::string sprite;                    // picture name
    std::vector<TierPercent> tierPercents; // in draw order
};

} // namespace game
