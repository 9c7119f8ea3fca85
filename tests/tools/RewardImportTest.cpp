// The reward-table import: good tables in each delimiter, bad rows named by line, nothing written on
// error, and the committed data file matching the committed table.
#include "tools/RewardImport.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace game {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

// Ties a test's folder to a scope: the constructor creates it, the destructor removes it with
// whatever the test and the importer wrote there. A loop that declares one in its body gets an
// empty folder for each pass.
class TempDir {
public:
    TempDir() {
        // mkdtemp replaces the six X's in place, so the pattern has to be a writable string that
        // outlives the call, not a literal.
        std::string pattern = (fs::temp_directory_path() / "reward_import_XXXXXX").string();
        path_ = mkdtemp(pattern.data());
    }
    ~TempDir() {
        // The error_code overload keeps a failed removal from throwing; an exception leaving a
        // destructor would end the whole test run.
        std::error_code ignored;
        fs::remove_all(path_, ignored);
    }
    fs::path operator/(const char* name) const { return path_ / name; }

private:
    fs::path path_;
};

// Binary mode keeps line ends and the byte order mark exactly as given. The stream is a temporary
// that closes at the end of the statement, so the text is on file before an importer opens it.
void WriteText(const fs::path& file, const std::string& text) { std::ofstream(file, std::ios::binary) << text; }

// Returns the raw bytes, so comparisons also cover white space and line ends. A file that cannot
// be opened gives an empty string, on which the parse in ReadRewards throws.
std::string ReadText(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Rows of a written data file as {level, fragId, amount, difficulty}.
std::vector<std::vector<int>> ReadRewards(const fs::path& file) {
    std::vector<std::vector<int>> rows;
    const nlohmann::json root = nlohmann::json::parse(ReadText(file));
    // at() throws on an absent key, so a data file that lacks a field fails the test instead of
    // reading as zero.
    for (const auto& w : root.at("rewardWins")) {
        rows.push_back({w.at("level").get<int>(), w.at("fragId").get<int>(), w.at("amount").get<int>(),
                        w.at("difficulty").get<int>()});
    }
    return rows;
}

// Lets one set of rows serve every delimiter: each '|' becomes d and each line gets a CRLF, so
// Table(';', {"0|0|5"}) gives "0;0;5\r\n" and an empty string becomes a blank line.
std::string Table(char d, const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) {
        for (char c : line) text += c == '|' ? d : c;
        text += "\r\n";
    }
    return text;
}

TEST(RewardImportTest, ImportsTablesOfEachDelimiterInFileOrder) {
    for (char delimiter : {',', ';', '\t'}) {
        SCOPED_TRACE(delimiter == '\t' ? std::string("tab") : std::string(1, delimiter));
        TempDir dir;
        // Cells: level, difficulty, fragment hero id, fragment amount; later cells are ignored.
        WriteText(dir / "table.csv",
                  Table(delimiter,
                        {"Level|Difficulty|FragmentId|Amount|Note", "0|0|0|5|first", " 12 | 2 | 7 | 15 ", "",
                         "12|2|3|4", "3|1||0"}));
        WriteCSV importer((dir / "table.csv").string(), (dir / "reward_win.json").string());
        std::string error;
        ASSERT_TRUE(importer.WriteCSVRewardLevelEz(error)) << error;
        // ReadRewards puts the difficulty last, so the cells 12, 2, 7, 15 read back as {12, 7, 15,
        // 2}. The padded cells are trimmed, the blank line adds no row, and the empty fragment
        // cell of "3|1||0" becomes -1 while its amount of 0 is accepted.
        const std::vector<std::vector<int>> expected = {{0, 0, 5, 0}, {12, 7, 15, 2}, {12, 3, 4, 2}, {3, -1, 0, 1}};
        EXPECT_EQ(ReadRewards(dir / "reward_win.json"), expected);
        // Two rows share level 12 and difficulty 2. The null check is an ASSERT because the next
        // line dereferences the result.
        ASSERT_NE(importer.rewardWins().GetRewardWin(12, 2), nullptr);
        EXPECT_EQ(importer.rewardWins().GetRewardWin(12, 2)->fragId, 7); // the earlier of two rows
    }
}

// The first header cell follows a byte order mark and holds a semicolon inside its quotes. Only a
// split at commas gives the cells 4, 1, 2, 3, which read back as {4, 2, 3, 1}.
TEST(RewardImportTest, DelimiterIsGuessedFromTheHeaderOutsideQuotes) {
    TempDir dir;
    WriteText(dir / "table.csv",
              "\xEF\xBB\xBF\"Level; global\",\"Difficulty\",\"Fragment\",\"Amount\"\n\"4\",1,2,\"3\"\n");
    WriteCSV importer((dir / "table.csv").string(), (dir / "out.json").string());
    std::string error;
    ASSERT_TRUE(importer.WriteCSVRewardLevelEz(error)) << error;
    EXPECT_EQ(ReadRewards(dir / "out.json"), (std::vector<std::vector<int>>{{4, 2, 3, 1}}));
}

