// A damaged or hostile file never crashes the game nor loses the player's data: a broken player file
// is named in the log and the game falls back and plays on, keeping the file's bytes; a broken designer
// file stops the start with one line naming it.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "GameRun.h"

namespace apptest {
namespace {

// Not JSON, not a database, not text: a torn write followed by bytes of no encoding.
const std::string kHostileBytes = std::string("{\"Gold\": [1,\0\xff\xfe", 13) + std::string(64, '\x9c');

std::string ReadBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// True when some file of the folder still holds exactly these bytes (the file itself or a copy kept aside).
bool Kept(const fs::path& dir, const std::string& bytes) {
    for (const auto& entry : fs::directory_iterator(dir))
        if (entry.is_regular_file() && ReadBytes(entry.path()) == bytes) return true;
    return false;
}

TEST(HostileFilesTest, ABrokenPlayerFileIsNamedAndKeptWhileTheGamePlaysOn) {
    struct Case {
        const char* file;
        const char* settings; // written to settings.json first, so the file is read at start
    } cases[] = {
        {"settings.json", nullptr},
        {"remote_config.json", nullptr},
        {"profile.db", nullptr},
        {"store_ledger.jsonl", nullptr},
        {"cloud_save.json", R"({"cloudSignInAtStart": true})"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        GameRun run;
        if (c.settings) std::ofstream(run.PlayerDir() / "settings.json") << c.settings;
        std::ofstream(run.PlayerDir() / c.file, std::ios::binary) << kHostileBytes;
        game::GameOptions options = run.Options();
        options.frames = 240;
        run.Run(options);
        EXPECT_EQ(run.exitCode, 0);
        EXPECT_GE(run.Logged(c.file), 1) << "no line names the file";
        EXPECT_TRUE(Kept(run.PlayerDir(), kHostileBytes)) << "the damaged file was not kept";
    }
}

TEST(HostileFilesTest, ABrokenDesignerFileStopsTheStartNamingIt) {
    const char* files[] = {"scenes/Level 3.json", "skeletons/Banner.json", "prefabs/UIManager.json",
                           "physics.json", "assets/achievements.json"};
    const fs::path data = GAME_SOURCE_DIR "/data";
    for (const char* file : files) {
        SCOPED_TRACE(file);
        GameRun run;
        const fs::path assets = run.dir / "assets";
        fs::copy(data, assets, fs::copy_options::recursive);
        std::ofstream(assets / file, std::ios::binary | std::ios::trunc) << kHostileBytes;
        game::GameOptions options = run.Options();
        options.assetsDir = assets.string();
        options.frames = 1;
        run.Run(options, false);
        EXPECT_NE(run.exitCode, 0);
        int naming = 0;
        for (const std::string& line : run.lines)
            naming += line.find("Cannot start") != std::string::npos && line.find(file) != std::string::npos;
        EXPECT_EQ(naming, 1);
    }
}

} // namespace
} // namespace apptest
