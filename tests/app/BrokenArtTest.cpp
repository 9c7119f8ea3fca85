// A missing or broken SVG file stops the start-up with one line naming the file, as other broken data does.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/GameApp.h"
#include "engine/core/Log.h"
#include "support/TempDir.h"

namespace {

namespace fs = std::filesystem;

TEST(BrokenArt, AMissingOrBrokenSvgFileStopsTheStartNamingTheFile) {
    struct Case {
        const char* what;
        const char* file; // under the copied art folder
        const char* text; // null: the file is removed
    } cases[] = {
        {"broken", "hero/ricky_torso.svg", "<svg viewBox=\"0 0 60 80\"><path d=\"M0 0\"></svg>"},
        {"missing", "hero/ricky_head.svg", nullptr},
    };
    const fs::path data = GAME_SOURCE_DIR "/data";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const fs::path dir = testsupport::MakeTempDir("broken-art");
        // The game's data, linked entry by entry, with a copy of the art to break.
        const fs::path assets = dir / "assets";
        fs::create_directories(assets);
        for (const auto& entry : fs::directory_iterator(data))
            if (entry.path().filename() != "art") fs::create_symlink(entry.path(), assets / entry.path().filename());
        fs::copy(data / "art", assets / "art", fs::copy_options::recursive);
        if (c.text) std::ofstream(assets / "art" / c.file) << c.text;
        else fs::remove(assets / "art" / c.file); // a hero's skin still names it
        game::GameOptions options;
        options.headless = true;
        options.offline = true;
        options.frames = 1;
        options.dataDir = (dir / "player").string();
        options.assetsDir = assets.string();
        std::vector<std::string> errors;
        eng::Log::SetSink(
            [](eng::LogLevel level, std::string_view m, void* u) {
                if (level == eng::LogLevel::Error) static_cast<std::vector<std::string>*>(u)->emplace_back(m);
            },
            &errors);
        const int exitCode = game::RunGame(options);
        eng::Log::SetSink(nullptr, nullptr);
        eng::Log::OpenFile("");
        fs::remove_all(dir);

        EXPECT_NE(exitCode, 0);
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_NE(errors[0].find("Cannot start"), std::string::npos) << errors[0];
        EXPECT_NE(errors[0].find(c.file), std::string::npos) << errors[0];
    }
}

} // namespace