// The output starts with one row, so an empty result shows that the file was rewritten and not
// just left alone.
TEST(RewardImportTest, HeaderOnlyEmptiesTheTable) {
    TempDir dir;
    WriteText(dir / "table.csv", "Level;Difficulty;FragmentId;Amount\n");
    WriteText(dir / "out.json", R"({"rewardWins": [{"level": 1, "fragId": 1, "amount": 1, "difficulty": 0}]})");
    WriteCSV importer((dir / "table.csv").string(), (dir / "out.json").string());
    std::string error;
    ASSERT_TRUE(importer.WriteCSVRewardLevelEz(error)) << error;
    EXPECT_TRUE(ReadRewards(dir / "out.json").empty());
}

TEST(RewardImportTest, BadRowsAreNamedByLineAndNothingIsWritten) {
    struct Case {
        const char* name;
        std::string table;
        std::string expected;
    };
    const std::string header = "Level,Difficulty,FragmentId,Amount\n";
    const std::vector<Case> cases = {
        {"cell that is not a number", header + "0,0,1,5\n1,0,x2,5\n",
         "line 3: fragment id \"x2\" is not a whole number"},
        {"fraction", header + "1.5,0,1,5\n", "line 2: level \"1.5\" is not a whole number"},
        {"fewer than four cells", header + "0,0,1,5\n\n3,0,1\n", "line 4: expected 4 cells"},
        {"negative amount", header + "0,0,1,-3\n", "line 2: fragment amount -3 is negative"},
        {"missing amount", header + "0,0,1,\n", "line 2: fragment amount is missing"},
        {"missing level", header + ",0,1,2\n", "line 2: level is missing"},
        {"negative level", header + "-4,0,1,2\n", "line 2: level -4 is negative"},
        {"missing difficulty", header + "4,,1,2\n", "line 2: difficulty is missing"},
        {"unknown difficulty", header + "4,3,1,2\n", "line 2: difficulty 3 is not 0, 1 or 2"},
        {"open quote", header + "4,\"1,1,2\n", "line 2: a quoted cell is not closed"},
        {"header without delimiter", "Level Difficulty FragmentId Amount\n0 0 1 5\n",
         "line 1: the header row holds no comma, semicolon or tab"},
        {"empty file", "", "line 1: no header row"},
    };
    for (const Case& bad : cases) {
        SCOPED_TRACE(bad.name);
        TempDir dir;
        WriteText(dir / "table.csv", bad.table);
        // Valid earlier content, compared byte for byte after the failed import; a partly written
        // or emptied file would show up.
        const std::string previous = R"({"rewardWins": [{"level": 9, "fragId": 1, "amount": 2, "difficulty": 0}]})";
        WriteText(dir / "out.json", previous);
        WriteCSV importer((dir / "table.csv").string(), (dir / "out.json").string());
        std::string error;
        EXPECT_FALSE(importer.WriteCSVRewardLevelEz(error));
        EXPECT_THAT(error, HasSubstr((dir / "table.csv").string() + ": " + bad.expected));
        EXPECT_EQ(ReadText(dir / "out.json"), previous);
        EXPECT_FALSE(fs::exists(dir / "out.json.tmp"));
        // The rows in memory stay empty too, even in the cases where a good row comes before the
        // bad one.
        EXPECT_TRUE(importer.rewardWins().rewardWins.empty());
    }
}

TEST(RewardImportTest, MissingTableWritesNothing) {
    TempDir dir;
    WriteCSV importer((dir / "absent.csv").string(), (dir / "out.json").string());
    std::string error;
    EXPECT_FALSE(importer.WriteCSVRewardLevelEz(error));
    EXPECT_THAT(error, HasSubstr("absent.csv: cannot be read"));
    EXPECT_FALSE(fs::exists(dir / "out.json"));
}

// The import goes to a temporary folder, so the test never changes the committed file. The
// comparison is of whole texts: a difference in formatting or row order fails it as well as a
// wrong value.
TEST(RewardImportTest, CommittedDataFileIsTheImportOfTheCommittedTable) {
    TempDir dir;
    const fs::path data = fs::path(GAME_SOURCE_DIR) / "data";
    WriteCSV importer((data / "Reward(CSV).csv").string(), (dir / "reward_win.json").string());
    std::string error;
    ASSERT_TRUE(importer.WriteCSVRewardLevelEz(error)) << error;
    EXPECT_EQ(ReadText(dir / "reward_win.json"), ReadText(data / "assets" / "reward_win.json"))
        << "run reward_import after editing data/Reward(CSV).csv";
}

} // namespace
} // namespace game
