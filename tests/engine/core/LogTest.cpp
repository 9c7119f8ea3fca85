// The log file stays bounded: it rolls over at its size limit keeping one older file, and a line
// quotes only an excerpt of a long value.
#include "engine/core/Log.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "support/TempDir.h"

namespace {

namespace fs = std::filesystem;

class LogFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = testsupport::MakeTempDir("log-test");
        path_ = (dir_ / "game.log").string();
    }
    void TearDown() override {
        eng::Log::OpenFile("");
        eng::Log::SetFileLimit(eng::Log::kDefaultFileLimit);
        std::error_code ec;
        fs::remove_all(dir_, ec);
    }
    std::uintmax_t Size(const std::string& path) const {
        std::error_code ec;
        const auto size = fs::file_size(path, ec);
        return ec ? 0 : size;
    }

    fs::path dir_;
    std::string path_;
};

TEST_F(LogFileTest, AFiftyMegabyteLogLeftByAnEarlierRunIsRolledOverAtOpen) {
    {
        std::ofstream old(path_, std::ios::binary);
        const std::string block(1 << 20, 'x');
        for (int i = 0; i < 50; ++i) old << block;
    }
    eng::Log::OpenFile(path_);
    eng::Log::Info("first line of this run");
    EXPECT_EQ(Size(path_ + ".1"), std::uintmax_t{50} << 20);
    EXPECT_LT(Size(path_), 100u);
    std::ifstream current(path_);
    std::string line;
    std::getline(current, line);
    EXPECT_EQ(line, "[info] first line of this run");
}

TEST_F(LogFileTest, WritingPastTheLimitKeepsOneOlderFile) {
    eng::Log::SetFileLimit(1000);
    eng::Log::OpenFile(path_);
    const std::string hundred(92, 'a'); // "[info] " + 92 + newline = 100 bytes a line
    for (int i = 0; i < 35; ++i) eng::Log::Info("{}", hundred);
    // 10 lines fill a file; after 35 lines two files rolled, the second one kept as the older file.
    EXPECT_EQ(Size(path_ + ".1"), 1000u);
    EXPECT_EQ(Size(path_), 500u);
    EXPECT_FALSE(fs::exists(path_ + ".2"));
}

TEST_F(LogFileTest, LongValuesAndLinesAreCut) {
    struct Case {
        std::string value;
        std::string expected;
    };
    const std::string limit(eng::Log::kMaxQuoted, 'v');
    const Case cases[] = {
        {"short", "short"},
        {limit, limit},
        {limit + "tail", limit + "... (4 more bytes)"},
        // A cut never splits a character: the two-byte "é" straddling the limit goes whole.
        {std::string(eng::Log::kMaxQuoted - 1, 'v') + "\xC3\xA9",
         std::string(eng::Log::kMaxQuoted - 1, 'v') + "... (2 more bytes)"},
    };
    for (const Case& c : cases) EXPECT_EQ(eng::Log::Excerpt(c.value), c.expected);

    eng::Log::OpenFile(path_);
    eng::Log::Info("{}", std::string(10 * eng::Log::kMaxLine, 'z'));
    EXPECT_LT(Size(path_), eng::Log::kMaxLine + 100);
}

} // namespace
