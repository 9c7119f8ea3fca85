/*
 * Plays one level on autoplay with a chosen hero and prints, for two minutes of play in steps of
 * three seconds, where the hero stands, what it aims at and which enemies are near. It asserts
 * nothing about what it prints, so the output is there to be read. Without DBG_HERO in the
 * environment it skips.
 */
#include <cstdio>
#include "WeaponFixture.h"
#include "gameplay/level/Autoplay.h"
#include "enemies/common/EnemyBase.h"
namespace weapons_test {
TEST_F(WeaponFixture, ZzDebugStuck) {
    const char* h = std::getenv("DBG_HERO"); const char* l = std::getenv("DBG_LEVEL");
    if (!h) GTEST_SKIP();
    eng::SceneLoader::InstallSceneBuilder(engine);
    game::Autoplay::Start(false);
    Config::TRY_CHARACTER = atoi(h);
    engine.LoadSceneAsync(std::string("Level ") + l);
    for (int s = 0; s < 120; s += 3) {
        Seconds(3);
        GameManager* g = GameManager::Instance.Get();
        // The level loads asynchronously, so a sample without a manager or player is passed over
        // and the loop goes on.
        if (!g || !g->player.Get()) continue;
        auto* c = g->player.Get()->GetComponentInChildren<game::Character>(true);
        auto p = g->player.Get()->transform().position();
        eng::Transform* t = c ? c->Target() : nullptr;
        // The label is the count before the wait: the line marked t=0 shows the state three
        // seconds in.
        std::printf("t=%d hero (%.1f,%.1f) hp %d targets %zu target %s (%.1f,%.1f) ammo %d\n", s, p.x, p.y, g->playerStats.Get()->CurrentHP(),
                    c ? c->Targets().size() : 0, t ? (t->parent() ? t->parent()->gameObject().name().c_str() : t->gameObject().name().c_str()) : "-", t ? t->position().x : 0, t ? t->position().y : 0, c ? c->AmmoInMag() : -1);
        for (auto* e : engine.FindObjectsOfType<game::EnemyBase>()) {
            auto ep = e->transform().position();
            if (std::abs(ep.x - p.x) < 15) std::printf("   enemy %s (%.1f,%.1f) hp %d vun %d layer %d\n", e->gameObject().name().c_str(), ep.x, ep.y, e->currentHP, e->isVunerable, e->gameObject().layer());
        }
    }
}
}
