// Every boss level is won by the autoplay driver with a hero upgraded as a player would be by then, and
// each run prints its fight's length and the HP left (the figures docs/balance.md gathers).
//
// The player modelled here evolves the hero once per map (stage = map index, up to the last stage) and
// raises HP, damage and skill about one level every two levels (level / 2 + 2, held to the stage's cap):
// what the gold of the levels before roughly buys.
#include "ShooterBinary.h"

#include <algorithm>
#include <cstdio>
#include <future>

#include "core/profile/HeroRecord.h"

namespace {

using apptest::GameRun;
using apptest::Joined;
using apptest::Shooter;
using apptest::ShooterRun;

struct BossLevel {
    int level; // global level number
    const char* boss;
    int hero;
};

// One row per boss level; add a row with each boss that guards a level.
const BossLevel kBossLevels[] = {
    {9, "golem", 0},
    {14, "blue medic", 0},
    {19, "gunner", 0},
    {24, "bee", 0},
    {29, "green", 0},
    {34, "shadow", 0},
    {39, "cyborg", 0},
    {32, "lizard", 0},
    {42, "train", 0},
    {46, "yeti", 0},
    {44, "flower", 0},
    {49, "spider", 0},
};

std::string ModelledRecord(int level) {
    const int stage = std::min(level / 10, game::HeroRecord::kLastStage);
    const int upgrade = std::min(level / 2 + 2, game::HeroRecord::UpgradeCap(stage));
    return std::to_string(stage) + "|" + std::to_string(upgrade) + "|" + std::to_string(upgrade) + "|" +
        std::to_string(upgrade);
}

struct Played {
    BossLevel row;
    std::string record;
    ShooterRun run;
};

Played Play(const BossLevel& row) {
    GameRun game;
    const std::string record = ModelledRecord(row.level);
    {
        eng::PreferenceStore seed;
        EXPECT_TRUE(seed.Open(game.ProfilePath().string()));
        seed.SetString("upgrade_stats_" + std::to_string(row.hero), record);
    }
    const std::string scene = "Level " + std::to_string(row.level);
    return {row, record,
            Shooter(game, "--exit-on-end --frames 40000 --hero " + std::to_string(row.hero) + " --scene '" + scene + "'")};
}

TEST(BossLevelWin, EveryBossLevelIsWonByAPlayerUpgradedAsFarAsThatLevel) {
    std::vector<std::future<Played>> runs;
    for (const BossLevel& row : kBossLevels) runs.push_back(std::async(std::launch::async, Play, row));
    for (auto& pending : runs) {
        const Played played = pending.get();
        const std::string scene = "Level " + std::to_string(played.row.level);
        const std::string output = Joined(played.run.lines);
        SCOPED_TRACE(scene + " (" + played.row.boss + ")");
        EXPECT_EQ(played.run.exitCode, 0) << output;
        bool won = false;
        for (const auto& line : played.run.lines) {
            if (line.rfind("level \"" + scene + "\" won ", 0) != 0) continue;
            won = true;
            std::printf("%s, %s, hero %d at %s: %s\n", scene.c_str(), played.row.boss, played.row.hero,
                        played.record.c_str(), line.c_str());
        }
        EXPECT_TRUE(won) << output;
    }
}

} // namespace
