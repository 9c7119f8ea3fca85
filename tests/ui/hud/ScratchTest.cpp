/*
 * Plays "Level 0" on autoplay in a headless engine and prints the state of the run every 120
 * frames. The build list and the profile must load or the test stops. What follows is only
 * printed, so a hero that dies or stands still fails nothing. The scene builder is installed
 * before the scene is requested, and the frame loop then drives both the loading and the play.
 */
#include <gtest/gtest.h>
#include <cstdio>
#include <filesystem>
#include "core/profile/Config.h"
#include "core/data/AssetsManager.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneLoader.h"
#include "engine/ui/TouchButton.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiService.h"
#include "gameplay/level/Autoplay.h"
#include "gameplay/level/GameManager.h"
#include "ui/hud/GameplayUI.h"
#include "ui/framework/UIManager.h"
#include "gameplay/hero/PlayerMovement.h"
#include "gameplay/hero/PlayerStats.h"
#include "gameplay/hero/weapons/Character.h"

TEST(Scratch, Run) {
    std::string dir = std::filesystem::temp_directory_path() / "hudscratch";
    // Leftovers of an earlier run go first, since the directory name is the same every time and an
    // old profile would carry over.
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    eng::Engine engine({.headless = true, .dataDir = GAME_SOURCE_DIR "/data", .userDataDir = dir});
    std::string error;
    ASSERT_TRUE(eng::SceneLoader::LoadBuildList(engine, error)) << error;
    ASSERT_TRUE(game::Config::Open(engine));
    eng::SceneLoader::InstallSceneBuilder(engine);
    // A string_view need not end in a null character, so its length is passed along with the
    // pointer.
    eng::Log::SetSink([](eng::LogLevel, std::string_view line, void*) { std::printf("LOG %.*s\n", (int)line.size(), line.data()); }, nullptr);
    game::Autoplay::Start(true);
    engine.LoadSceneAsync("Level 0");
    for (int i = 0; i < 3600 && !engine.quitRequested(); ++i) {
        engine.RunFrame();
        // With 3600 frames at most this prints up to 30 times, at frames 0, 120 and so on to 3480.
        if (i % 120 == 0) {
            auto* gm = game::GameManager::Instance.Get();
            auto* ui = game::UIManager::TryInstance();
            auto* hud = ui ? ui->gameObject().GetComponentInChildren<game::GameplayUI>() : nullptr;
            std::printf("frame %d gm=%p hud=%p", i, (void*)gm, (void*)hud);
            if (hud && hud->rightBtn) {
                auto* rt = hud->rightBtn->GetComponent<eng::RectTransform>();
                auto r = rt->ScreenRect();
                std::printf(" right active=%d rect=%.0f,%.0f %.0fx%.0f held=%d", hud->rightBtn->gameObject().activeInHierarchy(), r.x, r.y, r.width, r.height, hud->rightBtn->holdCount());
                // The point is the middle of the button, so whatever else lies there is printed
                // among the hits.
                auto hits = engine.GetService<eng::UiService>().RaycastAll({r.x + r.width / 2, r.y + r.height / 2});
                for (auto& h : hits) std::printf(" hit:%s", h.gameObject->name().c_str());
            }
            if (gm && gm->player) { auto p = gm->player->transform().position(); std::printf(" hero %.2f,%.2f dirs=%zu", p.x, p.y, gm->player->GetComponent<game::PlayerMovement>()->inputDirections.size());
              auto* st = gm->player->GetComponent<game::PlayerStats>(); auto* gun = gm->player->GetComponentInChildren<game::Character>(true);
              std::printf(" dead=%d dis=%d auto=%d gun=%p target=%p", st->Dead(), gm->disableInput, (bool)game::Config::AutoAttack, (void*)gun, gun ? (void*)gun->Target() : nullptr);
              if (gun && gun->Target()) std::printf(" tx=%.2f %s", gun->Target()->position().x, gun->Target()->gameObject().name().c_str()); }
            std::printf("\n");
        }
    }
    eng::Log::SetSink(nullptr, nullptr);
    game::Config::Close();
}
