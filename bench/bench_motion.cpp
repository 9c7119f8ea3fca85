// Per-frame cost of the motion modules: 5,000 running tweens, 500 animated skeletons, and a whole headless
// frame with both and a follow camera.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/camera/FollowCamera.h"
#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenManager.h"

namespace {

// Two fillers, StartTweens and StartSkeletons, load an engine with motion, and the benchmarks time
// that load in slices: the tween pass alone, the skeleton step alone, the figures alone, then
// whole frames with everything. Each one runs a single frame before timing, so first-frame work
// stays outside the figure. The engine is declared before the vector of skeleton pointers and so
// outlives it.
constexpr int kTweens = 5000;
constexpr int kSkeletons = 500;

std::unique_ptr<eng::Engine> MakeEngine() {
    return std::make_unique<eng::Engine>(
        eng::EngineOptions{.headless = true, .headlessStep = 1.0 / 60.0, .dataDir = GAME_SOURCE_DIR "/data"});
}

// A mix of what levels and screens run: endless moves, scales and rotations, plain values and sequences.
void StartTweens(eng::Engine& engine, int count) {
    // The five kinds take turns, so 5,000 tweens are 1,000 of each. All loop without end; a tween
    // that finished would leave later iterations with less work than earlier ones.
    for (int i = 0; i < count; ++i) {
        eng::GameObject* go = engine.CreateGameObject("Tweened");
        // Integer division makes rows of 100: object 1234 stands at x 34, y 12.
        go->transform().SetPosition({static_cast<float>(i % 100), static_cast<float>(i / 100), 0});
        switch (i % 5) {
        case 0:
            // Relative, so each object swings from its own column: object 105 starts at x 5 and
            // moves between 5 and 10.
            eng::Tween::Move(go->transform(), {5, 0, 0}, 1.5f)
                .SetRelative()
                .SetLoops(-1, eng::LoopType::Yoyo)
                .SetEase(eng::Ease::Linear);
            break;
        case 1:
            eng::Tween::Scale(go->transform(), 2, 0.8f).SetLoops(-1, eng::LoopType::Yoyo).SetEase(eng::Ease::InOutQuad);
            break;
        case 2:
            // A target of 360 degrees is the same orientation as the start, so the mode has to
            // count whole turns for anything to move.
            eng::Tween::Rotate(go->transform(), {0, 0, 360}, 2, eng::RotateMode::FullTurns)
                .SetLoops(-1)
                .SetEase(eng::Ease::Linear);
            break;
        case 3:
            eng::Tween::Float(0, 1, 1, [](float v) { benchmark::DoNotOptimize(v); })
                .SetLoops(-1, eng::LoopType::Yoyo)
                .SetUpdate(true);
            break;
        case 4: {
            auto seq = eng::Tween::NewSequence();
            // The heights are absolute, unlike the relative move above: object 1234 starts at y
            // 12, goes to 1 and then to 0. One round lasts a second, with the callback halfway.
            seq.Append(eng::Tween::LocalMoveY(go->transform(), 1, 0.5f).SetEase(eng::Ease::OutBack))
                .AppendCallback([] { benchmark::ClobberMemory(); })
                .Append(eng::Tween::LocalMoveY(go->transform(), 0, 0.5f));
            seq.SetLoops(-1);
            break;
        }
        }
    }
}

std::vector<eng::SkeletonAnimation*> StartSkeletons(eng::Engine& engine, int count) {
    static const char* kAnimations[] = {"idle", "run", "attack", "shoot"};
    std::vector<eng::SkeletonAnimation*> out;
    for (int i = 0; i < count; ++i) {
        eng::GameObject* go = engine.CreateGameObject("Skeleton");
        go->transform().SetPosition({static_cast<float>(i % 50) * 2, static_cast<float>(i / 50) * 3, 0});
        auto* s = go->AddComponent<eng::SkeletonAnimation>();
        // The data has to be set first, since skeleton() and state() are used unchecked right
        // after.
        s->SetSkeletonData("Mannequin");
        s->skeleton()->SetSkin(i % 2 ? "Skin/skin1" : "Skin/skin2");
        // The remainders by 4 and by 2 are linked: even skeletons wear skin2 and play idle or
        // attack, odd ones wear skin1 and play run or shoot.
        s->state()->SetAnimation(0, kAnimations[i % 4], true);
        // A second track plays once over the looping one, and the queued empty animation releases
        // it. Mixing of the two tracks therefore belongs to the early updates; a long run measures
        // mostly the loop on track 0.
        s->state()->SetAnimation(1, "shoot", false);
        s->state()->AddEmptyAnimation(1, 0.5f, 0.1f);
        s->state()->AddEventListener(
            [](eng::TrackEntry&, const eng::AnimationEvent& e) { benchmark::DoNotOptimize(e.time); });
        out.push_back(s);
    }
    return out;
}

// The tween pass of one frame.
void BM_Update5000Tweens(benchmark::State& state) {
    auto engine = MakeEngine();
    StartTweens(*engine, kTweens);
    engine->RunFrame();
    auto& tweens = eng::TweenManager::Get();
    // Calls the manager directly, so no other part of a frame is in the figure.
    for (auto _ : state) tweens.Update(eng::TweenUpdate::Normal);
    state.SetItemsProcessed(state.iterations() * kTweens);
    // Read after the loop, so a fall in this number shows that tweens ended while being timed.
    state.counters["tweens"] = tweens.activeCount();
}
BENCHMARK(BM_Update5000Tweens)->Unit(benchmark::kMicrosecond);

// The animation step of 500 skeletons (tracks, mixing, events, bone positions).
void BM_Update500Skeletons(benchmark::State& state) {
    auto engine = MakeEngine();
    auto skeletons = StartSkeletons(*engine, kSkeletons);
    engine->RunFrame();
    for (auto _ : state)
        for (auto* s : skeletons) s->Update();
    state.SetItemsProcessed(state.iterations() * kSkeletons);
}
BENCHMARK(BM_Update500Skeletons)->Unit(benchmark::kMicrosecond);

// What drawing adds: the placeholder figures of 500 skeletons.
void BM_Figures500Skeletons(benchmark::State& state) {
    auto engine = MakeEngine();
    auto skeletons = StartSkeletons(*engine, kSkeletons);
    engine->RunFrame();
    // Update is not called here, so the cost of the animation step stays out and the figure is
    // built from the pose the warm-up frame left.
    for (auto _ : state)
        for (auto* s : skeletons) benchmark::DoNotOptimize(s->BuildFigure());
    state.SetItemsProcessed(state.iterations() * kSkeletons);
}
BENCHMARK(BM_Figures500Skeletons)->Unit(benchmark::kMicrosecond);

// A whole headless frame with all of it and a follow camera on one of the skeletons.
void BM_FrameWithTweensSkeletonsAndCamera(benchmark::State& state) {
    auto engine = MakeEngine();
    StartTweens(*engine, kTweens);
    auto skeletons = StartSkeletons(*engine, kSkeletons);
    eng::GameObject* cam = engine->CreateGameObject("Main Camera");
    cam->SetTag("MainCamera");
    cam->AddComponent<eng::Camera>();
    cam->AddComponent<eng::FollowCamera>()->AddCameraTarget(skeletons.front()->transform());
    // Moves the followed skeleton from x 0 to 30 and back, so the camera has a moving target in
    // the timed frames. This is one tween on top of the 5,000.
    eng::Tween::MoveX(skeletons.front()->transform(), 30, 4).SetLoops(-1, eng::LoopType::Yoyo);
    engine->RunFrame();
    for (auto _ : state) engine->RunFrame();
}
BENCHMARK(BM_FrameWithTweensSkeletonsAndCamera)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
