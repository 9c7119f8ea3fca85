// A headless game for the level benchmarks: the game's data, a fresh player folder with the profile open,
// the scene builder and the test driver playing (its lines go nowhere). Include from one source file.
#pragma once

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "core/profile/Config.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneLoader.h"
#include "gameplay/level/Autoplay.h"

namespace bench {

class PlaySession {
public:
    explicit PlaySession(const std::string& name)
        : dir_(std::filesystem::temp_directory_path() / (name + "-" + std::to_string(::getpid()))),
          engine_(MakeEngine(dir_)) {
        game::Config::Open(engine_);
        std::string error;
        eng::SceneLoader::LoadBuildList(engine_, error);
        eng::SceneLoader::InstallSceneBuilder(engine_);
        sink_ = std::fopen("/dev/null", "w");
        game::Autoplay& driver = game::Autoplay::Start(false);
        driver.out = sink_ ? sink_ : stdout;
    }
    ~PlaySession() {
        game::Config::Close();
        if (sink_) std::fclose(sink_);
    }
    PlaySession(const PlaySession&) = delete;
    PlaySession& operator=(const PlaySession&) = delete;

    eng::Engine& engine() { return engine_; }

private:
    // The folder goes once the engine is gone.
    struct Folder {
        std::filesystem::path path;
        explicit Folder(std::filesystem::path p) : path(std::move(p)) { std::filesystem::create_directories(path); }
        ~Folder() {
            std::error_code ec;
            std::filesystem::remove_all(path, ec);
        }
    };
    static eng::EngineOptions MakeEngine(const Folder& dir) {
        eng::Log::SetMinimumLevel(eng::LogLevel::Error);
        return {.headless = true, .dataDir = GAME_SOURCE_DIR "/data", .userDataDir = dir.path.string()};
    }

    Folder dir_;
    eng::Engine engine_;
    std::FILE* sink_ = nullptr;
};

} // namespace bench
