/*
 * Turns a delimited text table into the reward table's JSON data file. The text is split into rows
 * of cells that remember their source lines, the rows are checked and converted to numbers, and
 * the result is formatted and moved into place. Each stage stops at its first problem and passes a
 * message up, to which the import adds the file's path. Neither the data file nor the table held
 * in memory changes until all the earlier stages have succeeded.
 */
#include "tools/RewardImport.h"

#include "engine/core/Log.h"

#include <fmt/format.h>

#include <array>
#include <charconv>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <system_error>

namespace game {

namespace {

// The order matters: on a tie the earlier delimiter is chosen.
constexpr std::array<char, 3> kDelimiters{',', ';', '\t'};

// Strips spaces and tabs only. The result is a view into the same characters, so it must not
// outlive them.
std::string_view Trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
    return s;
}

// Splits one line into cells; false when a quoted cell is not closed on the line.
bool SplitLine(std::string_view line, char delimiter, std::vector<std::string>& cells) {
    cells.clear();
    std::string cell;
    bool quoted = false;
    for (std::size_t i = 0; i < line.size(); ++i) {
        const char c = line[i];
        if (quoted) {
            // A doubled quote inside a quoted cell stands for one quote, so "a""b" reads as a"b.
            // This test must come before the closing-quote test, which would otherwise end the
            // cell at the first of the pair.
            if (c == '"' && i + 1 < line.size() && line[i + 1] == '"') {
                cell += '"';
                ++i;
            } else if (c == '"') {
                quoted = false;
            } else {
                cell += c;
            }
        } else if (c == '"') {
            // A quote may open in the middle of a cell too: ab"c,d" is the single cell abc,d.
            quoted = true;
        } else if (c == delimiter) {
            cells.push_back(std::move(cell));
            // A moved-from string has no guaranteed content, so it is emptied before the next
            // cell.
            cell.clear();
        } else {
            cell += c;
        }
    }
    if (quoted) return false;
    // The last cell has no delimiter after it. "a,b," therefore gives three cells, the last one
    // empty.
    cells.push_back(std::move(cell));
    return true;
}

// The delimiter that appears most often outside quotes in the header; none when none appears.
std::optional<char> GuessDelimiter(std::string_view header) {
    std::array<int, kDelimiters.size()> counts{};
    bool quoted = false;
    for (char c : header) {
        // A doubled quote flips the state twice and so leaves it unchanged, which lets this simple
        // toggle agree with the splitting above.
        if (c == '"') quoted = !quoted;
        if (quoted) continue;
        for (std::size_t k = 0; k < kDelimiters.size(); ++k) {
            if (c == kDelimiters[k]) ++counts[k];
        }
    }
    std::size_t best = 0;
    for (std::size_t k = 1; k < kDelimiters.size(); ++k) {
        // Only a strictly higher count takes over, so a header with one comma and one semicolon is
        // read as comma-separated.
        if (counts[k] > counts[best]) best = k;
    }
    if (counts[best] == 0) return std::nullopt;
    return kDelimiters[best];
}

// A line of nothing but tabs is blank as well, even in a tab-separated table; a line of bare
// commas is not.
bool IsBlank(std::string_view line) { return Trim(line).empty(); }

} // namespace

bool ReadDelimitedTable(std::string_view text, DelimitedTable& table, std::string& error) {
    // Cleared at once and filled row by row, so after a failure the table may be empty or hold
    // only the first rows.
    table = DelimitedTable{};
    if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3); // byte-order mark
    std::vector<std::string_view> lines;
    // The `<=` yields a last, empty line for text that ends in a newline, and one empty line for
    // empty text, which is then reported as a missing header.
    for (std::size_t start = 0; start <= text.size();) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(start, end - start);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        lines.push_back(line);
        start = end + 1;
    }
    if (lines.empty() || IsBlank(lines.front())) {
        error = "line 1: no header row";
        return false;
    }
    const std::optional<char> delimiter = GuessDelimiter(lines.front());
    if (!delimiter) {
        error = "line 1: the header row holds no comma, semicolon or tab";
        return false;
    }
    table.delimiter = *delimiter;
    std::vector<std::string> cells;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (i > 0 && IsBlank(lines[i])) continue;
        if (!SplitLine(lines[i], table.delimiter, cells)) {
            error = fmt::format("line {}: a quoted cell is not closed", i + 1);
            return false;
        }
        table.rows.push_back(cells);
        table.lines.push_back(static_cast<int>(i + 1));
    }
    return true;
}

// An empty cell and a written -1 give the same result, so callers that must tell them apart have
// to look at the text.
std::optional<int> StringParse(std::string_view str) {
    str = Trim(str);
    if (str.empty()) return -1;
    // std::from_chars takes a minus sign but no plus sign, so "+5" needs its sign removed first.
    if (str.front() == '+') str.remove_prefix(1);
    int value = 0;
    const auto [end, ec] = std::from_chars(str.data(), str.data() + str.size(), value);
    // The whole cell must be used up: "7x" and "3.5" stop early and are refused, as is a number
    // too large for an int.
    if (ec != std::errc{} || end != str.data() + str.size()) return std::nullopt;
    return value;
}

