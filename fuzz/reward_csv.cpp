// The first-clear reward table: any text either imports as rows that are all in range, or names the line
// that stops it; the rows always write out as the reward table's JSON.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "tools/RewardImport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    game::StringParse(text);
    game::DelimitedTable table;
    std::string error;
    if (!game::ReadDelimitedTable(text, table, error)) {
        if (error.empty()) std::abort();
        return 0;
    }
    if (table.rows.size() != table.lines.size()) std::abort();
    std::vector<game::RewardLevel> rows;
    if (!game::ParseRewardRows(table, rows, error)) {
        if (error.empty()) std::abort();
        return 0;
    }
    game::RewardWinSO rewards;
    for (const game::RewardLevel& row : rows) {
        if (row.level < 0 || row.difficultyId < 0 || row.difficultyId > 2 || row.amount < 0) std::abort();
        rewards.RecruitData(row);
    }
    if (nlohmann::json::parse(game::RewardWinJson(rewards), nullptr, false).is_discarded()) std::abort();
    return 0;
}
