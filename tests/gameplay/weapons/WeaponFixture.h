#pragma once
// A headless engine on the game's own data with a fresh profile, a level controller, and a hero built in
// the test: a body (rigid body and stats) with a model child that carries the gun under test, its pool of
// the game's own projectile prefabs, a muzzle and a default aim point. Stub targets take damage through
// ITakeDamage and remember every hit; the weapon events on the bus are recorded in order.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "support/TempDir.h"
#include "core/events/EventDispatcher.h"
#include "core/profile/Config.h"
#include "enemies/common/ITakeDamage.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneLoader.h"
#include "engine/input/Input.h"
#include "engine/physics/Rigidbody2D.h"
#include "gameplay/hero/PlayerStats.h"
#include "gameplay/hero/weapons/Character.h"
#include "gameplay/level/GameManager.h"

namespace weapons_test {

namespace fs = std::filesystem;
using game::Config;
using game::EventID;
using game::GameManager;
using game::PlayerStats;

inline fs::path MakeTempDir() { return testsupport::MakeTempDir("weapons-test"); }

// A target that takes damage and remembers each hit.
class WeaponDummyTarget : public eng::Component, public game::ITakeDamage {
    ENG_COMPONENT(WeaponDummyTarget)
public:
    struct Hit {
        int dmg, knockback;
        bool grenade;
        double time;
    };
    std::vector<Hit> hits;
    bool destroyOnHit = false;

    void TakeDmg(int _dmg, int _knockbackForce, bool _grenade) override;
    int Total() const {
        int sum = 0;
        for (const Hit& h : hits) sum += h.dmg;
        return sum;
    }
};

struct Posted {
    EventID id;
    game::EventPayload payload;
};

class WeaponFixture : public ::testing::Test {
public:
    // `frameStep`: seconds of game time per frame.
    explicit WeaponFixture(double frameStep = 1.0 / 60.0) : step(frameStep) {}

    void SetUp() override;
    void TearDown() override {
        Config::AutoAttack = autoAttackBefore; // a process-wide switch: leave it as found
        Config::Close();
    }
    ~WeaponFixture() override { fs::remove_all(root); }

    // The level controller alone (it finds no hero body yet, so it places no model of its own).
    void BuildLevel(int gameMode = 0);
    // The hero at `at` facing right, whose model carries `gun` (a component description) with a pool of
    // `pool` (items of ObjectPooler) and `extraChildren` under the model. Runs the frames that start it.
    game::Character* BuildHero(const eng::Json& gun, const eng::Json& pool = eng::Json::array(),
                               eng::Vector3 at = {0, 0, 0}, const eng::Json& extraChildren = eng::Json::array(),
                               int maxHP = 1000);
    // A stub target: a box collider `size` tagged `tag` on layer `layer` with its aim point "Center" one
    // unit above its origin; `announce` posts the aim point as a visible target.
    eng::GameObject* Target(eng::Vector3 at, const std::string& tag = "Enemy", bool announce = true,
                            eng::Vector2 size = {1, 2}, const std::string& layer = "Enemy", bool receiver = true,
                            bool trigger = false);
    static eng::Transform* CenterOf(eng::GameObject* t) { return t->transform().Find("Center"); }
    static WeaponDummyTarget* Dummy(eng::GameObject* t) { return t->GetComponent<WeaponDummyTarget>(); }
    // A solid box tagged "Ground" on the "Ground" layer.
    eng::GameObject* Wall(eng::Vector3 centre, eng::Vector2 size, const std::string& tag = "Ground");
    // A main camera at (x, y) looking at the level.
    eng::GameObject* Camera(eng::Vector3 at, float orthographicSize = 5);

    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine.RunFrame();
    }
    void Seconds(double s) { Frames(static_cast<int>(s / step + 0.5)); }
    void Key(eng::Key key, bool down) { eng::Input::InjectKey(key, down); }

    // The recorded events with this id.
    std::vector<Posted> Events(EventID id) const;
    int Count(EventID id) const { return static_cast<int>(Events(id).size()); }
    void ClearEvents() { posted.clear(); }
    // The active pooled objects with this tag (the projectiles in flight).
    std::vector<eng::GameObject*> Flying(const std::string& tag);

    double step;
    fs::path root = MakeTempDir();
    eng::Engine engine{
        {.headless = true, .headlessStep = step, .dataDir = GAME_SOURCE_DIR "/data", .userDataDir = root.string()}};
    std::vector<Posted> posted;
    bool autoAttackBefore = false;
    eng::GameObject* level = nullptr;
    GameManager* gm = nullptr;
    eng::GameObject* hero = nullptr;
    eng::GameObject* model = nullptr;
    PlayerStats* stats = nullptr;
    game::Character* gun = nullptr;
};

} // namespace weapons_test
