// The whole loop from the start scene: boot, "Level 0" by script, the win screen's doubled reward, back to "Main".
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "support/TempDir.h"
#include "app/GameApp.h"
#include "engine/core/Log.h"
#include "engine/prefs/PreferenceStore.h"

namespace {

namespace fs = std::filesystem;

struct GameRun {
    fs::path dir;
    std::vector<std::string> lines;

    explicit GameRun(const std::string& ads) {
        dir = testsupport::MakeTempDir("wholeloop");
        game::GameOptions options;
        options.headless = true;
        options.offline = true;
        options.autoplay = true;
        options.exitOnEnd = true;
        options.frames = 20000; // a bound, far above the run's length
        options.ads = ads;
        options.dataDir = (dir / "player").string();
        options.assetsDir = GAME_SOURCE_DIR "/data";
        eng::Log::SetSink([](eng::LogLevel, std::string_view m, void* u) { static_cast<GameRun*>(u)->lines.emplace_back(m); }, this);
        exitCode = game::RunGame(options);
        eng::Log::SetSink(nullptr, nullptr);
        eng::Log::OpenFile("");
        store.Open((dir / "player" / "profile.db").string());
    }
    ~GameRun() { fs::remove_all(dir); }
    int Logged(const std::string& needle) const {
        int n = 0;
        for (const auto& l : lines) n += l.find(needle) != std::string::npos;
        return n;
    }
    std::string File(const std::string& name) const {
        std::ifstream in(dir / "player" / name);
        std::stringstream ss;
        ss << in.rdbuf();
        return ss.str();
    }
    int exitCode = -1;
    eng::PreferenceStore store;
};

TEST(WholeLoop, AFirstStartPlaysLevelZeroTakesTheDoubledRewardAndReturnsToTheMenu) {
    GameRun filled("fill");
    EXPECT_EQ(filled.exitCode, 0);
    EXPECT_EQ(filled.Logged("Scene name: Level 0"), 1) << "a first start goes straight to the first level";
    EXPECT_EQ(filled.Logged("Win doubled"), 1);
    EXPECT_EQ(filled.Logged("Scene name: Main"), 1);
    EXPECT_EQ(filled.store.GetInt("normal_level_unlocked"), 1);
    EXPECT_EQ(filled.store.GetString("map_star_0_0").substr(0, 2), "3|");
    const std::string analytics = filled.File("analytics.log.jsonl");
    EXPECT_NE(analytics.find("start_level_001"), std::string::npos);
    EXPECT_NE(analytics.find("win_level_001"), std::string::npos);

    // Headless runs repeat exactly, so the same run with failing ads differs only by the doubling.
    GameRun failed("fail-load");
    EXPECT_EQ(failed.exitCode, 0);
    EXPECT_EQ(failed.Logged("Win doubled"), 0);
    EXPECT_GE(failed.Logged("Ads are unavailable at the moment"), 1);
    EXPECT_EQ(failed.store.GetInt("normal_level_unlocked"), 1);
    const int firstClearOfLevelZero = 375;
    EXPECT_EQ(filled.store.GetInt("gold") - failed.store.GetInt("gold"), firstClearOfLevelZero) << "paid once, doubled once";
    EXPECT_GE(failed.store.GetInt("gold"), 125 + firstClearOfLevelZero);
}

} // namespace
