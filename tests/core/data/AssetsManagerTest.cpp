/*
 * Checks AssetsManager with the game's data folder and with a folder that holds no data. Each test
 * starts a headless engine, opens Config on it and then asks for the manager. User data goes to a
 * temporary folder, which is deleted after Config is closed.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "support/TempDir.h"
#include "core/data/AssetsManager.h"
#include "core/profile/Config.h"

namespace game {
namespace {

struct AssetsManagerTest : ::testing::Test {
    std::filesystem::path dir;
    void SetUp() override { dir = testsupport::MakeTempDir("assetsmgr"); }
    void TearDown() override {
        Config::Close();
        std::filesystem::remove_all(dir);
    }
};

TEST_F(AssetsManagerTest, RecordsEveryHeroIdAndFollowsTheSelection) {
    eng::Engine engine({.headless = true, .dataDir = GAME_SOURCE_DIR "/data", .userDataDir = dir.string()});
    ASSERT_TRUE(Config::Open(engine));
    AssetsManager& assets = AssetsManager::Instance();
    ASSERT_TRUE(assets.loaded()) << assets.loadError();
    EXPECT_EQ(Config::ALL_CHARACTER.Get(), (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7}));

    Config::CURRENT_MAP = 1;
    Config::CURRENT_LEVEL = 4;
    // Takes no arguments: map and level come from the two Config values set above, and 1 * 10 + 4
    // gives Level_14.
    const LevelStarQuest* set = assets.GetCurrentQuestSet();
    ASSERT_NE(set, nullptr);
    EXPECT_EQ(set->name, "Level_14");
}

TEST_F(AssetsManagerTest, ABrokenDataFolderIsReportedNotFatal) {
    // The fresh temporary folder is empty, so there are no asset files to load.
    eng::Engine engine({.headless = true, .dataDir = dir.string(), .userDataDir = dir.string()});
    ASSERT_TRUE(Config::Open(engine));
    AssetsManager& assets = AssetsManager::Instance();
    EXPECT_FALSE(assets.loaded());
    EXPECT_NE(assets.loadError().find("assets"), std::string::npos);
    EXPECT_EQ(assets.GetCharacterByID(0), nullptr);
}

} // namespace
} // namespace game