bool ParseRewardRows(const DelimitedTable& table, std::vector<RewardLevel>& rows, std::string& error) {
    // Collected apart from `rows`, so a bad line leaves the caller's rows alone.
    std::vector<RewardLevel> parsed;
    for (std::size_t r = 1; r < table.rows.size(); ++r) {
        const std::vector<std::string>& cells = table.rows[r];
        const int line = table.lines[r];
        const auto fail = [&error, line](const std::string& what) {
            error = fmt::format("line {}: {}", line, what);
            return false;
        };
        // Cells after the fourth are ignored.
        if (cells.size() < 4)
            return fail(
                fmt::format("expected 4 cells (level, difficulty, fragment id, amount), found {}", cells.size()));
        // Cells left to right: level, difficulty, fragment hero id, fragment amount.
        static constexpr std::array<const char*, 4> kNames{"level", "difficulty", "fragment id", "fragment amount"};
        std::array<int, 4> values{};
        // All four cells are converted before any range is checked, so a row with an empty level
        // and the difficulty "x" is reported for the "x".
        for (std::size_t c = 0; c < 4; ++c) {
            const std::optional<int> value = StringParse(cells[c]);
            if (!value) return fail(fmt::format("{} \"{}\" is not a whole number", kNames[c], cells[c]));
            values[c] = *value;
        }
        // Emptiness is read from the text because the converted value is already -1, which would
        // be reported as negative instead of missing.
        const bool levelEmpty = Trim(cells[0]).empty();
        const bool difficultyEmpty = Trim(cells[1]).empty();
        const bool amountEmpty = Trim(cells[3]).empty();
        if (levelEmpty) return fail("level is missing");
        if (values[0] < 0) return fail(fmt::format("level {} is negative", values[0]));
        if (difficultyEmpty) return fail("difficulty is missing");
        if (values[1] < 0 || values[1] > 2) return fail(fmt::format("difficulty {} is not 0, 1 or 2", values[1]));
        // An empty amount would read as -1 fragments, which the win screen would pay out as a loss.
        if (amountEmpty) return fail("fragment amount is missing");
        if (values[3] < 0) return fail(fmt::format("fragment amount {} is negative", values[3]));
        RewardLevel row;
        row.level = values[0];
        row.difficultyId = values[1];
        // The id has no range check; an empty cell arrives here as -1.
        row.fragId = values[2];
        row.amount = values[3];
        parsed.push_back(row);
    }
    rows = std::move(parsed);
    return true;
}

std::string RewardWinJson(const RewardWinSO& rewardWinSo) {
    std::string out = "{\n  \"rewardWins\": [";
    for (std::size_t i = 0; i < rewardWinSo.rewardWins.size(); ++i) {
        const RewardWin& w = rewardWinSo.rewardWins[i];
        // The comma goes in front of each entry but the first, so none trails after the last. An
        // empty table closes its bracket on the same line.
        out += fmt::format("{}\n    {{\"level\": {}, \"fragId\": {}, \"amount\": {}, \"difficulty\": {}}}",
                           i == 0 ? "" : ",", w.level, w.fragId, w.amount, w.difficulty);
    }
    out += rewardWinSo.rewardWins.empty() ? "]\n}\n" : "\n  ]\n}\n";
    return out;
}

WriteCSV::WriteCSV(std::string csvPath, std::string jsonPath)
    : csvPath_(std::move(csvPath)), jsonPath_(std::move(jsonPath)) {}

bool WriteCSV::WriteCSVRewardLevelEz(std::string& error) {
    // Read the table as UTF-8 text and split it with the guessed delimiter.
    std::ifstream in(csvPath_, std::ios::binary);
    if (!in) {
        error = fmt::format("{}: cannot be read", csvPath_);
        return false;
    }
    std::ostringstream text;
    text << in.rdbuf();
    DelimitedTable table;
    std::string problem;
    if (!ReadDelimitedTable(text.str(), table, problem)) {
        error = fmt::format("{}: {}", csvPath_, problem);
        return false;
    }
    // Build every row first, so that a bad row leaves the table and its file as they were.
    std::vector<RewardLevel> rows;
    if (!ParseRewardRows(table, rows, problem)) {
        error = fmt::format("{}: {}", csvPath_, problem);
        return false;
    }
    // Empty the table, then append the rows in file order.
    RewardWinSO filled;
    for (const RewardLevel& row : rows) {
        filled.RecruitData(row);
        eng::Log::Info("Level : {}, FragId : {}, Amount : {}", row.level, row.fragId, row.amount);
    }
    // Written beside the data file and moved over it, so a failed write never leaves half a table.
    const std::string temporary = jsonPath_ + ".tmp";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out << RewardWinJson(filled);
        // Closing flushes the buffered text, so a write that fails only at that point, as on a
        // full disk, still shows in the stream's state below.
        out.close();
        if (!out) {
            // The clean-up's own error is dropped so that the failed write is what gets reported.
            std::error_code ignored;
            std::filesystem::remove(temporary, ignored);
            error = fmt::format("{}: cannot be written", jsonPath_);
            return false;
        }
    }
    std::error_code ec;
    // The temporary file sits in the same folder as its target, so this is a plain rename and not
    // a copy between disks. The error code form reports failure without throwing.
    std::filesystem::rename(temporary, jsonPath_, ec);
    if (ec) {
        std::error_code ignored;
        std::filesystem::remove(temporary, ignored);
        error = fmt::format("{}: cannot be written ({})", jsonPath_, ec.message());
        return false;
    }
    // Replaced last, so rewardWins() holds what the latest successful import wrote.
    rewardWinSo = std::move(filled);
    return true;
}

} // namespace game
