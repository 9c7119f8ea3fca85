// Start-up cost of the game's sounds: reading the sound table and synthesising every group and track; and
// the first frames of play in the first level (the longest of its first two seconds, which hold the first
// sounds and the music's start) when the clips are made on the start-up worker and not waited for, when
// they were ready before the level loaded, and when the first frame that plays a sound makes them itself.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>

#include "core/audio/AudioOutput.h"
#include "core/audio/SoundBank.h"
#include "core/data/AssetsManager.h"
#include "core/profile/Config.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneLoader.h"
#include "gameplay/level/GameManager.h"

namespace {

namespace fs = std::filesystem;

void SynthesiseWholeBank(benchmark::State& state) {
    const game::SoundTable table = game::SoundTable::Load(GAME_SOURCE_DIR "/data/assets/sounds.json");
    std::size_t bytes = 0;
    for (auto _ : state) {
        game::SoundBank bank = game::SoundBank::Synthesise(table);
        bytes = bank.sounds.MemoryBytes() + bank.music.MemoryBytes() + bank.ambient.MemoryBytes();
        benchmark::DoNotOptimize(bytes);
    }
    state.counters["groups"] = static_cast<double>(table.sounds.size());
    state.counters["tracks"] = static_cast<double>(table.music.size() + table.ambient.size());
    state.counters["MB"] = static_cast<double>(bytes) / (1024.0 * 1024.0);
}
BENCHMARK(SynthesiseWholeBank)->Unit(benchmark::kMillisecond);

void LoadSoundTable(benchmark::State& state) {
    for (auto _ : state) {
        game::SoundTable table = game::SoundTable::Load(GAME_SOURCE_DIR "/data/assets/sounds.json");
        benchmark::DoNotOptimize(table);
    }
}
BENCHMARK(LoadSoundTable)->Unit(benchmark::kMicrosecond);

enum class Clips { OnTheWorker = 0, ReadyBefore = 1, MadeInTheFrame = 2 };
constexpr int kFirstFrames = 120; // two seconds of play

void FirstFrameOfPlay(benchmark::State& state) {
    eng::Log::SetMinimumLevel(eng::LogLevel::Error);
    const auto clips = static_cast<Clips>(state.range(0));
    int run = 0;
    for (auto _ : state) {
        const fs::path dir = fs::temp_directory_path() /
            ("bench-audio-" + std::to_string(::getpid()) + "-" + std::to_string(run++));
        fs::create_directories(dir);
        double frameSeconds = 0;
        {
            eng::Engine engine({.headless = true, .dataDir = GAME_SOURCE_DIR "/data", .userDataDir = dir.string()});
            game::Config::Open(engine);
            std::string error;
            eng::SceneLoader::LoadBuildList(engine, error);
            eng::SceneLoader::InstallSceneBuilder(engine);
            game::AudioOutput& output = engine.GetService<game::AudioOutput>();
            if (clips != Clips::MadeInTheFrame) output.StartSynthesis();
            if (clips == Clips::ReadyBefore) output.bank();
            game::AssetsManager::Instance();
            engine.LoadSceneAsync("Level 0");
            for (int i = 0; i < 600 && !game::GameManager::Instance.Get(); ++i) engine.RunFrame();
            for (int i = 0; i < kFirstFrames; ++i) {
                const auto start = std::chrono::steady_clock::now();
                engine.RunFrame();
                frameSeconds = std::max(
                    frameSeconds, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
            }
            output.bank(); // waits for the worker, so its time never lands in the next run
            game::Config::Close();
        }
        state.SetIterationTime(frameSeconds);
        fs::remove_all(dir);
    }
}
// The longest of the level's first frames. 0: clips made on the start-up worker, not waited for; 1: ready
// before the level loads; 2: made by the first frame that plays a sound.
BENCHMARK(FirstFrameOfPlay)->DenseRange(0, 2)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
