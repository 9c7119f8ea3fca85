#pragma once
// A headless engine on the game's own data with a fresh profile in a temporary folder, the game's asset
// catalogue (which a test may edit before the level starts), a recorder of log lines, and a small level
// built in the test: the level controller with its pool, the hero body, a floor and, when asked, a pit
// with its respawn point and a camera rig whose kill zone lies under the pit.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "support/TempDir.h"
#include "core/audio/AudioManager.h"
#include "core/audio/AudioOutput.h"
#include "core/data/AssetCatalogue.h"
#include "core/events/EventDispatcher.h"
#include "core/profile/Config.h"
#include "engine/audio/SilentAudioDevice.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneLoader.h"
#include "engine/core/Time.h"
#include "engine/physics/Rigidbody2D.h"
#include "gameplay/hero/PlayerStats.h"
#include "gameplay/level/GameManager.h"
#include "core/data/AssetsManager.h"
#include "gameplay/level/Pit.h"

namespace level_test {

namespace fs = std::filesystem;
using game::Config;
using game::EventID;
using game::GameManager;
using game::PlayerStats;
using Cause = PlayerStats::DEAD_CAUSE;

inline fs::path MakeTempDir() { return testsupport::MakeTempDir("level-test"); }

// One engine and profile; a test that needs several fresh runs makes one of these per run.
class LevelWorld {
public:
    LevelWorld() {
        std::string error;
        EXPECT_TRUE(eng::SceneLoader::LoadBuildList(engine, error)) << error; // layers and scene names
        EXPECT_TRUE(Config::Open(engine));
        EXPECT_TRUE(catalogue.LoadAll(engine.dataDir() + "/assets", error)) << error;
        eng::Log::SetSink(&LevelWorld::Sink, this);
    }
    ~LevelWorld() {
        eng::Log::SetSink(nullptr, nullptr);
        Config::Close();
        fs::remove_all(root);
    }
    LevelWorld(const LevelWorld&) = delete;
    LevelWorld& operator=(const LevelWorld&) = delete;

    // The star quests of the current level (global level 0 unless the profile says otherwise).
    void SetQuests(std::vector<game::QuestDetail> quests) {
        const std::string name = "Level_" + std::to_string(Config::CURRENT_LEVEL + Config::CURRENT_MAP * 10);
        for (auto& set : catalogue.levelStarQuests)
            if (set.name == name) set.questDetails = std::move(quests);
    }

    // The level: controller and pool first (so its set-up runs before the body starts), a floor whose top is
    // y = 0 from x = -20 to 20 and the hero body standing on it at x = 0. Runs the first frames.
    void Build(int gameMode = 0) {
        game::AssetsManager::Instance().Replace(catalogue);
        eng::Json manager = eng::Json::parse(R"({"prefab": "LevelManager"})");
        manager["components"] = {{{"type", "GameManager"}, {"m_GameMode", gameMode}}};
        level = eng::SceneLoader::InstantiateJson(manager);
        ASSERT_NE(level, nullptr);
        Box("Floor", {0, -1, 0}, {40, 2});
        body = eng::SceneLoader::Instantiate("PlayerBody", nullptr, eng::Vector3{0, 0.05f, 0});
        ASSERT_NE(body, nullptr);
        Frames(3); // starts, and the pool's first frame
        gm = GameManager::Instance.Get();
        stats = body->GetComponent<PlayerStats>();
        ASSERT_NE(gm, nullptr);
        ASSERT_NE(stats, nullptr);
    }

    // A solid box of the "Ground" layer.
    eng::GameObject* Box(const char* name, eng::Vector3 centre, eng::Vector2 size) {
        eng::Json j = eng::Json::parse(R"({"prefab": "Ground"})");
        j["name"] = name;
        j["position"] = {centre.x, centre.y, 0};
        j["scale"] = {size.x, size.y, 1};
        return eng::SceneLoader::InstantiateJson(j);
    }

    // A pit from x = 20 to 24 under the floor's end (ground goes on from 24), its respawn point on the floor
    // at x = 18, and a camera rig whose kill zone spans y = -14 to -10 under it.
    void AddPitAndKillZone() {
        Box("Far side", {29, -1, 0}, {10, 2});
        respawn =
            eng::SceneLoader::InstantiateJson(eng::Json::parse(R"({"name": "Respawn", "position": [18, 0.1, 0]})"));
        eng::GameObject* zone = eng::SceneLoader::InstantiateJson(eng::Json::parse(
            R"({"name": "Pit", "position": [22, -4, 0], "components": [
                 {"type": "BoxCollider2D", "isTrigger": true, "size": [4, 7]}, {"type": "Pit"}]})"));
        zone->GetComponent<game::Pit>()->respawnPoint = respawn;
        rig = eng::SceneLoader::InstantiateJson(eng::Json::parse(
            R"({"name": "Rig", "position": [20, -12, 0], "components": [
                 {"type": "CameraController"}, {"type": "BoxCollider2D", "isTrigger": true, "size": [60, 4]}]})"));
    }

    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine.RunFrame();
    }
    void Seconds(double s) { Frames(static_cast<int>(s * 60.0 + 0.5)); }

    // Log lines that start with `prefix`.
    int Logged(const std::string& prefix) const {
        int n = 0;
        for (const auto& line : log) n += line.rfind(prefix, 0) == 0 ? 1 : 0;
        return n;
    }
    // Kills the hero outright with the given cause, as a trap or the kill zone would.
    void Kill(Cause cause) { stats->GetHit(stats->transform().position(), 999999, 0, 0, false, cause); }
    int StoredStars() const { return Config::GetMapStar(0, 0)[0]; }

    fs::path root = MakeTempDir();
    eng::Engine engine{{.headless = true, .dataDir = GAME_SOURCE_DIR "/data", .userDataDir = root.string()}};
    game::AssetCatalogue catalogue;
    std::vector<std::string> log;
    eng::GameObject* level = nullptr;
    eng::GameObject* body = nullptr;
    eng::GameObject* respawn = nullptr;
    eng::GameObject* rig = nullptr;
    GameManager* gm = nullptr;
    PlayerStats* stats = nullptr;

private:
    static void Sink(eng::LogLevel, std::string_view line, void* user) {
        static_cast<LevelWorld*>(user)->log.emplace_back(line);
    }
};

} // namespace level_test
