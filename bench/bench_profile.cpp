// Cost of the player profile: a property read (served from the store's memory), a property write (a
// committed store write, with the gold setter's counter), and a start-up: opening a profile of 2,000
// keys and reading every value the menus show. Also what play asks of the disk: the profile writes of
// one enemy kill, and the syncs of a first launch up to and through the first frame of the first level.
#include "core/audio/AudioOutput.h"
#include "core/data/AssetsManager.h"
#include "core/profile/Config.h"
#include "core/profile/PrefsTransaction.h"
#include "enemies/common/EnemyBase.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneLoader.h"
#include "engine/prefs/PreferenceStore.h"
#include "gameplay/level/GameManager.h"
#include "tests/support/FaultyVfs.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <chrono>
#include <climits>
#include <filesystem>
#include <random>
#include <string>

namespace {

namespace fs = std::filesystem;
using game::Config;

constexpr int kKeys = 2000;

fs::path& Dir() {
    static fs::path dir;
    return dir;
}

void Silence() { eng::Log::SetMinimumLevel(eng::LogLevel::Error); }

int KeyCount(const std::string& path) {
    sqlite3* db = nullptr;
    int count = 0;
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* statement = nullptr;
        if (sqlite3_prepare_v2(db, "SELECT count(*) FROM prefs", -1, &statement, nullptr) == SQLITE_OK &&
            sqlite3_step(statement) == SQLITE_ROW)
            count = sqlite3_column_int(statement, 0);
        sqlite3_finalize(statement);
    }
    sqlite3_close(db);
    return count;
}

// A well-played profile: every hero and map key written, then plain filler keys up to 2,000.
std::string FullProfile() {
    const std::string path = (Dir() / "full.db").string();
    if (fs::exists(path)) return path;
    Config::Open(path);
    Config::GOLD = 12000;
    Config::GEM = 300;
    Config::LEVEL_NORMAL_UNLOCKED = 35;
    Config::LEVEL_HARD_UNLOCKED = 12;
    for (int id = 0; id < 8; ++id) {
        Config::BuyCharacter(id);
        Config::SetCharacterUpgrade(id, std::vector<int>{2, 20, 18, 11});
        Config::SetCharacterSkins(id, std::vector<int>{1, 1, 0, 1});
        Config::SetCharacterFragment(id, 13);
        Config::SetCurrentSkin(id, 1);
    }
    for (int map = 0; map < 5; ++map)
        for (int d = 0; d < 3; ++d) {
            Config::SetMapStar(map, d, std::vector<int>{3, 3, 2, 3, 1, 3, 3, 2, 3, 3});
            Config::SetStarQuest1(map, d, true);
        }
    Config::RestartToday();
    Config::Close();
    for (int i = 0, keys = KeyCount(path); keys < kKeys; ++i, ++keys) {
        if (i == 0) Config::Open(path);
        Config::Store().SetString("filler_" + std::to_string(i), "1|0|0|0");
    }
    Config::Close();
    return path;
}

// Every value the menu scene reads at its start.
int ReadWholeProfile() {
    int sum = Config::GOLD + Config::GEM + Config::ENERGY + Config::LUCKY_KEY_COUNT + Config::BRONZE_KEY_COUNT +
        Config::SILVER_KEY_COUNT + Config::GOLDEN_KEY_COUNT + Config::LEVEL_NORMAL_UNLOCKED +
        Config::LEVEL_HARD_UNLOCKED + Config::LEVEL_HELL_UNLOCKED + Config::CURRENT_LEVEL + Config::CURRENT_MAP +
        Config::EQUIPPED_CHARACTER + Config::SFX + Config::BGM + Config::VIBRATION + Config::DAILY_QUEST_POINT +
        Config::CURRENT_INDEX_FREE_SHOP + Config::SPIN_COUNT + Config::DAILY_REWARD_INDEX + Config::NO_ADS +
        Config::SUBSCRIBE + Config::FRESH + Config::CAN_OPEN_CHEST + Config::CAN_CLAIM_REWARD_ACHIEVEMENT +
        Config::CAN_CLAIM_REWARD_DAILY_QUEST;
    sum += static_cast<int>(Config::OWNED_CHARACTERS.Get().size() + Config::GIFT_SKINS.Get().size() +
                            Config::LOGIN_DATE.Get().size());
    for (int id = 0; id < 8; ++id) {
        const auto record = Config::GetCharacterUpgrade(id);
        sum += record[0] + record[1] + Config::GetCharacterSkins(id)[1] + Config::GetCharacterFragment(id) +
            Config::GetCurrentSkin(id);
    }
    for (int map = 0; map < 5; ++map)
        for (int d = 0; d < 3; ++d) sum += Config::GetStarQuest(map, d).Loot;
    for (int t = 0; t < 8; ++t)
        sum += static_cast<int>(Config::GetDailyQuest(static_cast<game::GameConst::DailyQuestType>(t)).size());
    return sum;
}

void BM_ProfileGet(benchmark::State& state) {
    Silence();
    Config::Open(FullProfile());
    for (auto _ : state) benchmark::DoNotOptimize(Config::GOLD.Get());
    Config::Close();
}
BENCHMARK(BM_ProfileGet);

void BM_ProfileGetHeroRecord(benchmark::State& state) {
    Silence();
    Config::Open(FullProfile());
    for (auto _ : state) benchmark::DoNotOptimize(Config::GetCharacterUpgrade(3));
    Config::Close();
}
BENCHMARK(BM_ProfileGetHeroRecord);

