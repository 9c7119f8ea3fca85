// Cost of the preference store's reads (served from memory), its committed writes (one durable SQLite
// transaction each) and of opening a store the size of a well-played profile.
#include "engine/core/Log.h"
#include "engine/prefs/PreferenceStore.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Must stay even. The read loops step by two and wrap at this count, so an odd value would carry
// them onto keys of the other type.
constexpr int kKeys = 2000;

// Empty until main assigns the temporary folder, which therefore has to happen before a benchmark
// runs.
fs::path& Dir() {
    static fs::path dir;
    return dir;
}

// The first call builds the names; later calls index ready strings, which keeps formatting out of
// the timed loops.
const std::vector<std::string>& Keys() {
    static const std::vector<std::string> keys = [] {
        std::vector<std::string> names;
        for (int i = 0; i < kKeys; ++i) names.push_back("key_" + std::to_string(i));
        return names;
    }();
    return keys;
}

// Even keys hold ints, odd keys hold short texts like the profile's lists.
std::string FilledStore() {
    const std::string path = (Dir() / "full.db").string();
    // An existing file is taken as completely filled, so only the first caller pays for the 2,000
    // writes, outside its timed loop.
    if (fs::exists(path)) return path;
    eng::PreferenceStore store;
    store.Open(path);
    for (int i = 0; i < kKeys; ++i) {
        if (i % 2 == 0) store.SetInt(Keys()[i], i);
        else store.SetString(Keys()[i], "1|0|0|" + std::to_string(i));
    }
    return path;
}

void BM_GetInt(benchmark::State& state) {
    eng::PreferenceStore store;
    store.Open(FilledStore());
    size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(store.GetInt(Keys()[i], -1));
        // From 0 this visits 0, 2, ... 1998 and then 0 again, so each read finds an int.
        i = (i + 2) % kKeys;
    }
}
BENCHMARK(BM_GetInt);

void BM_GetString(benchmark::State& state) {
    eng::PreferenceStore store;
    store.Open(FilledStore());
    size_t i = 1;
    for (auto _ : state) {
        benchmark::DoNotOptimize(store.GetString(Keys()[i]));
        // From 1 this visits 1, 3, ... 1999, then 2001 % 2000 = 1, staying on the text keys.
        i = (i + 2) % kKeys;
    }
}
BENCHMARK(BM_GetString);

void BM_SetInt(benchmark::State& state) {
    eng::PreferenceStore store;
    store.Open((Dir() / "set-int.db").string());
    int value = 0;
    for (auto _ : state) {
        // The key wraps but the value keeps growing: pass 2000 writes 2000 to key_0, which held 0,
        // so a run never rewrites an equal value.
        store.SetInt(Keys()[static_cast<size_t>(value % kKeys)], value);
        ++value;
    }
}
BENCHMARK(BM_SetInt)->Unit(benchmark::kMicrosecond);

void BM_SetString(benchmark::State& state) {
    eng::PreferenceStore store;
    store.Open((Dir() / "set-string.db").string());
    int value = 0;
    for (auto _ : state) {
        store.SetString(Keys()[static_cast<size_t>(value % kKeys)], "1|0|0|" + std::to_string(value));
        ++value;
    }
}
BENCHMARK(BM_SetString)->Unit(benchmark::kMicrosecond);

void BM_Open2000Keys(benchmark::State& state) {
    const std::string path = FilledStore();
    for (auto _ : state) {
        // Built and destroyed inside the loop, so the time covers the store's destruction as well
        // as its opening.
        eng::PreferenceStore store;
        benchmark::DoNotOptimize(store.Open(path));
    }
}
BENCHMARK(BM_Open2000Keys)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) {
    std::string pattern = (fs::temp_directory_path() / "prefs-bench-XXXXXX").string();
    // mkdtemp replaces the X's in place, so the string must be writable and holds the real folder
    // name afterwards.
    if (!mkdtemp(pattern.data())) return 1;
    Dir() = pattern;
    eng::Log::SetMinimumLevel(eng::LogLevel::Warning); // every open logs a line
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    fs::remove_all(Dir());
    return 0;
}
