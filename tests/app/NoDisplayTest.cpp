// Started for a window where there is no display, the game stops at once with one clear line.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/GameApp.h"
#include "engine/core/Log.h"
#include "support/ScopedEnv.h"
#include "support/TempDir.h"

namespace {

using testsupport::ScopedEnv;

TEST(NoDisplay, AWindowRunWithoutADisplayStopsWithAClearLineAndAFailure) {
    // These are set up before the game starts because SDL looks at them when it picks a video
    // driver: the first two lead it to an X11 or Wayland display, and the third can force a driver
    // that needs no display.
    ScopedEnv x11("DISPLAY", nullptr);
    ScopedEnv wayland("WAYLAND_DISPLAY", nullptr);
    ScopedEnv driver("SDL_VIDEODRIVER", nullptr);
    const std::filesystem::path dir = testsupport::MakeTempDir("nodisplay");
    // Headless is left unset here, which is what makes this a window run.
    game::GameOptions options;
    options.offline = true;
    options.frames = 30;
    options.dataDir = (dir / "player").string();
    options.assetsDir = GAME_SOURCE_DIR "/data";

    std::vector<std::string> errors;
    eng::Log::SetSink(
        [](eng::LogLevel level, std::string_view m, void* u) {
            if (level == eng::LogLevel::Error) static_cast<std::vector<std::string>*>(u)->emplace_back(m);
        },
        &errors);
    const int exitCode = game::RunGame(options);
    eng::Log::SetSink(nullptr, nullptr);
    eng::Log::OpenFile("");
    std::filesystem::remove_all(dir);

    EXPECT_NE(exitCode, 0);
    // Compares the whole list, so an extra error line fails the test just as a missing one does.
    EXPECT_EQ(errors, (std::vector<std::string>{"no display: use --headless"}));
}

} // namespace
