// Frame cost of a level scene in headless mode with the hero running through it: "Level 0" loaded from
// the game's data, the test driver holding right and jumping; the level is reloaded whenever it ends.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "core/profile/Config.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneLoader.h"
#include "gameplay/level/Autoplay.h"
#include "gameplay/level/GameManager.h"

namespace {

namespace fs = std::filesystem;

void BM_LevelFrameWithTheHeroRunning(benchmark::State& state) {
    eng::Log::SetMinimumLevel(eng::LogLevel::Error);
    const fs::path dir = fs::temp_directory_path() / ("bench-level-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    {
        eng::Engine engine({.headless = true, .dataDir = GAME_SOURCE_DIR "/data", .userDataDir = dir.string()});
        game::Config::Open(engine);
        std::string error;
        eng::SceneLoader::LoadBuildList(engine, error);
        eng::SceneLoader::InstallSceneBuilder(engine);
        std::FILE* sink = std::fopen("/dev/null", "w");
        game::Autoplay& driver = game::Autoplay::Start(false);
        driver.out = sink ? sink : stdout;
        engine.LoadSceneAsync("Level 0");
        for (int i = 0; i < 10; ++i) engine.RunFrame();

        for (auto _ : state) {
            engine.RunFrame();
            // Start the run again once the level has ended, so every measured frame is one of play.
            game::GameManager* level = game::GameManager::Instance.Get();
            if (!level || level->levelClear || (level->playerStats && level->playerStats->Dead())) {
                state.PauseTiming();
                engine.LoadSceneAsync("Level 0");
                for (int i = 0; i < 3; ++i) engine.RunFrame();
                state.ResumeTiming();
            }
        }
        game::Config::Close();
        if (sink) std::fclose(sink);
    }
    fs::remove_all(dir);
}
BENCHMARK(BM_LevelFrameWithTheHeroRunning)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
