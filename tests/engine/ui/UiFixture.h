#pragma once
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/SceneLoader.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/render/RenderService.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiService.h"

namespace uitest {

// A headless engine with a 1920 x 1080 screen; UI trees are built from the same JSON scenes use.
struct UiTest : ::testing::Test {
    eng::Engine engine{eng::EngineOptions{.headless = true, .dataDir = GAME_SOURCE_DIR "/data"}};
    eng::RenderService& render = engine.GetService<eng::RenderService>();

    void Frames(int n = 1) {
        for (int i = 0; i < n; ++i) engine.RunFrame();
    }
    eng::GameObject* Build(const std::string& json) {
        return eng::SceneLoader::InstantiateJson(eng::Json::parse(json));
    }
    // A screen canvas scaled from 1920 x 1080 by width, holding the given children.
    eng::GameObject* Canvas(const std::string& children, const std::string& extra = "") {
        return Build(R"({"name": "Canvas", "components": [{"type": "Canvas"}, {"type": "CanvasScaler"})" + extra +
                     R"(], "children": [)" + children + "]}");
    }
    static eng::GameObject* Child(eng::GameObject* root, const char* path) {
        eng::Transform* t = root->transform().Find(path);
        return t ? &t->gameObject() : nullptr;
    }
    static eng::RectTransform* RectOf(eng::GameObject* root, const char* path) {
        eng::GameObject* go = Child(root, path);
        return go ? go->GetComponent<eng::RectTransform>() : nullptr;
    }
    void Screen(int w, int h) { render.SetHeadlessResolution(w, h); }

    // Pointer helpers: each call is one frame.
    void Down(eng::Vector2 at, int id = 0) {
        eng::Input::InjectPointer(id, at, true);
        Frames();
    }
    void Up(eng::Vector2 at, int id = 0) {
        eng::Input::InjectPointer(id, at, false);
        Frames();
    }
    void Tap(eng::Vector2 at, int id = 0) {
        Down(at, id);
        Up(at, id);
    }
};

} // namespace uitest
