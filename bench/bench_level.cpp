// Frame cost of a level scene in headless mode with the hero running through it: "Level 0" loaded from
// the game's data, the test driver holding right and jumping; the level is reloaded whenever it ends.
#include <benchmark/benchmark.h>

#include "gameplay/hero/PlayerStats.h"
#include "gameplay/level/GameManager.h"

#include "PlaySession.h"

namespace {

void BM_LevelFrameWithTheHeroRunning(benchmark::State& state) {
    bench::PlaySession session("bench-level");
    eng::Engine& engine = session.engine();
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
}
BENCHMARK(BM_LevelFrameWithTheHeroRunning)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
