/*
 * Plays a level headless with the autoplay in control and prints the hero's state as it goes, for
 * reading by eye. The engine comes first, then the config and the scene list, and the scene is
 * loaded before the autoplay starts. The config is closed while the engine still lives.
 */
#include <gtest/gtest.h>
#include <cstdio>
#include "../EnemyFixture.h"
#include "core/data/AssetsManager.h"
#include "gameplay/level/Autoplay.h"
#include "gameplay/world/SupplyCrate.h"
#include "gameplay/hero/weapons/Character.h"
namespace {
TEST(TmpAutoplay, Level1) {
    auto root = enemy_test::MakeTempDir();
    eng::Engine engine{{.headless = true, .dataDir = GAME_SOURCE_DIR "/data", .userDataDir = root.string()}};
    game::Config::Open(engine);
    std::string error;
    eng::SceneLoader::LoadBuildList(engine, error);
    eng::SceneLoader::InstallSceneBuilder(engine);
    game::AssetsManager::Instance();
    // TMP_SCENE in the environment picks another scene without a rebuild.
    const char* scene = getenv("TMP_SCENE") ? getenv("TMP_SCENE") : "Level 1";
    engine.LoadSceneAsync(scene);
    game::Autoplay::Start(true);
    // At most 7200 frames, unless the game asks to quit sooner.
    for (int i = 0; i < 60 * 120 && !engine.quitRequested(); ++i) {
        engine.RunFrame();
        auto* gm = game::GameManager::Instance.Get();
        // Prints on each 15th frame, and on all frames between 22.3 and 23.6 s for a closer look.
        if ((i % 15 == 0 || (eng::Time::time() > 22.3 && eng::Time::time() < 23.6)) && gm && gm->player.Get()) {
            auto p = gm->player->transform().position();
            auto v = gm->player->GetComponent<eng::Rigidbody2D>()->velocity(); auto* crate = engine.FindObjectOfType<game::SupplyCrate>(); auto* gun = gm->player->GetComponentInChildren<game::Character>(true); if (crate) std::printf("crate hits %d at %.2f target=%s range=%.1f ", crate->hitToOpen, crate->transform().position().x, gun && gun->Target() ? gun->Target()->gameObject().name().c_str() : "-", gun ? gun->shootRange : -1.f); std::printf("t=%.2f x=%.2f y=%.2f vx=%.2f vy=%.2f hp=%d dead=%d grounded=%d\n", eng::Time::time(), p.x, p.y, v.x, v.y, gm->playerStats->CurrentHP(), gm->playerStats->Dead(), gm->playerStats->Grounded());
        }
    }
    game::Config::Close();
}
}
