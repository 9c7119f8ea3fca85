/*
 * Members build the engine over a new temporary directory, SetUp opens the profile and then
 * creates the UI, and TearDown closes the profile before the directory is deleted. The tests move
 * time themselves by running frames through Frames, Seconds or LoadScene. A fatal failure in SetUp
 * keeps the test body from running, so tests use ui without checking it.
 */
#pragma once
// A headless engine with the game's data, a fresh profile and the game's own UI root with its screens.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "support/TempDir.h"
#include "core/data/AssetsManager.h"
#include "core/profile/Config.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneLoader.h"
#include "ui/framework/UIManager.h"

namespace levelscreens {

namespace fs = std::filesystem;

inline fs::path MakeTempDir() { return testsupport::MakeTempDir("level-screens"); }

class LevelScreensTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(game::Config::Open(engine));
        eng::GameObject* root = eng::SceneLoader::Instantiate("UIManager");
        ASSERT_NE(root, nullptr);
        ui = root->GetComponent<game::UIManager>();
        ASSERT_NE(ui, nullptr);
        Frames(2);
    }
    void TearDown() override {
        game::Config::Close();
        std::error_code ec;
        fs::remove_all(dir, ec);
    }
    template <class T> T* Screen() { return ui->gameObject().GetComponentInChildren<T>(true); }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine.RunFrame();
    }
    // Counts 60 frames to a second and rounds to the nearest frame: 1.9 gives 114 and 0.2 gives
    // 12.
    void Seconds(double s) { Frames(static_cast<int>(s * 60 + 0.5)); }
    // Loads a scene and runs until it is in.
    void LoadScene(const char* name) {
        std::string error;
        ASSERT_TRUE(eng::SceneLoader::LoadBuildList(engine, error)) << error;
        eng::SceneLoader::InstallSceneBuilder(engine);
        auto op = engine.LoadSceneAsync(name);
        // Gives up after 600 frames, so a load that never ends fails the check below instead of
        // hanging the run.
        for (int i = 0; i < 600 && op && !op->isDone; ++i) engine.RunFrame();
        ASSERT_TRUE(op && op->isDone && !op->failed);
        ASSERT_TRUE(engine.activeScene() && engine.activeScene()->name() == name);
    }

    // Must stay above engine: members are initialized in order of declaration, and the engine's
    // options read dir.
    fs::path dir = MakeTempDir();
    eng::Engine engine{{.headless = true, .dataDir = GAME_SOURCE_DIR "/data", .userDataDir = dir.string()}};
    game::UIManager* ui = nullptr;
};

} // namespace levelscreens
