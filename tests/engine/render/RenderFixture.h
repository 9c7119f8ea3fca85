#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneLoader.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderService.h"

namespace rendertest {

// A headless engine at 50 frames per second (one physics step per frame) with a 1920 x 1080 screen.
struct RenderTest : ::testing::Test {
    eng::Engine engine{
        eng::EngineOptions{.headless = true, .headlessStep = 1.0 / 50.0, .dataDir = GAME_SOURCE_DIR "/data"}};
    eng::RenderService& render = engine.GetService<eng::RenderService>();

    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine.RunFrame();
    }
    eng::GameObject* Build(const char* json) { return eng::SceneLoader::InstantiateJson(eng::Json::parse(json)); }
    // The usual 2D camera: at z -10 looking at the z = 0 plane, 10 units high.
    eng::Camera* MakeCamera(eng::Vector3 at = {0, 0, -10}, float size = 5, const char* tag = "MainCamera") {
        auto* go = engine.CreateGameObject("Camera");
        go->SetTag(tag);
        go->transform().SetPosition(at);
        auto* cam = go->AddComponent<eng::Camera>();
        cam->orthographicSize = size;
        return cam;
    }
};

// Collects log lines while alive.
struct LogCapture {
    std::vector<std::string> lines;
    LogCapture() {
        eng::Log::SetSink(
            [](eng::LogLevel, std::string_view m, void* u) { static_cast<LogCapture*>(u)->lines.emplace_back(m); },
            this);
    }
    ~LogCapture() { eng::Log::SetSink(nullptr, nullptr); }
    int Count(const std::string& needle) const {
        int n = 0;
        for (const auto& l : lines) n += l.find(needle) != std::string::npos ? 1 : 0;
        return n;
    }
};

} // namespace rendertest
