// Start-up cost of the game's sounds: reading the sound table and synthesising every group and track.
#include <benchmark/benchmark.h>

#include "core/audio/SoundBank.h"

namespace {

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

} // namespace

BENCHMARK_MAIN();
