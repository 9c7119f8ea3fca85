// A start that cannot take the player's profile stops with a clear line and leaves the profile as it was.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "app/GameApp.h"
#include "engine/core/Log.h"
#include "engine/prefs/PreferenceStore.h"
#include "support/TempDir.h"

namespace {

namespace fs = std::filesystem;

// Reads in binary mode so that two readings can be compared byte for byte. A file that cannot be
// opened gives an empty string, not an error.
std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The exit code starts at -1, so a result that was never filled in does not pass for a clean run.
struct Start {
    int exitCode = -1;
    std::vector<std::string> errors;
};

// Plays at most 30 frames in this same process and collects the error lines only. The sink writes
// through a pointer to the local result, so it is taken off before the function returns.
Start RunHeadless(const fs::path& dataDir) {
    game::GameOptions options;
    options.headless = true;
    options.offline = true;
    options.frames = 30;
    options.dataDir = dataDir.string();
    options.assetsDir = GAME_SOURCE_DIR "/data";
    Start start;
    eng::Log::SetSink(
        [](eng::LogLevel level, std::string_view m, void* u) {
            if (level == eng::LogLevel::Error) static_cast<std::vector<std::string>*>(u)->emplace_back(m);
        },
        &start.errors);
    start.exitCode = game::RunGame(options);
    eng::Log::SetSink(nullptr, nullptr);
    eng::Log::OpenFile("");
    return start;
}

// Counts lines, not occurrences: a line holding the part twice adds one.
int Containing(const std::vector<std::string>& lines, const std::string& part) {
    int n = 0;
    for (const std::string& line : lines) n += line.find(part) != std::string::npos;
    return n;
}

// Every test starts from a profile on disk with 4321 gold. The store that writes it is local to
// SetUp, so it is gone before the test body opens the profile or starts the game.
class ProfileRefusal : public ::testing::Test {
protected:
    void SetUp() override {
        fs::create_directories(player);
        eng::PreferenceStore store;
        ASSERT_TRUE(store.Open(profile.string()));
        store.SetInt("gold", 4321);
    }
    void TearDown() override { fs::remove_all(dir); }

    bool AnyDamagedCopy() const {
        for (const fs::directory_entry& entry : fs::directory_iterator(player))
            if (entry.path().filename().string().find(".damaged-") != std::string::npos) return true;
        return false;
    }

    // The order of these three matters: members are initialised as declared, and each path is
    // built from the one above.
    fs::path dir = testsupport::MakeTempDir("profile-refusal");
    fs::path player = dir / "player";
    fs::path profile = player / "profile.db";
};

TEST_F(ProfileRefusal, ASecondCopyOfTheGameStopsWhileTheFirstHoldsTheProfile) {
    // Stays open for the whole test, so the game started below meets a profile that is already
    // taken.
    eng::PreferenceStore first; // the copy that is running
    ASSERT_TRUE(first.Open(profile.string()));
    const Start second = RunHeadless(player);
    EXPECT_NE(second.exitCode, 0);
    EXPECT_EQ(Containing(second.errors, "another process"), 1);
    EXPECT_EQ(Containing(second.errors, "Cannot start"), 1);
    EXPECT_EQ(first.GetInt("gold", 0), 4321);
    first.SetInt("gold", 5000); // the first copy keeps saving
    EXPECT_EQ(first.GetInt("gold", 0), 5000);
}

TEST_F(ProfileRefusal, AProfileOfANewerGameIsLeftUntouched) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(profile.c_str(), &db), SQLITE_OK);
    // user_version is a number SQLite keeps in the database header for the application's own use;
    // the start below has to refuse 7 as too new.
    ASSERT_EQ(sqlite3_exec(db, "PRAGMA user_version = 7", nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(db);
    // Taken after the version change and after the connection is closed, so the later comparison
    // covers only what the game's start does.
    const std::string bytes = ReadFile(profile);

    const Start start = RunHeadless(player);
    EXPECT_NE(start.exitCode, 0);
    EXPECT_EQ(Containing(start.errors, "newer version"), 1);
    EXPECT_FALSE(AnyDamagedCopy());
    // Compared inside EXPECT_TRUE so that a failure prints the short message and not two binary
    // databases.
    EXPECT_TRUE(ReadFile(profile) == bytes) << "the newer profile was changed";
}

TEST_F(ProfileRefusal, AFinishedRunLetsTheNextOneTakeTheProfile) {
    // Both runs share one process, so the second succeeds only if the first let go of the profile
    // when it ended, without relying on process exit to do it.
    for (int run = 0; run < 2; ++run) {
        SCOPED_TRACE(run);
        const Start start = RunHeadless(player);
        EXPECT_EQ(start.exitCode, 0);
        EXPECT_EQ(Containing(start.errors, "Preferences"), 0);
    }
    eng::PreferenceStore store;
    ASSERT_TRUE(store.Open(profile.string()));
    EXPECT_EQ(store.GetInt("gold", 0), 4321);
}

} // namespace
