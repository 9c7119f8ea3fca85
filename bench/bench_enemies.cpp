// Frame cost of a room with 30 enemies of all six kinds fighting the hero, headless: their frame steps,
// searches, attacks on animation events, projectiles from their pools, the physics and the rendering
// pass (visibility) of one whole frame. The hero stands in the room and cannot die, so the fight goes on.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <new>
#include <string>

#include "core/profile/Config.h"
#include "enemies/bosses/BossBase.h"
#include "enemies/common/EnemyBase.h"
#include "enemies/common/EnemyRoom.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneLoader.h"
#include "gameplay/hero/PlayerStats.h"

#include "CountedAllocations.h"

using bench::g_allocations;

namespace {

namespace fs = std::filesystem;

constexpr int kWarmUpFrames = 120;
// The mix of a hard room: 30 enemies.
constexpr std::pair<const char*, int> kRoom[] = {{"EnemyNormal", 10}, {"EnemyDog", 5}, {"EnemyGunner", 4},
                                                 {"EnemyPolice", 4},  {"EnemyFly", 4}, {"EnemyUFO", 3}};

eng::Json RoomJson() {
    eng::Json children = eng::Json::array();
    eng::Json entries = eng::Json::array();
    int n = 0;
    for (const auto& [prefab, count] : kRoom) {
        const bool flier = std::string(prefab) == "EnemyFly" || std::string(prefab) == "EnemyUFO";
        for (int i = 0; i < count; ++i, ++n) {
            const std::string id = "e" + std::to_string(n);
            const float x = -9.0f + 0.6f * static_cast<float>(n);
            children.push_back({{"prefab", prefab}, {"id", id}, {"position", {x, flier ? 3.5f : 0.0f, 0}}});
            entries.push_back({{"enemy", "#" + id}, {"delay", 0.1f * static_cast<float>(n % 5)}});
        }
    }
    return {{"name", "Room"},
            {"position", {0, 0, 0}},
            {"children", children},
            {"components",
             {{{"type", "BoxCollider2D"}, {"isTrigger", true}, {"size", {1, 6}}, {"offset", {0, 3}}},
              {{"type", "CameraRooms"}, {"rooms", {{{"id", "fight"}, {"dimensions", {-10, -1, 20, 10}}}}}},
              {{"type", "EnemyRoom"}, {"waves", {{{"enemies", entries}}}}}}}};
}

// The fight's arena: the profile, the level manager, a camera, a floor and the hero, who only takes the hits.
eng::GameObject* BuildArena(eng::Engine& engine, benchmark::State& state) {
    std::string error;
    if (!eng::SceneLoader::LoadBuildList(engine, error)) state.SkipWithError(error.c_str());
    game::Config::Open(engine);
    game::Config::AutoAttack = false;
    eng::SceneLoader::InstantiateJson(eng::Json::parse(R"({"prefab": "LevelManager"})"));
    eng::SceneLoader::InstantiateJson(
        eng::Json::parse(R"({"name": "Main Camera", "tag": "MainCamera", "position": [0, 1, -10],
        "components": [{"type": "Camera", "orthographicSize": 5}, {"type": "FollowCamera"}]})"));
    eng::SceneLoader::InstantiateJson(
        eng::Json::parse(R"({"prefab": "Ground", "name": "Floor", "position": [0, -1, 0], "scale": [80, 2, 1]})"));
    return eng::SceneLoader::Instantiate("PlayerBody", nullptr, eng::Vector3{0, 0.05f, 0});
}

void BM_RoomOf30EnemiesFighting(benchmark::State& state) {
    eng::Log::SetMinimumLevel(eng::LogLevel::Warning);
    std::string pattern = (fs::temp_directory_path() / "bench-enemies-XXXXXX").string();
    const fs::path root = mkdtemp(pattern.data());
    {
        eng::Engine engine({.headless = true, .dataDir = GAME_SOURCE_DIR "/data", .userDataDir = root.string()});
        eng::GameObject* hero = BuildArena(engine, state);
        game::EnemyRoom* room = eng::SceneLoader::InstantiateJson(RoomJson())->GetComponent<game::EnemyRoom>();
        engine.Run(2);
        auto* stats = hero->GetComponent<game::PlayerStats>();
        stats->SetMaxHP(1000000000);
        room->ActiveRoom();
        engine.Run(kWarmUpFrames);

        for (auto _ : state) engine.RunFrame();

        state.counters["enemies"] = static_cast<double>(engine.FindObjectsOfType<game::EnemyBase>().size());
        state.counters["heroDamage"] = static_cast<double>(1000000000 - stats->CurrentHP());
        game::Config::Close();
    }
    fs::remove_all(root);
}
BENCHMARK(BM_RoomOf30EnemiesFighting)->Unit(benchmark::kMicrosecond);

// One boss fighting the hero with its skills ready at every turn, so its projectiles (shots, falling
// rows, fields, needles, minions) keep coming from its pool; the boss cannot die. Reports the heap
// allocations of a steady frame.
const char* const kBosses[] = {"Boss_Gunner", "Boss_BlueMedic", "Boss_Bee", "Boss_Golem", "Boss_Green"};

void BM_BossFight(benchmark::State& state) {
    const char* prefab = kBosses[state.range(0)];
    state.SetLabel(prefab);
    eng::Log::SetMinimumLevel(eng::LogLevel::Warning);
    std::string pattern = (fs::temp_directory_path() / "bench-bosses-XXXXXX").string();
    const fs::path root = mkdtemp(pattern.data());
    {
        eng::Engine engine({.headless = true, .dataDir = GAME_SOURCE_DIR "/data", .userDataDir = root.string()});
        eng::GameObject* hero = BuildArena(engine, state);
        const eng::Json ready = {{"cooldownTime", 0}};
        eng::Json boss = {{"prefab", prefab},
                          {"position", {6, 0, 0}},
                          {"components",
                           {{{"type", std::string(prefab).replace(0, 5, "Boss")},
                             {"maxHP", 1000000000},
                             {"FirstSkillData", ready},
                             {"SecondSkillData", ready}}}}};
        auto* bossBase = eng::SceneLoader::InstantiateJson(boss)->GetComponent<game::BossBase>();
        engine.Run(2);
        auto* stats = hero->GetComponent<game::PlayerStats>();
        stats->SetMaxHP(1000000000);
        // Half its hit points gone: the second phase's skill (the falling row, the needle) joins in.
        if (bossBase) bossBase->currentHP = bossBase->maxHP / 2 + 1;
        engine.Run(kWarmUpFrames * 5);
        if (bossBase) bossBase->TakeDmg(1, 0, false);

        const long allocBefore = g_allocations.load();
        long frames = 0;
        for (auto _ : state) {
            engine.RunFrame();
            ++frames;
        }
        state.counters["allocs_per_frame"] =
            static_cast<double>(g_allocations.load() - allocBefore) / static_cast<double>(frames);
        state.counters["heroDamage"] = static_cast<double>(1000000000 - stats->CurrentHP());
        game::Config::Close();
    }
    fs::remove_all(root);
}
BENCHMARK(BM_BossFight)->DenseRange(0, 4)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
