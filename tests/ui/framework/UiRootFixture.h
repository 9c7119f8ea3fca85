/*
 * Gives a test a running engine without a window and a UI root whose screens and overlays are
 * known exactly. SetUp catches the log, fixes the clock and opens the profile; BuildRoot then
 * turns one JSON text into the root. A test acts on it through UIManagerTestAccess or the
 * manager's own calls, moves time on with Frames or Seconds, and reads the outcome with Shown,
 * Sounds and Logged. Sounds empties its list at each call, while the log grows through the whole
 * test. TearDown closes the profile before deleting its directory.
 */
#pragma once
// A headless engine with the game's data, a fresh profile and a UI root built from JSON in the test, with
// screens of the tests' own classes placed under its canvas.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "support/TempDir.h"
#include "core/audio/AudioOutput.h"
#include "core/profile/Config.h"
#include "engine/audio/SilentAudioDevice.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneLoader.h"
#include "engine/render/RenderService.h"
#include "ui/framework/BasePanel.h"
#include "ui/framework/UIManager.h"

namespace game {

// The tests drive the registry's protocol with screens of their own classes.
struct UIManagerTestAccess {
    // `anim` picks one of the manager's two calls and T names the screen, so a test can run the
    // same step plainly and with animation. The next three work alike.
    template <class T> static void ShowPopup(UIManager& ui, bool anim) {
        anim ? ui.ShowPopupWithAnim<T>() : ui.ShowPopup<T>();
    }
    template <class T> static void HidePopup(UIManager& ui, bool anim) {
        anim ? ui.HidePopupWithAnim<T>() : ui.HidePopup<T>();
    }
    template <class T> static void ShowPanel(UIManager& ui, bool anim) {
        anim ? ui.ShowPanelWithAnim<T>() : ui.ShowPanel<T>();
    }
    template <class T> static void HidePanel(UIManager& ui, bool anim) {
        anim ? ui.HidePanelWithAnim<T>() : ui.HidePanel<T>();
    }
    // Calls the manager's handler directly, so a test can act out a scene change with a Scene
    // object of its own.
    static void SceneLoaded(UIManager& ui, eng::Scene& scene) { ui.OnSceneLoaded(scene); }
};

} // namespace game

