#pragma once
// Weighted fragment sets per chest id. Nothing in the game reads this asset; it is kept with its pick.
#include "core/data/GameConst.h"

#include <optional>
#include <random>
#include <vector>

namespace game {

struct ChestPercentSO {
    struct ChestPercentInfo {
        int chestId = 0;
        ChestType chestType = ChestType::None;
        std::vector<int> fragmentsId;
        int percentage = 0;
        int amount = 0;
    };

    std::vector<ChestPercentInfo> chestsPercentInfo;

    // A weighted pick among the entries of that chest id, drawn from the engine's generator;
    // none (logged) when no entry has the id.
    std::optional<ChestPercentInfo> GetFragmentsByChestId(int chestId) const;
    // The same pick drawing from the given generator.
    std::optional<ChestPercentInfo> GetFragmentsByChestId(int chestId, std::mt19937& random) const;
};

} // namespace game
