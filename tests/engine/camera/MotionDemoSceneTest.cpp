/*
 * Loads a demonstration scene from disk, runs 90 frames, or 3 s, and checks the result as a whole.
 * It fails if anything logs a warning or worse on the way, or if the camera strays from the
 * running figure.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/camera/FollowCamera.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneLoader.h"
#include "engine/tween/TweenAnimation.h"

namespace {

// The log sink is a plain function, so it reaches the test's list through this pointer; while it
// is null, lines are dropped.
std::vector<std::string>* g_problems = nullptr;

void Collect(eng::LogLevel level, std::string_view line, void*) {
    if (g_problems && level >= eng::LogLevel::Warning) g_problems->emplace_back(line);
}

// The demonstration scene loads cleanly and its camera follows the running skeleton.
TEST(MotionDemoSceneTest, LoadsAndTheCameraFollowsTheRunner) {
    eng::Engine engine({.headless = true, .headlessStep = 1.0 / 30, .dataDir = GAME_SOURCE_DIR "/data"});
    std::vector<std::string> problems;
    g_problems = &problems;
    eng::Log::SetSink(&Collect, nullptr);
    std::string error;
    auto scene = eng::SceneLoader::BuildScene(GAME_SOURCE_DIR "/data/scenes/MotionDemo.json", "MotionDemo", -1, error);
    ASSERT_NE(scene, nullptr) << error;
    engine.ActivateScene(std::move(scene));
    for (int i = 0; i < 90; ++i) engine.RunFrame();
    // The list is local to the test, so sink and pointer are cleared before it goes away.
    eng::Log::SetSink(nullptr, nullptr);
    g_problems = nullptr;
    // The message is built only on failure, when the list has a first entry.
    EXPECT_TRUE(problems.empty()) << problems.front();

    eng::GameObject* runner = engine.Find("Runner");
    eng::FollowCamera* cam = eng::FollowCamera::Main();
    ASSERT_TRUE(runner && cam);
    EXPECT_GT(runner->transform().position().x, -8 + 1); // the move is under way
    EXPECT_LT(std::abs(cam->transform().position().x - runner->transform().position().x), 4.0f);
    EXPECT_EQ(runner->GetComponent<eng::SkeletonAnimation>()->AnimationName(), "run");
    EXPECT_EQ(engine.FindObjectsOfType<eng::TweenAnimation>().size(), 8u);
}

} // namespace
