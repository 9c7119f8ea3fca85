#pragma once
// A headless engine on the game's own data with a fresh profile, and a small level built in the test: the
// level controller with its pool, a main camera, a floor whose top is y = 0 from x = -60 to 60 and the
// hero body standing on it at x = 0. Enemies come from their prefabs; a trace records the bus events
// and sounds the enemies send, in order.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "support/TempDir.h"
#include "core/audio/AudioOutput.h"
#include "core/events/EventDispatcher.h"
#include "core/profile/Config.h"
#include "enemies/common/EnemyBase.h"
#include "engine/audio/SilentAudioDevice.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneLoader.h"
#include "engine/core/Time.h"
#include "gameplay/hero/PlayerStats.h"
#include "gameplay/level/GameManager.h"

namespace enemy_test {

namespace fs = std::filesystem;
using game::Config;
using game::EnemyBase;
using game::EventID;
using game::GameManager;
using game::PlayerStats;

inline fs::path MakeTempDir() { return testsupport::MakeTempDir("enemy-test"); }

class EnemyFixture : public ::testing::Test {
protected:
    static constexpr float kFrame = 1.0f / 60.0f;

    EnemyFixture() = default;
    // A world whose frames each last `step` seconds of game time.
    explicit EnemyFixture(double step) : frameStep(step) {}

    void SetUp() override {
        std::string error;
        ASSERT_TRUE(eng::SceneLoader::LoadBuildList(engine, error)) << error; // layers
        ASSERT_TRUE(Config::Open(engine));
        Config::CURRENT_MAP = 0;
        Config::CURRENT_LEVEL = 0;
        Config::AutoAttack = false; // the hero's gun would fire at the enemies on its own
        eng::Log::SetSink(&EnemyFixture::Sink, this);
        for (EventID id : {EventID::TargetAppeared, EventID::TargetDisappeared, EventID::DropCoin, EventID::KilledEnemy,
                           EventID::KilledEnemyWithGrenade, EventID::LevelClear, EventID::LevelFail}) {
            game::EventDispatcher::Instance().RegisterListener(
                id, game::EventCallback::Lambda(this, [this, id](const game::EventPayload&) {
                    Note("event " + Name(id));
                }));
        }
    }

    void TearDown() override {
        eng::Log::SetSink(nullptr, nullptr);
        Config::Close();
    }

    ~EnemyFixture() override { fs::remove_all(root); }

    static std::string Name(EventID id) {
        switch (id) {
        case EventID::TargetAppeared: return "TargetAppeared";
        case EventID::TargetDisappeared: return "TargetDisappeared";
        case EventID::DropCoin: return "DropCoin";
        case EventID::KilledEnemy: return "KilledEnemy";
        case EventID::KilledEnemyWithGrenade: return "KilledEnemyWithGrenade";
        case EventID::LevelClear: return "LevelClear";
        case EventID::LevelFail: return "LevelFail";
        default: return std::to_string(static_cast<int>(id));
        }
    }

    // ---- the trace of events and sounds
    void Note(const std::string& what) {
        SyncSounds();
        trace.push_back(what);
    }
    void SyncSounds() {
        const auto& shots = Device().OneShots();
        for (; soundsSeen_ < shots.size(); ++soundsSeen_) {
            const std::string& clip = shots[soundsSeen_].clip;
            trace.push_back("sound " + clip.substr(0, clip.find('#')));
        }
    }
    std::vector<std::string> Traced(const std::string& prefix) {
        SyncSounds();
        std::vector<std::string> out;
        for (const auto& t : trace)
            if (t.rfind(prefix, 0) == 0) out.push_back(t);
        return out;
    }
    int Count(const std::string& entry) {
        SyncSounds();
        int n = 0;
        for (const auto& t : trace) n += t == entry ? 1 : 0;
        return n;
    }
    void ClearTrace() {
        SyncSounds();
        trace.clear();
    }
    eng::SilentAudioDevice& Device() {
        return dynamic_cast<eng::SilentAudioDevice&>(engine.GetService<game::AudioOutput>().device());
    }