void BM_ProfileSetPlain(benchmark::State& state) {
    Silence();
    Config::Open((Dir() / "set.db").string());
    int value = 0;
    for (auto _ : state) Config::VIBRATION = (value++) & 1;
    Config::Close();
}
BENCHMARK(BM_ProfileSetPlain)->Unit(benchmark::kMicrosecond);

// The gold setter writes its counter and the balance: two committed writes.
void BM_ProfileSetGold(benchmark::State& state) {
    Silence();
    Config::Open((Dir() / "set.db").string());
    int value = 0;
    for (auto _ : state) Config::GOLD = 1000 + ((value++) & 1);
    Config::Close();
}
BENCHMARK(BM_ProfileSetGold)->Unit(benchmark::kMicrosecond);

void BM_OpenAndReadWholeProfile(benchmark::State& state) {
    Silence();
    const std::string path = FullProfile();
    for (auto _ : state) {
        Config::Open(path);
        benchmark::DoNotOptimize(ReadWholeProfile());
        Config::Close();
    }
    state.counters["keys"] = KeyCount(path);
}
BENCHMARK(BM_OpenAndReadWholeProfile)->Unit(benchmark::kMillisecond);

// The profile writes of one enemy kill, as the enemy makes them when it dies: its pay (the gold setter with
// its counter and achievement mark) and the kill count (with its achievement mark), both inside the frame's
// contact callback. Argument 1 saves them as one change, 0 as a commit per setter. The game's catalogue is
// loaded, so the achievement checks run as in play.
void BM_KillProfileWrites(benchmark::State& state) {
    Silence();
    using testsupport::FaultyVfs;
    FaultyVfs::Install();
    const fs::path dir = Dir() / ("kill-" + std::to_string(state.range(0)));
    fs::create_directories(dir);
    {
        eng::Engine engine({.headless = true, .dataDir = GAME_SOURCE_DIR "/data", .userDataDir = dir.string()});
        Config::Open(engine);
        game::AssetsManager::Instance();
        FaultyVfs::Reset();
        FaultyVfs::Arm(INT_MAX); // counts writes, never kills
        for (auto _ : state) {
            if (state.range(0) == 1) {
                game::PrefsTransaction kill;
                Config::GOLD += game::EnemyBase::kGoldPerKill;
                Config::KILL_ENEMY_NUM += 1;
            } else {
                Config::GOLD += game::EnemyBase::kGoldPerKill;
                Config::KILL_ENEMY_NUM += 1;
            }
        }
        const double kills = static_cast<double>(state.iterations());
        state.counters["syncs/kill"] = static_cast<double>(FaultyVfs::syncs) / kills;
        state.counters["writes/kill"] = static_cast<double>(FaultyVfs::writes) / kills;
        Config::Close();
    }
    FaultyVfs::Uninstall();
}
BENCHMARK(BM_KillProfileWrites)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// A first launch on a fresh data folder: the profile made, the first level loaded and its first frame of
// play run (the frame in which its GameManager starts). Prints the disk syncs and writes of the whole
// launch, those of the level's first frame, and that frame's time.
void BM_FirstLaunchSyncs(benchmark::State& state) {
    Silence();
    using testsupport::FaultyVfs;
    FaultyVfs::Install();
    long launchSyncs = 0, launchWrites = 0, frameSyncs = 0, frameWrites = 0;
    int run = 0;
    for (auto _ : state) {
        const fs::path dir = Dir() / ("launch-" + std::to_string(run++));
        fs::create_directories(dir);
        double frameSeconds = 0;
        {
            FaultyVfs::Reset();
            FaultyVfs::Arm(INT_MAX);
            eng::Engine engine({.headless = true, .dataDir = GAME_SOURCE_DIR "/data", .userDataDir = dir.string()});
            Config::Open(engine);
            std::string error;
            eng::SceneLoader::LoadBuildList(engine, error);
            eng::SceneLoader::InstallSceneBuilder(engine);
            engine.GetService<game::AudioOutput>().StartSynthesis(); // as the game's start-up does
            game::AssetsManager::Instance();
            engine.LoadSceneAsync("Level 0");
            for (int i = 0; i < 600 && !game::GameManager::Instance.Get(); ++i) {
                const long syncs = FaultyVfs::syncs, writes = FaultyVfs::writes;
                const auto start = std::chrono::steady_clock::now();
                engine.RunFrame();
                frameSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
                frameSyncs = FaultyVfs::syncs - syncs;
                frameWrites = FaultyVfs::writes - writes;
            }
            Config::Close(); // the last commits are checkpointed into the file here
            launchSyncs = FaultyVfs::syncs;
            launchWrites = FaultyVfs::writes;
        }
        state.SetIterationTime(frameSeconds);
        fs::remove_all(dir);
    }
    state.counters["launch syncs"] = static_cast<double>(launchSyncs);
    state.counters["launch writes"] = static_cast<double>(launchWrites);
    state.counters["first frame syncs"] = static_cast<double>(frameSyncs);
    state.counters["first frame writes"] = static_cast<double>(frameWrites);
    FaultyVfs::Uninstall();
}
BENCHMARK(BM_FirstLaunchSyncs)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    Dir() = fs::temp_directory_path() / ("bench-profile-" + std::to_string(std::random_device{}()));
    fs::create_directories(Dir());
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    fs::remove_all(Dir());
    return 0;
}