namespace uiroot {

namespace fs = std::filesystem;

// Screens of the tests.
class PopupA : public game::BasePanel {
    ENG_COMPONENT(PopupA)
};
// Each screen has its own class because the registry takes one screen per class: a second panel of
// class PanelA is logged and left out. The classes add no behaviour to BasePanel's.
class PopupB : public game::BasePanel {
    ENG_COMPONENT(PopupB)
};
class PanelA : public game::BasePanel {
    ENG_COMPONENT(PanelA)
};
class PanelB : public game::BasePanel {
    ENG_COMPONENT(PanelB)
};
class MainA : public game::BasePanel {
    ENG_COMPONENT(MainA)
};

inline fs::path MakeTempDir() { return testsupport::MakeTempDir("ui-root"); }

// A screen under the canvas: zoomed in and out in 0.2 s after `inDelay`.
inline std::string Screen(const std::string& name, const char* style, float inDelay = 0) {
    // The name serves as the object's name, by which Find looks it up, and as the component type,
    // so it must be a class registered under that very name. std::to_string writes 0.5 as
    // 0.500000, which JSON reads as the same number.
    return R"({"name": ")" + name + R"(", "components": [{"type": "RectTransform", "sizeDelta": [400, 300]},
        {"type": "Image"}, {"type": ")" +
        name + R"(", "style": ")" + style + R"("},
        {"type": "UIAnimation", "animationIn": "Zoom", "animationOut": "Zoom", "inDuration": 0.2, "outDuration": 0.2,
         "inDelay": )" +
        std::to_string(inDelay) + "}]}";
}

class UiRootTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The sink is a lambda without captures, so it gets the fixture back through the user
        // pointer. It is set first, so that messages from opening the profile are caught too.
        eng::Log::SetSink([](eng::LogLevel, std::string_view line,
                             void* user) { static_cast<UiRootTest*>(user)->log.emplace_back(line); },
                          this);
        // The clock reads `now` at the time of each call, so a test that changes the member moves
        // the device's date.
        engine.SetDeviceClock([this] { return now; });
        // A fatal failure here makes GoogleTest skip the test body, but TearDown still runs.
        ASSERT_TRUE(game::Config::Open(engine));
    }
    void TearDown() override {
        game::Config::Close();
        // `log` is declared after the engine and so is destroyed before it. With the sink cleared,
        // lines written while the engine shuts down do not reach a dead vector.
        eng::Log::SetSink(nullptr, nullptr);
        std::error_code ec;
        // The form with an error code does not throw when a file cannot be removed, and the
        // outcome is ignored.
        fs::remove_all(root, ec);
    }

    // The UI root with the five test screens (PopupA's show waits 0.5 s) and the overlays the tests need.
    game::UIManager& BuildRoot(const std::string& extraScreens = "", const std::string& templates = "") {
        // The manager's fields refer to objects by id: "#notice" is the child whose id is
        // "notice". `templates` goes in right after the last listed name and `extraScreens` right
        // after MainA, with no separator added, so a non-empty text must begin with a comma.
        const std::string json = R"({"name": "UIManager", "id": "root", "components": [
            {"type": "Canvas"}, {"type": "CanvasScaler"},
            {"type": "UIManager", "UIManagerCanvas": "#root",
             "basePanelTemplateList": ["PopupA", "PopupB", "", "PanelA", "PanelB", "MainA")" +
            templates + R"(],
             "notice": "#notice", "tutorial": "#tutorial", "unmaskTutorial": "#unmask", "ringTutorial": "#ring",
             "pointerTutorial": "#pointer", "pointerHolder": "#holder", "banner": "#banner", "banner2": "#banner2",
             "missionSuccess": "#success", "reviveCountdown": "#countdown", "reviveCountdownTxt": "#countdownTxt",
             "coinFX": "#coinFX", "gemFX": "#gemFX"}],
          "children": [
            {"name": "Banner", "id": "banner", "active": false, "components": [{"type": "RectTransform"},
              {"type": "SkeletonGraphic", "skeletonData": "Banner"}],
             "children": [{"name": "bossfight", "active": false, "components": [{"type": "RectTransform"}]},
                          {"name": "mission-start", "active": false, "components": [{"type": "RectTransform"}]}]},
            {"name": "Banner2", "id": "banner2", "active": false, "components": [{"type": "RectTransform"},
              {"type": "SkeletonGraphic", "skeletonData": "Banner"}]},
            {"name": "Success", "id": "success", "active": false, "components": [{"type": "RectTransform"},
              {"type": "TweenAnimation", "animationType": "Scale", "isFrom": true, "endValueV3": [0, 0, 1], "duration": 0.4,
               "ignoreTimeScale": true, "autoPlay": false}],
             "children": [{"name": "C1", "components": [{"type": "UIParticle", "useUnscaledTime": true}]},
                          {"name": "C2", "components": [{"type": "UIParticle", "useUnscaledTime": true}]}]},
            {"name": "Notice", "id": "notice", "active": false, "components": [
              {"type": "RectTransform", "anchoredPosition": [0, 300], "sizeDelta": [10, 10]},
              {"type": "Image", "raycastTarget": false}, {"type": "CanvasGroup", "blocksRaycasts": false},
              {"type": "HorizontalLayoutGroup", "childControlWidth": true, "childControlHeight": true},
              {"type": "ContentSizeFitter", "horizontalFit": "PreferredSize", "verticalFit": "PreferredSize"},
              {"type": "TweenAnimation", "id": "NOTICE", "animationType": "Scale", "endValueV3": [0, 0, 1], "delay": 2,
               "duration": 0.25, "ignoreTimeScale": true, "autoPlay": false}],
             "children": [{"name": "Text", "components": [{"type": "Text", "fontSize": 40, "horizontalOverflow": "Overflow",
                                                          "raycastTarget": false}]}]},
            {"name": "Tutorial", "id": "tutorial", "active": false, "components": [
              {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]}, {"type": "Image"}],
             "children": [
              {"name": "Unmask", "id": "unmask", "components": [{"type": "RectTransform", "sizeDelta": [0, 0]},
                {"type": "Image", "raycastTarget": false}, {"type": "InverseMask"}],
               "children": [{"name": "Ring", "id": "ring", "active": false, "components": [{"type": "RectTransform"}]}]},
              {"name": "Holder", "id": "holder", "components": [{"type": "RectTransform"}],
               "children": [{"name": "Pointer", "id": "pointer", "active": false, "components": [{"type": "RectTransform"}]}]}]},
            {"name": "Countdown", "id": "countdown", "active": false, "components": [{"type": "RectTransform"}],
             "children": [{"name": "Text", "id": "countdownTxt", "components": [{"type": "Text", "raycastTarget": false}]}]},
            {"name": "CoinFX", "id": "coinFX", "components": [{"type": "UIParticle"}]},
            {"name": "GemFX", "id": "gemFX", "components": [{"type": "UIParticle"}]},
            )" +
            Screen("PopupA", "Popup", 0.5f) + "," + Screen("PopupB", "Popup") + "," + Screen("PanelA", "Panel") + "," +
            Screen("PanelB", "Panel") + "," + Screen("MainA", "Main") + extraScreens + "]}";
        // The order of the children and the canvas weight are ready as soon as this returns. Tests
        // that show and hide screens run two frames first.
        eng::GameObject* made = eng::SceneLoader::InstantiateJson(eng::Json::parse(json));
        EXPECT_NE(made, nullptr);
        game::UIManager* ui = made ? made->GetComponent<game::UIManager>() : nullptr;
        EXPECT_NE(ui, nullptr);
        return *ui;
    }

    // The path starts at the root's children. Inactive objects are found too, and a missing one
    // gives null, which Shown takes as hidden.
    eng::GameObject* Find(game::UIManager& ui, const char* path) {
        eng::Transform* t = ui.transform().Find(path);
        return t ? &t->gameObject() : nullptr;
    }
    // Asks only whether the object and its parents are active, so a screen still zooming out, or
    // waiting at scale 0 while active, counts as shown.
    bool Shown(game::UIManager& ui, const char* path) {
        eng::GameObject* go = Find(ui, path);
        return go && go->activeInHierarchy();
    }

    void Frames(int n = 1) {
        for (int i = 0; i < n; ++i) engine.RunFrame();
    }
    // Frames for this many seconds of the simulated clock (60 a second).
    void Seconds(double s) { Frames(static_cast<int>(s * 60 + 0.5)); }

    eng::SilentAudioDevice& Device() {
        // The cast to a reference throws std::bad_cast if the engine plays through another kind of
        // device, so a test cannot go on with the wrong one.
        return dynamic_cast<eng::SilentAudioDevice&>(engine.GetService<game::AudioOutput>().device());
    }
    // Sound groups played since the last call, in order.
    std::vector<std::string> Sounds() {
        // A clip is matched by the start of its name, so "PopupOpen2" would count as PopupOpen.
        // None of the four names begins another, so at most one matches; a clip that matches none
        // keeps its full name.
        std::vector<std::string> out;
        for (const auto& shot : Device().OneShots()) {
            std::string group = shot.clip;
            for (const char* known : {"PopupOpen", "PopupClose", "Reward", "Lose"})
                if (shot.clip.rfind(known, 0) == 0) group = known;
            out.push_back(group);
        }
        Device().ClearOneShots();
        return out;
    }
    // Counts lines, not occurrences: a line that holds the text twice adds one.
    int Logged(const std::string& part) const {
        int n = 0;
        for (const auto& line : log) n += line.find(part) != std::string::npos ? 1 : 0;
        return n;
    }

    // Must stay above the engine: members are initialised in the order of their declaration, and
    // the engine takes its user data directory from this path.
    fs::path root = MakeTempDir();
    eng::Engine engine{{.headless = true, .dataDir = GAME_SOURCE_DIR "/data", .userDataDir = root.string()}};
    // A fixed moment keeps whatever depends on the device's date the same from run to run.
    game::DateTime now = game::DateTimeText::Parse("06/15/2024 12:00:00").value();
    std::vector<std::string> log;
};

} // namespace uiroot
