// Frame figures of whole levels played headless by the test driver: the heaviest level (the largest scene
// file) and the heaviest boss level. For each: the first frames of play (from the load request until the
// level has run a few frames), the steady frame (median of the frames of play), the worst frame of play
// (kills, pickups, room starts, boss phases) and the heap allocations of a steady frame (median and mean).
// Each figure is a counter in milliseconds or allocations; scripts/bench.sh prints them beside their targets.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "gameplay/hero/PlayerStats.h"
#include "gameplay/level/GameManager.h"

#include "CountedAllocations.h"
#include "PlaySession.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr int kFramesOfPlay = 3600;   // a minute of game time
constexpr int kSettleFrames = 60;     // after the load: the first frames of play, outside the steady figures
constexpr int kMaxLoadFrames = 600;   // a load that takes longer is reported as failed

// The level scene whose file is the largest, among those that contain `needle` (empty: all).
std::string HeaviestLevel(const std::string& needle) {
    std::string best;
    std::uintmax_t bestSize = 0;
    for (const auto& entry : fs::directory_iterator(GAME_SOURCE_DIR "/data/scenes")) {
        const std::string name = entry.path().stem().string();
        if (name.rfind("Level ", 0) != 0) continue;
        if (!needle.empty()) {
            std::ifstream in(entry.path());
            std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
            if (text.find(needle) == std::string::npos) continue;
        }
        if (entry.file_size() > bestSize) {
            bestSize = entry.file_size();
            best = name;
        }
    }
    return best;
}

bool LevelOver() {
    game::GameManager* level = game::GameManager::Instance.Get();
    return level && (level->levelClear || (level->playerStats && level->playerStats->Dead()));
}

double Median(std::vector<double> v) {
    if (v.empty()) return 0;
    std::nth_element(v.begin(), v.begin() + static_cast<long>(v.size() / 2), v.end());
    return v[v.size() / 2];
}

void PlayLevel(benchmark::State& state, const std::string& scene) {
    if (scene.empty()) {
        state.SkipWithError("no such level");
        return;
    }
    state.SetLabel(scene);
    bench::PlaySession session("bench-play");
    eng::Engine& engine = session.engine();
    std::vector<double> steadyMs, steadyAllocations;
    steadyMs.reserve(kFramesOfPlay);
    steadyAllocations.reserve(kFramesOfPlay);
    double firstMs = 0, worstMs = 0;
    for (auto _ : state) {
        auto timed = [&engine] {
            const auto start = Clock::now();
            engine.RunFrame();
            return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
        };
        auto op = engine.LoadSceneAsync(scene);
        int loadFrames = 0;
        for (; !op->isDone && loadFrames < kMaxLoadFrames; ++loadFrames) firstMs = std::max(firstMs, timed());
        if (!op->isDone) {
            state.SkipWithError("the level did not load");
            break;
        }
        for (int i = 0; i < kSettleFrames; ++i) firstMs = std::max(firstMs, timed());
        for (int i = 0; i < kFramesOfPlay && !LevelOver(); ++i) {
            const long before = bench::g_allocations.load();
            const double ms = timed();
            steadyAllocations.push_back(static_cast<double>(bench::g_allocations.load() - before));
            steadyMs.push_back(ms);
            worstMs = std::max(worstMs, ms);
        }
    }
    double allocationSum = 0;
    for (double a : steadyAllocations) allocationSum += a;
    state.counters["first_ms"] = firstMs;
    state.counters["steady_ms"] = Median(steadyMs);
    state.counters["worst_ms"] = worstMs;
    state.counters["allocs_median"] = Median(steadyAllocations);
    const double frames = static_cast<double>(steadyAllocations.size());
    state.counters["allocs_mean"] = frames > 0 ? allocationSum / frames : 0;
    state.counters["frames"] = static_cast<double>(steadyMs.size());
}

void BM_HeaviestLevel(benchmark::State& state) { PlayLevel(state, HeaviestLevel("")); }
BENCHMARK(BM_HeaviestLevel)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_HeaviestBossLevel(benchmark::State& state) { PlayLevel(state, HeaviestLevel("\"Boss_")); }
BENCHMARK(BM_HeaviestBossLevel)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
