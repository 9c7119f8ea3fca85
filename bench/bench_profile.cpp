// Cost of the player profile: a property read (served from the store's memory), a property write (a
// committed store write, with the gold setter's counter), and a start-up: opening a profile of 2,000
// keys and reading every value the menus show.
#include "core/profile/Config.h"
#include "engine/core/Log.h"
#include "engine/prefs/PreferenceStore.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>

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
