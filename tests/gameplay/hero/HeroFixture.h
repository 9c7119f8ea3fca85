#pragma once
// A headless engine on the game's own data with a fresh profile, a small level built in the test (the
// level controller first, then the hero body placed from its template, a floor on the "Ground" layer),
// and a trace of what the hero tells the rest of the game: bus events and one-shot sounds, in order.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "support/TempDir.h"
#include "core/audio/AudioManager.h"
#include "core/audio/AudioOutput.h"
#include "core/events/EventDispatcher.h"
#include "core/profile/Config.h"
#include "engine/audio/SilentAudioDevice.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneLoader.h"
#include "engine/physics/Rigidbody2D.h"
#include "gameplay/hero/ModelStates.h"
#include "gameplay/hero/PlayerJump.h"
#include "gameplay/hero/PlayerMovement.h"
#include "gameplay/hero/PlayerStats.h"
#include "gameplay/level/GameManager.h"

namespace hero_test {

namespace fs = std::filesystem;
using game::Config;
using game::EventID;
using game::GameManager;
using game::ModelStates;
using game::PlayerJump;
using game::PlayerMovement;
using game::PlayerStats;
using BodyState = ModelStates::BodyState;

inline fs::path MakeTempDir() { return testsupport::MakeTempDir("hero-test"); }

class HeroFixture : public ::testing::Test {
protected:
    static constexpr float kFrame = 1.0f / 60.0f;

    void SetUp() override {
        std::string error;
        ASSERT_TRUE(eng::SceneLoader::LoadBuildList(engine, error)) << error; // the layer names
        ASSERT_TRUE(Config::Open(engine));
        for (int id = 0; id <= static_cast<int>(EventID::BuySpecialOffer); ++id) {
            const auto eventId = static_cast<EventID>(id);
            game::EventDispatcher::Instance().RegisterListener(
                eventId, game::EventCallback::Lambda(this, [this, id](const game::EventPayload&) {
                    Note("event " + EventName(id));
                }));
        }
    }

    void TearDown() override { Config::Close(); }

    ~HeroFixture() override { fs::remove_all(root); }

    static std::string EventName(int id) {
        switch (static_cast<EventID>(id)) {
        case EventID::OnButtonAttack: return "OnButtonAttack";
        case EventID::OnButtonUpAttack: return "OnButtonUpAttack";
        case EventID::OnButtonMove: return "OnButtonMove";
        case EventID::OnButtonJump: return "OnButtonJump";
        case EventID::UpdateHP: return "UpdateHP";
        case EventID::LevelClear: return "LevelClear";
        case EventID::LevelFail: return "LevelFail";
        case EventID::DoneQuest: return "DoneQuest";
        default: return std::to_string(id);
        }
    }

    // Brings the sounds played since the last note into the trace, then notes `what`.
    void Note(const std::string& what) {
        SyncSounds();
        trace.push_back(what);
    }
    void SyncSounds() {
        const auto& shots = Device().OneShots();
        for (; soundsSeen_ < shots.size(); ++soundsSeen_)
            trace.push_back("sound " + SoundGroup(shots[soundsSeen_].clip));
    }
    // The trace entries that start with `prefix`, in order.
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

    // A clip is named after its group, with "#<take>" from the second take on.
    static std::string SoundGroup(const std::string& clip) { return clip.substr(0, clip.find('#')); }

    eng::SilentAudioDevice& Device() {
        return dynamic_cast<eng::SilentAudioDevice&>(engine.GetService<game::AudioOutput>().device());
    }

    // The level: the controller (listed first, so its set-up runs before the body's start), a floor whose top
    // is y = 0 from x = -50 to 50, and the hero body standing on it at `at`.
    void BuildLevel(eng::Vector3 at = {0, 0, 0}, int gameMode = 0) {
        level = eng::SceneLoader::InstantiateJson(
            eng::Json::parse(R"({"name": "Level", "components": [{"type": "GameManager", "m_GameMode": )" +
                             std::to_string(gameMode) + "}]}"));
        ASSERT_NE(level, nullptr);
        Floor(-50, 50, 0);
        body = eng::SceneLoader::Instantiate("PlayerBody", nullptr, at);
        ASSERT_NE(body, nullptr);
        engine.RunFrame(); // starts: the controller puts the hero model under the body, then the body starts
        stats = body->GetComponent<PlayerStats>();
        movement = body->GetComponent<PlayerMovement>();
        jump = body->GetComponent<PlayerJump>();
        rb = body->GetComponent<eng::Rigidbody2D>();
        gm = GameManager::Instance.Get();
        ASSERT_NE(stats, nullptr);
        ASSERT_NE(gm, nullptr);
    }

    // A solid box on the "Ground" layer whose top runs from x0 to x1 at height `top`.
    eng::GameObject* Floor(float x0, float x1, float top, const std::string& tag = "Ground", bool kinematic = false) {
        const float thickness = 1;
        std::string rigidbody = kinematic ? R"({"type": "Rigidbody2D", "bodyType": "Kinematic"},)" : "";
        eng::Json j =
            eng::Json::parse(R"({"name": "Floor", "tag": ")" + tag + R"(", "layer": "Ground", "components": [)" +
                             rigidbody + R"({"type": "BoxCollider2D"}]})");
        j["position"] = {(x0 + x1) / 2, top - thickness / 2, 0};
        j["scale"] = {x1 - x0, thickness, 1};
        return eng::SceneLoader::InstantiateJson(j);
    }

    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine.RunFrame();
    }
    void Seconds(float s) { Frames(static_cast<int>(s * 60.0f + 0.5f)); }
    // Runs frames until the hero stands on the ground (at most two seconds).
    void Settle() {
        for (int i = 0; i < 120 && !(stats->Grounded() && std::abs(rb->velocity().y) < 1e-3f); ++i) engine.RunFrame();
    }

    fs::path root = MakeTempDir();
    eng::Engine engine{{.headless = true, .dataDir = GAME_SOURCE_DIR "/data", .userDataDir = root.string()}};
    std::vector<std::string> trace;
    eng::GameObject* level = nullptr;
    eng::GameObject* body = nullptr;
    PlayerStats* stats = nullptr;
    PlayerMovement* movement = nullptr;
    PlayerJump* jump = nullptr;
    eng::Rigidbody2D* rb = nullptr;
    GameManager* gm = nullptr;

private:
    size_t soundsSeen_ = 0;
};

} // namespace hero_test
