// The level's platforms and traps from their prefabs, on the hero fixture and its game clock: damage
// zones (growth by global level, revive point, death cause, jumps), the crumbling platform's cycle, the
// shuttle carrying the hero, the button platform's hold on the controls, the laser and the spike wave.
#include <gtest/gtest.h>

#include "../hero/HeroFixture.h"
#include "engine/physics/BoxCollider2D.h"
#include "gameplay/world/AutoMovingPlatform.h"
#include "gameplay/world/BrokenPlatform.h"
#include "gameplay/world/DamageZone.h"
#include "gameplay/world/LaserTrap.h"
#include "gameplay/world/ManualMovingPlatform.h"

namespace hero_test {
namespace {

using game::DamageZone;
using Cause = game::PlayerStats::DEAD_CAUSE;

class PlatformsAndTraps : public HeroFixture {
protected:
    void SetUp() override {
        HeroFixture::SetUp();
        BuildLevel();
        Settle();
    }
    eng::GameObject* Place(const std::string& prefab, eng::Vector3 at) {
        eng::GameObject* go = eng::SceneLoader::Instantiate(prefab, nullptr, at);
        EXPECT_NE(go, nullptr) << prefab;
        return go;
    }
    eng::GameObject* Child(eng::GameObject* go, const std::string& path) {
        eng::Transform* t = go->transform().Find(path);
        EXPECT_NE(t, nullptr) << path;
        return t ? &t->gameObject() : nullptr;
    }
};

TEST(DamageGrowth, EachStepAddsATenthRoundedHalfToEven) {
    struct Row {
        int base, steps, grown;
    };
    for (const Row& r : std::vector<Row>{{100, 0, 100}, {100, 1, 110}, {100, 2, 121}, {100, 3, 133}, {100, 4, 146},
                                         {25, 1, 27}, {25, 2, 30}, {25, 3, 33}, {15, 1, 17}, {5, 1, 5}, {0, 5, 0}})
        EXPECT_EQ(DamageZone::GrownDamage(r.base, r.steps), r.grown) << r.base << " after " << r.steps;
}

TEST_F(PlatformsAndTraps, ZoneDamageFollowsTheGlobalLevel) {
    struct Row {
        int map, level, dmg;
    };
    // The lava zone's base damage is 30.
    for (const Row& r : std::vector<Row>{{0, 2, 30}, {0, 3, 33}, {0, 9, 40}, {1, 2, 44}}) {
        Config::CURRENT_MAP = r.map;
        Config::CURRENT_LEVEL = r.level;
        eng::GameObject* zone = Place("DamageZone", {30, 5, 0});
        Frames(1);
        EXPECT_EQ(zone->GetComponent<DamageZone>()->dmg, r.dmg) << "map " << r.map << " level " << r.level;
    }
}

TEST_F(PlatformsAndTraps, LavaHitsOnceSendsTheReviveToItsPointAndNamesTheDeath) {
    stats->SetMaxHP(100);
    jump->availableAirJumpCount = 0;
    const eng::Vector3 at = body->transform().position();
    Place("DamageZone", at + eng::Vector3{0, 0.5f, 0});
    Frames(3);
    EXPECT_EQ(stats->CurrentHP(), 70) << "one hit, however many of the body's colliders enter";
    EXPECT_NEAR(gm->checkpointPos.x, at.x - 3, 1e-3f);
    EXPECT_EQ(jump->availableAirJumpCount, jump->airJumpsCount);

    // An invulnerable hero keeps its HP, but the revive point still moves to the zone's.
    gm->checkpointPos = {};
    stats->SetInvulnerable(true);
    stats->invulnerableTimer = 10;
    Place("DamageZone", at + eng::Vector3{0, 0.5f, 0});
    Frames(3);
    EXPECT_EQ(stats->CurrentHP(), 70);
    EXPECT_NEAR(gm->checkpointPos.x, at.x - 3, 1e-3f);

    stats->SetInvulnerable(false);
    stats->invulnerableTimer = 0;
    stats->SetMaxHP(20);
    Place("DamageZone", body->transform().position() + eng::Vector3{0, 0.5f, 0});
    Frames(3);
    EXPECT_TRUE(stats->Dead());
    EXPECT_EQ(GameManager::deadCause, Cause::Lava);
}

TEST_F(PlatformsAndTraps, CrumblingPlatformBreaksUnderTheHeroAndNeverRegrowsAroundIt) {
    eng::GameObject* platform = Place("BrokenPlatform", {20, 3, 0});
    Floor(18, 22, 2.7f); // under the platform: the fallen hero stands where the platform comes back
    body->transform().SetPosition({20, 3.05f, 0});
    Seconds(0.5f);
    EXPECT_TRUE(platform->activeSelf());
    EXPECT_TRUE(platform->GetComponent<game::BrokenPlatform>()->shaking);
    Seconds(0.5f);
    EXPECT_FALSE(platform->activeSelf()) << "broken after its delay";
    Seconds(3.5f);
    EXPECT_FALSE(platform->activeSelf()) << "the hero stands in its place";
    body->transform().SetPosition({0, 0.05f, 0});
    Seconds(0.3f);
    EXPECT_TRUE(platform->activeSelf());
    Seconds(1.2f);
    EXPECT_NEAR(platform->transform().localScale().x, 1, 1e-3f);
    EXPECT_FALSE(platform->GetComponent<game::BrokenPlatform>()->shaking);
}

TEST_F(PlatformsAndTraps, ShuttleRunsPinToPinCarryingTheHero) {
    eng::GameObject* shuttle = Place("AutoMovingPlatform", {10, 2, 0});
    eng::GameObject* moving = Child(shuttle, "Platform");
    Frames(1);
    EXPECT_NEAR(moving->transform().position().x, 10, 0.1f);
    body->transform().SetPosition({10, 2.05f, 0});
    Seconds(3);
    EXPECT_NEAR(moving->transform().position().x, 16, 0.1f) << "6 units at 2 per second";
    EXPECT_GT(body->transform().position().x, 14) << "the hero rode along";
    Seconds(3);
    EXPECT_NEAR(moving->transform().position().x, 10, 0.1f) << "and back";
}

TEST_F(PlatformsAndTraps, ButtonPlatformGivesBackOnlyTheControlsItTook) {
    struct Row {
        const char* name;
        bool lockedBefore; // someone else held the controls at the press
        bool wins;         // the level is won during the move (a death keeps its lock the same way)
        bool inputAfter;   // disableInput once the platform has arrived
    };
    for (const Row& r : std::vector<Row>{{"plain press", false, false, false},
                                         {"controls already held", true, false, true},
                                         {"a win during the move", false, true, true}}) {
        SCOPED_TRACE(r.name);
        const eng::Vector3 at = body->transform().position();
        eng::GameObject* button = Place("ManualMovingPlatform", at + eng::Vector3{8, 0, 0});
        button->GetComponent<game::ManualMovingPlatform>()->moveSpeed = 50;
        Child(button, "StartPos")->transform().SetPosition(at + eng::Vector3{60, 10, 0}); // off screen
        Frames(1);
        gm->disableInput = r.lockedBefore;
        body->transform().SetPosition(at + eng::Vector3{8, 0.05f, 0});
        Frames(3);
        if (!r.lockedBefore) {
            EXPECT_TRUE(gm->disableInput) << "the player watches the platform";
        }
        if (r.wins) gm->levelClear = true;
        Seconds(2);
        EXPECT_EQ(gm->disableInput, r.inputAfter);
        EXPECT_NEAR(Child(button, "Platform")->transform().position().x, at.x + 12, 0.1f);
        body->transform().SetPosition(at);
        gm->levelClear = false;
        gm->disableInput = false;
        eng::Engine::Get().DestroyImmediate(button);
    }
}

TEST_F(PlatformsAndTraps, LaserFiresRestsAndWarnsOnTheGameClock) {
    eng::GameObject* laser = Place("LaserTrap", {40, 0, 0});
    auto* beam = laser->GetComponent<eng::BoxCollider2D>();
    eng::GameObject* glow = Child(laser, "Laser1/Glow");
    struct Moment {
        float at;
        bool firing, glowing;
    };
    // Beam 1.2 s, then 1 s dark and 1 s of warning glow, then the next beam.
    float elapsed = 0;
    for (const Moment& m : std::vector<Moment>{{0.6f, true, true}, {1.7f, false, false}, {2.7f, false, true},
                                               {3.5f, true, true}, {4.9f, false, false}}) {
        Seconds(m.at - elapsed);
        elapsed = m.at;
        EXPECT_EQ(beam->enabled(), m.firing) << "at " << m.at;
        EXPECT_EQ(glow->activeSelf(), m.glowing) << "at " << m.at;
    }
    EXPECT_NEAR(beam->size().y, 3, 1e-3f);
}

TEST_F(PlatformsAndTraps, SpikesSinkOneAfterAnother) {
    eng::GameObject* wave = Place("WaveSpike", {30, 0, 0});
    Frames(1);
    Seconds(0.8f);
    // 0.8 s per sink, each spike 0.25 s behind the one before it.
    EXPECT_NEAR(Child(wave, "Spike0")->transform().localPosition().y, -1, 0.05f);
    EXPECT_NEAR(Child(wave, "Spike1")->transform().localPosition().y, -0.55f / 0.8f, 0.05f);
    EXPECT_NEAR(Child(wave, "Spike5")->transform().localPosition().y, 0, 1e-3f);
}

} // namespace
} // namespace hero_test
