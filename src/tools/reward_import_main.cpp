// reward_import: turns the first-clear reward table "data/Reward(CSV).csv" into the reward table's
// data file "data/assets/reward_win.json". Run by hand after editing the table.
//   reward_import [table.csv [reward_win.json]]
#include "tools/RewardImport.h"

#include "engine/core/Log.h"

#include <string>
#include <string_view>

int main(int argc, char** argv) {
    if (argc > 3 || (argc > 1 && (std::string_view(argv[1]) == "-h" || std::string_view(argv[1]) == "--help"))) {
        eng::Log::Info("usage: reward_import [table.csv [reward_win.json]]");
        return argc > 3 ? 2 : 0;
    }
    const std::string csvPath = argc > 1 ? argv[1] : GAME_SOURCE_DIR "/data/Reward(CSV).csv";
    const std::string jsonPath = argc > 2 ? argv[2] : GAME_SOURCE_DIR "/data/assets/reward_win.json";
    game::WriteCSV importer(csvPath, jsonPath);
    std::string error;
    if (!importer.WriteCSVRewardLevelEz(error)) {
        eng::Log::Error("Reward table not imported: {}", error);
        return 1;
    }
    eng::Log::Info("Wrote {} rewards to {}", importer.rewardWins().rewardWins.size(), jsonPath);
    return 0;
}
