#pragma once
// One run of the whole game in this process, headless and offline on the source tree's data, with a fresh
// data folder (which a test may fill before the run), every log line kept, and the profile the run left.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "support/TempDir.h"
#include "app/GameApp.h"
#include "engine/core/Log.h"
#include "engine/prefs/PreferenceStore.h"

namespace apptest {

namespace fs = std::filesystem;

// A fresh folder, removed with everything in it at the end.
struct TempFolder {
    fs::path path = testsupport::MakeTempDir("gamerun");
    ~TempFolder() {
        std::error_code ec;
        fs::remove_all(path, ec);
    }
};

struct GameRun {
    GameRun() { fs::create_directories(PlayerDir()); }
    GameRun(const GameRun&) = delete;
    GameRun& operator=(const GameRun&) = delete;

    fs::path PlayerDir() const { return dir / "player"; }
    fs::path ProfilePath() const { return PlayerDir() / "profile.db"; }

    // A headless, offline run on this run's data folder, bounded far above any run's length.
    game::GameOptions Options() const {
        game::GameOptions options;
        options.headless = true;
        options.offline = true;
        options.frames = 20000;
        options.dataDir = PlayerDir().string();
        options.assetsDir = GAME_SOURCE_DIR "/data";
        return options;
    }

    // Runs the game to its end, then opens the profile it left (unless a later run on the same folder follows:
    // an open profile holds the folder's lock).
    void Run(const game::GameOptions& options, bool openProfile = true) {
        eng::Log::SetSink(
            [](eng::LogLevel, std::string_view m, void* u) { static_cast<GameRun*>(u)->lines.emplace_back(m); }, this);
        exitCode = game::RunGame(options);
        eng::Log::SetSink(nullptr, nullptr);
        eng::Log::OpenFile("");
        if (openProfile) store.Open(ProfilePath().string());
    }

    int Logged(const std::string& needle) const {
        int n = 0;
        for (const auto& l : lines) n += l.find(needle) != std::string::npos;
        return n;
    }
    std::string File(const std::string& name) const {
        std::ifstream in(PlayerDir() / name);
        std::stringstream ss;
        ss << in.rdbuf();
        return ss.str();
    }

    TempFolder folder; // goes last, after the profile is closed
    const fs::path& dir = folder.path;
    std::vector<std::string> lines;
    int exitCode = -1;
    eng::PreferenceStore store;
};

} // namespace apptest
