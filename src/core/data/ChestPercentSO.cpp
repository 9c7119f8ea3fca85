/*
 * Picks one entry among those sharing a chest id, its chance proportional to its percentage, by
 * walking a running sum up to a random draw.
 */
#include "core/data/ChestPercentSO.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"

namespace game {

std::optional<ChestPercentSO::ChestPercentInfo> ChestPercentSO::GetFragmentsByChestId(int chestId) const {
    return GetFragmentsByChestId(chestId, eng::Random::Generator());
}

std::optional<ChestPercentSO::ChestPercentInfo> ChestPercentSO::GetFragmentsByChestId(int chestId,
                                                                                      std::mt19937& random) const {
    std::vector<const ChestPercentInfo*> entries;
    long long total = 0;
    for (const ChestPercentInfo& info : chestsPercentInfo) {
        if (info.chestId != chestId) continue;
        entries.push_back(&info);
        total += info.percentage;
    }
    if (!entries.empty()) {
        // A draw from 1 to the total: with all weights at 0 the draw is 1 and no entry reaches it.
        const long long draw = std::uniform_int_distribution<long long>(1, total < 1 ? 1 : total)(random);
        // Weights need not add up to 100: with 20, 30 and 10 the draw runs from 1 to 60, and a 45
        // passes 20 and stops at 50, the second entry. A zero weight never raises the sum, so its
        // entry is never picked.
        long long sum = 0;
        for (const ChestPercentInfo* info : entries) {
            sum += info->percentage;
            if (sum >= draw) return *info;
        }
    }
    eng::Log::Error("fragmentsId is null");
    return std::nullopt;
}

} // namespace game
