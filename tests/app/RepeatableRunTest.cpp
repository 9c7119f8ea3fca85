// Headless runs repeat exactly: the same level played twice, each time from a fresh data folder, gives
// the same world (positions, HP, ammo, the profile) at every game second.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "app/GameApp.h"
#include "engine/core/Log.h"
#include "support/TempDir.h"

namespace {

namespace fs = std::filesystem;

// The "world <second> <hash>" lines of one headless autoplay run.
std::vector<std::string> WorldLines(const std::string& scene, int frames) {
    const fs::path dir = testsupport::MakeTempDir("repeatable");
    game::GameOptions options;
    options.headless = true;
    options.offline = true;
    options.autoplay = true;
    options.worldHash = true;
    options.deviceTime = "2026-03-01T09:00:00"; // the calendar is the one input a run does not choose
    options.frames = frames;
    options.scene = scene;
    options.dataDir = (dir / "player").string();
    options.assetsDir = GAME_SOURCE_DIR "/data";
    eng::Log::SetSink([](eng::LogLevel, std::string_view, void*) {}, nullptr);
    testing::internal::CaptureStdout();
    const int exitCode = game::RunGame(options);
    const std::string out = testing::internal::GetCapturedStdout();
    eng::Log::SetSink(nullptr, nullptr);
    eng::Log::OpenFile("");
    std::error_code ec;
    fs::remove_all(dir, ec);
    EXPECT_EQ(exitCode, 0);

    std::vector<std::string> lines;
    std::istringstream in(out);
    for (std::string line; std::getline(in, line);)
        if (line.rfind("world ", 0) == 0) lines.push_back(line);
    return lines;
}

TEST(RepeatableRun, TheSameLevelPlaysAlikeEverySecond) {
    // The first level: the hero runs, jumps and shoots, enemies fight back, coins drop, sounds play.
    const int frames = 25 * 60;
    const std::vector<std::string> first = WorldLines("Level 0", frames);
    const std::vector<std::string> second = WorldLines("Level 0", frames);
    ASSERT_GE(first.size(), 20u) << "a world line for every game second";
    ASSERT_EQ(first.size(), second.size());
    for (size_t i = 0; i < first.size(); ++i) ASSERT_EQ(first[i], second[i]) << "the runs part at line " << i;
    std::set<std::string> hashes;
    for (const std::string& line : first) hashes.insert(line.substr(line.rfind(' ')));
    EXPECT_GT(hashes.size(), first.size() / 2) << "the fingerprint follows the play";
}

} // namespace
