/*
 * Loads sound tables from JSON and builds sound banks from them, first with small hand-written
 * tables and then with the game's own. A fixture writes the hand-written text into a temporary
 * folder, SoundTable::Load turns the file into maps of names to take counts or seconds, and
 * SoundBank::Synthesise makes the clips. Damaged input has to cost only the damaged part, down to
 * a whole empty table. The game's table is held to an exact list of group names, so adding or
 * removing a group means changing that list too.
 */
#include "core/audio/SoundBank.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>

#include "engine/audio/Synth.h"

namespace game {
namespace {

namespace fs = std::filesystem;

class SoundTableTest : public ::testing::Test {
protected:
    // Each test gets a fresh fixture object, so the folder removed here belongs to one test alone.
    void TearDown() override { fs::remove_all(dir); }
    // The unnamed ofstream dies at the end of its statement, which flushes and closes the file
    // before the path is handed to Load. A second call in the same test replaces the earlier text.
    std::string Write(const std::string& text) {
        const fs::path file = dir / "sounds.json";
        std::ofstream(file) << text;
        return file.string();
    }
    // mkdtemp overwrites the XXXXXX in place, so it needs a writable string. The path copies the
    // result before that string goes out of scope.
    fs::path dir = [] {
        std::string pattern = (fs::temp_directory_path() / "sound-table-XXXXXX").string();
        return fs::path(mkdtemp(pattern.data()));
    }();
};

TEST_F(SoundTableTest, BadEntriesAreLeftOutAndTheRestLoads) {
    // Only Jump and Main survive. Zero, 99 takes, a fraction and a word are refused as counts; -1,
    // 100000 and a word are refused as lengths. The ambient section is a list instead of an
    // object, so it gives no entries.
    const SoundTable table = SoundTable::Load(Write(R"({
        "sounds": {"Jump": 2, "Zero": 0, "Many": 99, "Half": 1.5, "Word": "two", "": 1},
        "music": {"Main": 60, "Never": -1, "Huge": 100000, "Text": "long"},
        "ambient": [1, 2],
        "extra": {}
    })"));
    EXPECT_EQ(table.sounds, (std::map<std::string, int>{{"Jump", 2}}));
    EXPECT_EQ(table.music, (std::map<std::string, float>{{"Main", 60.0f}}));
    EXPECT_TRUE(table.ambient.empty());

    const SoundBank bank = SoundBank::Synthesise(table);
    EXPECT_EQ(bank.sounds.Group("Jump").size(), 2u);
    // The two takes of a group need different names because the seed of a clip is computed from
    // its name.
    EXPECT_NE(bank.sounds.Group("Jump")[0].Name(), bank.sounds.Group("Jump")[1].Name());
    ASSERT_NE(bank.music.First("Main"), nullptr);
    EXPECT_FLOAT_EQ(bank.music.First("Main")->Duration(), 60.0f);
}

TEST_F(SoundTableTest, UnreadableTablesGiveNoSoundsRatherThanFailing) {
    // The texts go from no usable JSON, through a list at the root, to a section that is a number.
    for (const std::string text : {"", "not json", "[1, 2]", R"({"sounds": 3})"}) {
        const SoundTable table = SoundTable::Load(Write(text));
        EXPECT_TRUE(table.sounds.empty() && table.music.empty() && table.ambient.empty()) << text;
    }
    EXPECT_TRUE(SoundTable::Load((dir / "missing.json").string()).sounds.empty());
}

TEST(GameSoundTable, HoldsEveryGroupTheGamePlaysAndAMenuTrackToStartLateIn) {
    const SoundTable table = SoundTable::Load(GAME_SOURCE_DIR "/data/assets/sounds.json");
    const char* played[] = {"BlueAtk",
                            "BlueIntro",
                            "BlueProjectileExplode",
                            "BlueThrow",
                            "Buff",
                            "Button",
                            "Congrats",
                            "ElectricField",
                            "ElectricFieldExplode",
                            "Electro",
                            "EnemyDie",
                            "EnemyTakeDmg",
                            "Explosion",
                            "Flamethrower",
                            "FlowerProjectile",
                            "FlowerRoot",
                            "FlowerSkillCharge",
                            "FlowerSkillFire",
                            "Footstep",
                            "GetHit",
                            "Jump",
                            "Lose",
                            "Molly",
                            "OpenGift",
                            "OrangeAtk",
                            "OrangeIntro",
                            "OrangeJump",
                            "OrangeLand",
                            "OrangeOutro",
                            "Pistol",
                            "PopupClose",
                            "PopupOpen",
                            "Reward",
                            "Rock_explode",
                            "Rock_fall",
                            "Rocket",
                            "ShadowIntro",
                            "ShadowMeteorHit",
                            "ShadowMeteorSpawn",
                            "ShadowOuttro",
                            "ShadowShockWave1",
                            "ShadowShockWave2",
                            "ShadowShockWaveHit",
                            "Sniper",
                            "SniperSkill",
                            "SpiderIntro",
                            "SpiderOuttro",
                            "SpiderRocketExplode",
                            "SpiderShoot",
                            "SpiderStep",
                            "Spin",
                            "Start",
                            "Taser",
                            "TrainBulletHit",
                            "TrainGroundHitPlayer",
                            "TrainHitWall",
                            "TrainIntro",
                            "TrainJump",
                            "TrainOuttro",
                            "TrainStep",
                            "TrainSwitchRun",
                            "Upgrade",
                            "Win"};
    for (const char* name : played) EXPECT_EQ(table.sounds.count(name), 1u) << name;
    // Together with the loop above, equal sizes make the match exact: a group in the table that is
    // not listed here fails too.
    EXPECT_EQ(table.sounds.size(), std::size(played));

    // These stop the test early, since at() below throws for a missing key.
    ASSERT_EQ(table.music.count("Gameplay"), 1u);
    ASSERT_EQ(table.music.count("Main"), 1u);
    // The menu enters 55 s into its track; leave it a good stretch before it wraps.
    EXPECT_GE(table.music.at("Main"), 55.0f + 30.0f);

    // Every clip is its own sound: no two groups or takes share a recipe.
    const SoundBank bank = SoundBank::Synthesise(table);
    // insert reports false in second when the seed is already present, so a clash is reported with
    // the name of the later clip.
    std::set<std::uint32_t> seeds;
    for (const std::string& group : bank.sounds.GroupNames())
        for (const eng::Clip& clip : bank.sounds.Group(group))
            EXPECT_TRUE(seeds.insert(eng::Synth::Seed(clip.Name())).second) << clip.Name();
}

} // namespace
} // namespace game
