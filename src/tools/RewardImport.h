#pragma once
// The import of the first-clear reward table: a delimited text table (comma, semicolon or tab, guessed
// from the header row) with the cells level, difficulty, fragment hero id, fragment amount on each row
// after the header, written out as the reward table's data file. A row that does not parse stops the
// import before anything is written, naming its line.
#include "core/data/RewardWinSO.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace game {

// The rows of a delimited text, each with the line it came from (blank lines are left out).
struct DelimitedTable {
    char delimiter = ',';
    std::vector<std::vector<std::string>> rows;
    std::vector<int> lines; // 1-based line of each row
};

// Guesses the delimiter from the header row and splits the text into rows of cells. Cells may be
// quoted ("a;b", with "" for a quote). False when there is no header row, the header holds none of the
// three delimiters, or a quote is left open (the error names the line).
bool ReadDelimitedTable(std::string_view text, DelimitedTable& table, std::string& error);

// A cell as a whole number: -1 for an empty cell, none for text that is not a whole number.
std::optional<int> StringParse(std::string_view str);

// Builds the reward rows of every row after the header, in file order. A row is bad when it has fewer
// than four cells, a cell that is not a whole number, no level or difficulty, a negative level, a
// difficulty other than 0, 1 or 2, or a fragment amount that is missing or negative; an empty fragment
// id means no fragments (-1). False names the first bad line.
bool ParseRewardRows(const DelimitedTable& table, std::vector<RewardLevel>& rows, std::string& error);

// The reward table's data file text: {"rewardWins": [...]} with one entry per line.
std::string RewardWinJson(const RewardWinSO& rewardWinSo);

// The import itself, run by hand: table file in, data file out.
class WriteCSV {
public:
    WriteCSV(std::string csvPath, std::string jsonPath);

    // Reads the table and, only when every row parses, refills the reward table in file order and
    // replaces the data file (written beside it first, then moved over it). False with the error
    // ("<file>: line <n>: <problem>") when anything fails; the old data file is then untouched.
    bool WriteCSVRewardLevelEz(std::string& error);

    const RewardWinSO& rewardWins() const { return rewardWinSo; }

private:
    std::string csvPath_;
    std::string jsonPath_;
    RewardWinSO rewardWinSo;
};

} // namespace game