    // ---- the level
    // The controller first (its set-up runs before the body starts), the camera, the floor, the hero at `at`.
    void BuildLevel(eng::Vector3 at = {0, 0.05f, 0}) {
        level = eng::SceneLoader::InstantiateJson(eng::Json::parse(R"({"prefab": "LevelManager"})"));
        ASSERT_NE(level, nullptr);
        camera = eng::SceneLoader::InstantiateJson(eng::Json::parse(
            R"({"name": "Main Camera", "tag": "MainCamera", "position": [0, 1, -10],
                "components": [{"type": "Camera", "orthographicSize": 5}]})"));
        Box("Floor", {0, -1, 0}, {120, 2});
        body = eng::SceneLoader::Instantiate("PlayerBody", nullptr, at);
        ASSERT_NE(body, nullptr);
        Frames(3); // starts, and the pools' first frame
        gm = GameManager::Instance.Get();
        stats = body->GetComponent<PlayerStats>();
        ASSERT_NE(gm, nullptr);
        ASSERT_NE(stats, nullptr);
        ClearTrace();
    }

    // A solid box of the "Ground" layer.
    eng::GameObject* Box(const char* name, eng::Vector3 centre, eng::Vector2 size) {
        eng::Json j = eng::Json::parse(R"({"prefab": "Ground"})");
        j["name"] = name;
        j["position"] = {centre.x, centre.y, 0};
        j["scale"] = {size.x, size.y, 1};
        return eng::SceneLoader::InstantiateJson(j);
    }

    // An enemy from its prefab, with some of its fields replaced.
    template <class T = EnemyBase>
    T* Spawn(const std::string& prefab, eng::Vector3 at, const eng::Json& fields = eng::Json::object()) {
        eng::Json j = {{"prefab", prefab}, {"position", {at.x, at.y, at.z}}};
        if (!fields.empty()) {
            eng::Json c = fields;
            c["type"] = prefab;
            j["components"] = eng::Json::array({c});
        }
        eng::GameObject* go = eng::SceneLoader::InstantiateJson(j);
        EXPECT_NE(go, nullptr);
        return go ? go->GetComponent<T>() : nullptr;
    }

    void MoveHero(eng::Vector3 to) {
        body->transform().SetPosition(to);
        if (auto* rb = body->GetComponent<eng::Rigidbody2D>()) rb->SetVelocity({0, 0});
    }

    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine.RunFrame();
    }
    void Seconds(double s) { Frames(static_cast<int>(s / frameStep + 0.5)); }
    // Runs frames until `done` holds, at most `limit` seconds; true when it held.
    template <class F> bool RunUntil(F done, double limit) {
        for (int i = 0; i < static_cast<int>(limit / frameStep) + 1; ++i) {
            if (done()) return true;
            engine.RunFrame();
        }
        return done();
    }
    int Logged(const std::string& part) const {
        int n = 0;
        for (const auto& line : log) n += line.find(part) != std::string::npos ? 1 : 0;
        return n;
    }

    double frameStep = 1.0 / 60.0;
    fs::path root = MakeTempDir();
    eng::Engine engine{{.headless = true,
                        .headlessStep = frameStep,
                        .dataDir = GAME_SOURCE_DIR "/data",
                        .userDataDir = root.string()}};
    std::vector<std::string> trace;
    std::vector<std::string> log;
    eng::GameObject* level = nullptr;
    eng::GameObject* camera = nullptr;
    eng::GameObject* body = nullptr;
    GameManager* gm = nullptr;
    PlayerStats* stats = nullptr;

private:
    static void Sink(eng::LogLevel, std::string_view line, void* user) {
        static_cast<EnemyFixture*>(user)->log.emplace_back(line);
    }
    size_t soundsSeen_ = 0;
};

} // namespace enemy_test
