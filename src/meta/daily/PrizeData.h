#pragma once
// Readers of the prize lists and spin milestones the daily reward and lucky wheel layouts carry:
// prizes as {"prizeName": "Gold", "quantity": 100, "probability": 10} (probability is a weight and may be
// left out) and milestones as {"description": "...", "goal": 5, "reward": {"amount": 50, "type": "Gem"}}.
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/data/Milestone.h"
#include "core/profile/Config.h"
#include "engine/core/Reflection.h"

namespace game {

// "Skin", "Gold", "Gem", "SilverChest" or "GoldChest"; false for any other text.
bool PrizeTypeFromName(std::string_view name, Config::PrizeType& type);
bool ReadPrizes(const eng::Json& j, std::vector<Config::Prize>& out, std::string& err);
bool ReadMilestones(const eng::Json& j, std::vector<Milestone>& out, std::string& err);
// A "{hero}_{skin}" pair as its two numbers; (-1, -1) for a text without the underscore.
std::pair<int, int> SplitSkin(const std::string& pair);

} // namespace game
