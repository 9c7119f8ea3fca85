#pragma once
// A headless engine on the game's own data with a fresh profile in a temporary folder, the UI root built
// from the game's prefab (so the HUD and the pause popup are the game's own), a recorder of log lines and
// of bus events, and, when asked, a small level: the level controller and the hero body on a floor.
// Touches go through the input layer as the window's fingers do.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "support/TempDir.h"
#include "core/events/EventDispatcher.h"
#include "core/profile/Config.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneLoader.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/TouchButton.h"
#include "gameplay/level/GameManager.h"
#include "ui/framework/UIManager.h"
#include "ui/hud/GameplayUI.h"
#include "ui/level/PausePopup.h"

namespace hud_test {

namespace fs = std::filesystem;
using game::Config;
using game::EventID;

inline fs::path MakeTempDir() { return testsupport::MakeTempDir("hud-test"); }

class HudWorld {
public:
    HudWorld() {
        std::string error;
        EXPECT_TRUE(eng::SceneLoader::LoadBuildList(engine, error)) << error;
        EXPECT_TRUE(Config::Open(engine));
        eng::Log::SetSink(&HudWorld::Sink, this);
    }
    ~HudWorld() {
        // Auto-fire is a process-wide switch, on at process start.
        Config::AutoAttack = true;
        eng::Log::SetSink(nullptr, nullptr);
        Config::Close();
        std::error_code ec;
        fs::remove_all(root, ec);
    }
    HudWorld(const HudWorld&) = delete;
    HudWorld& operator=(const HudWorld&) = delete;

    game::UIManager& Ui() { return game::UIManager::Instance(); }
    game::GameplayUI& Hud() {
        game::GameplayUI* hud = Ui().GetMainPanel<game::GameplayUI>();
        EXPECT_NE(hud, nullptr);
        return *hud;
    }
    game::PausePopup& Pause() {
        game::PausePopup* pause = Ui().GetPopup<game::PausePopup>();
        EXPECT_NE(pause, nullptr);
        return *pause;
    }

    // The level controller (woken, not yet started) and, with `withHero`, the hero body standing on a
    // floor from x = -20 to 20. The HUD is shown as a scene load would, then the level starts.
    void BuildLevel(int gameMode, bool withHero) {
        Ui();
        eng::Json manager = eng::Json::parse(R"({"prefab": "LevelManager"})");
        manager["components"] = {{{"type", "GameManager"}, {"m_GameMode", gameMode}}};
        level = eng::SceneLoader::InstantiateJson(manager);
        ASSERT_NE(level, nullptr);
        gm = game::GameManager::Instance.Get();
        ASSERT_NE(gm, nullptr);
        if (withHero) {
            eng::Json floor = eng::Json::parse(
                R"({"prefab": "Ground", "name": "Floor", "position": [0, -1, 0], "scale": [40, 2, 1]})");
            ASSERT_NE(eng::SceneLoader::InstantiateJson(floor), nullptr);
            body = eng::SceneLoader::Instantiate("PlayerBody", nullptr, eng::Vector3{0, 0.05f, 0});
            ASSERT_NE(body, nullptr);
        }
        Hud().ShowPanel();
        Frames(3);
    }

    void Frames(int n = 1) {
        for (int i = 0; i < n; ++i) engine.RunFrame();
    }
    void Seconds(double s) { Frames(static_cast<int>(s * 60.0 + 0.5)); }

    // Finger `id` going down (or up) on the middle of a UI object, applied at the next frame.
    void Touch(int id, const eng::Component* target, bool down) {
        ASSERT_NE(target, nullptr);
        auto* rect = target->gameObject().GetComponent<eng::RectTransform>();
        ASSERT_NE(rect, nullptr);
        const eng::Rect box = rect->ScreenRect();
        eng::Input::InjectPointer(id, {box.x + box.width / 2, box.y + box.height / 2}, down);
    }
    // A tap: down in one frame, up in the next.
    void Tap(const eng::Component* target, int id = 0) {
        Touch(id, target, true);
        Frames();
        Touch(id, target, false);
        Frames();
    }

    // Counts the posts of an event from now on.
    void Count(EventID id) {
        counts[id] = 0;
        game::EventDispatcher::Instance().RegisterListener(
            id, game::EventCallback::Lambda(&counts[id], [this, id](const game::EventPayload&) { ++counts[id]; }));
    }

    int Logged(const std::string& part) const {
        int n = 0;
        for (const auto& line : log) n += line.find(part) != std::string::npos ? 1 : 0;
        return n;
    }

    fs::path root = MakeTempDir();
    eng::Engine engine{{.headless = true, .dataDir = GAME_SOURCE_DIR "/data", .userDataDir = root.string()}};
    std::vector<std::string> log;
    std::map<EventID, int> counts;
    eng::GameObject* level = nullptr;
    eng::GameObject* body = nullptr;
    game::GameManager* gm = nullptr;

private:
    static void Sink(eng::LogLevel, std::string_view line, void* user) {
        static_cast<HudWorld*>(user)->log.emplace_back(line);
    }
};

} // namespace hud_test
