// Frame loop and event bus costs, with heap allocations counted per steady frame.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "core/events/EventDispatcher.h"
#include "engine/core/Engine.h"

#include "CountedAllocations.h"

using bench::g_allocations;

namespace {

// Both benchmarks build a scene on a headless engine, run it before the clock starts, then time
// the loop and divide the totals by what it did. The allocation figure is the change in the shared
// g_allocations count across that loop, so the baseline must be read after the set-up and warm-up.
// A first pass that fills buffers or lists would otherwise be charged to the steady frames.
struct Ticker : eng::Component {
    int ticks = 0;
    void Update() override { ++ticks; }
};

void FrameLoop10kObjects(benchmark::State& state) {
    eng::Engine engine({.headless = true});
    for (int i = 0; i < 10000; ++i) engine.CreateGameObject("Obj")->AddComponent<Ticker>();
    for (int i = 0; i < 10; ++i) engine.RunFrame(); // reach steady state
    long allocBefore = g_allocations.load();
    long frames = 0;
    for (auto _ : state) {
        engine.RunFrame();
        ++frames;
    }
    // The library divides the total by the measured time and inverts it, giving time per update:
    // 100 frames are 1,000,000 updates, and if they took 0.5 s that is 500 ns each.
    state.counters["ns_per_update"] = benchmark::Counter(static_cast<double>(frames) * 10000,
                                                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["allocs_per_frame"] =
        static_cast<double>(g_allocations.load() - allocBefore) / static_cast<double>(frames);
}
BENCHMARK(FrameLoop10kObjects)->Unit(benchmark::kMicrosecond);

struct Listener : eng::Component {
    int heard = 0;
    void OnKill() { ++heard; }
};

void Bus1000PostsTo4Listeners(benchmark::State& state) {
    eng::Engine engine({.headless = true});
    auto& bus = game::EventDispatcher::Instance();
    for (int i = 0; i < 4; ++i) {
        auto* l = engine.CreateGameObject("L")->AddComponent<Listener>();
        bus.RegisterListener(game::EventID::KilledEnemy, game::EventCallback::Bind(l, &Listener::OnKill));
    }
    // One post ahead of the baseline keeps anything the first dispatch sets up out of the count.
    bus.PostEvent(game::EventID::KilledEnemy);
    long allocBefore = g_allocations.load();
    long frames = 0;
    for (auto _ : state) {
        // One iteration is 1,000 posts, so allocs_per_frame here means allocations per 1,000
        // posts.
        for (int i = 0; i < 1000; ++i) bus.PostEvent(game::EventID::KilledEnemy);
        ++frames;
    }
    state.counters["ns_per_post"] = benchmark::Counter(static_cast<double>(frames) * 1000,
                                                       benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["allocs_per_frame"] =
        static_cast<double>(g_allocations.load() - allocBefore) / static_cast<double>(frames);
}
BENCHMARK(Bus1000PostsTo4Listeners)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
