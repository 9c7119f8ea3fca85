// The game killed outright at random moments of play and started again on the same folder: the profile
// store stays whole and keeps every value that was committed before the kill.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <map>
#include <random>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "GameRun.h"
#include "core/profile/ProfileEncoding.h"

extern char** environ;

namespace apptest {
namespace {

using Rows = std::map<std::string, std::string>;

// Every committed row of the store, or none when there is no store yet.
Rows CommittedRows(const fs::path& profile) {
    Rows rows;
    if (!fs::exists(profile)) return rows;
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(profile.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_busy_timeout(db, 2000);
        sqlite3_stmt* statement = nullptr;
        if (sqlite3_prepare_v2(db, "SELECT key, value FROM prefs", -1, &statement, nullptr) == SQLITE_OK)
            while (sqlite3_step(statement) == SQLITE_ROW) {
                const auto* value = sqlite3_column_text(statement, 1);
                rows[reinterpret_cast<const char*>(sqlite3_column_text(statement, 0))] =
                    value ? reinterpret_cast<const char*>(value) : "";
            }
        sqlite3_finalize(statement);
    }
    sqlite3_close(db);
    return rows;
}

std::string IntegrityCheck(const fs::path& profile) {
    sqlite3* db = nullptr;
    std::string answer = "cannot open";
    if (sqlite3_open_v2(profile.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK) {
        sqlite3_stmt* statement = nullptr;
        if (sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &statement, nullptr) == SQLITE_OK &&
            sqlite3_step(statement) == SQLITE_ROW)
            answer = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
        sqlite3_finalize(statement);
    }
    sqlite3_close(db);
    return answer;
}

// Progress only grows while the driver plays: unlocked levels and each level's stars.
bool IsProgress(const std::string& key) {
    return key.ends_with("_level_unlocked") || key.starts_with("map_star_");
}

// Progress committed before the kill is still there after it, no lower. (Other keys may change or go
// between the look and the kill: the daily reset, for one, removes keys of the day before.)
void ExpectKept(const Rows& before, const Rows& after, int run) {
    for (const auto& [key, value] : before) {
        if (!IsProgress(key)) continue;
        const auto it = after.find(key);
        ASSERT_NE(it, after.end()) << "run " << run << ": \"" << key << "\" was lost";
        const auto was = game::ProfileEncoding::ParseIntList(value);
        const auto now = game::ProfileEncoding::ParseIntList(it->second);
        ASSERT_TRUE(was && now && was->size() <= now->size()) << "run " << run << ": " << key;
        for (size_t i = 0; i < was->size(); ++i)
            EXPECT_GE((*now)[i], (*was)[i]) << "run " << run << ": \"" << key << "\" went back";
    }
}

// The end of a run's error output, for the message of a run that stopped by itself.
std::string TailOf(const fs::path& file) {
    std::ifstream in(file);
    std::stringstream ss;
    ss << in.rdbuf();
    const std::string text = ss.str();
    return text.substr(text.size() > 3000 ? text.size() - 3000 : 0);
}

// The game under the autoplay driver on the folder; its error output goes to run.log there.
pid_t StartShooter(const fs::path& playerDir) {
    const std::string shooter = TEST_BINARY_DIR "/shooter";
    const std::string data = playerDir.string();
    std::vector<std::string> args = {shooter, "--headless", "--offline", "--autoplay", "--frames", "5000000",
                                     "--assets", GAME_SOURCE_DIR "/data", "--data-dir", data};
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t output;
    posix_spawn_file_actions_init(&output);
    posix_spawn_file_actions_addopen(&output, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    const std::string log = (playerDir / "run.log").string();
    posix_spawn_file_actions_addopen(&output, STDERR_FILENO, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    pid_t pid = -1;
    if (posix_spawn(&pid, shooter.c_str(), &output, nullptr, argv.data(), environ) != 0) pid = -1;
    posix_spawn_file_actions_destroy(&output);
    return pid;
}

// Ten kills by default; the soak script asks for more through SHOOTER_KILL_RUNS.
int KillRuns() {
    const char* runs = std::getenv("SHOOTER_KILL_RUNS");
    return runs ? std::max(1, std::atoi(runs)) : 10;
}

TEST(KillDuringPlayTest, StoreStaysWholeAndKeepsCommittedValues) {
    TempFolder folder;
    const fs::path playerDir = folder.path / "player";
    const fs::path profile = playerDir / "profile.db";
    fs::create_directories(playerDir);
    std::mt19937 random(20261227);
    // From the first scenes to well past the first level's end, where the pay and the unlock are stored.
    std::uniform_int_distribution<int> playMillis(1000, 30000);
    for (int run = 0; run < KillRuns(); ++run) {
        const pid_t pid = StartShooter(playerDir);
        ASSERT_GT(pid, 0);
        std::this_thread::sleep_for(std::chrono::milliseconds(playMillis(random)));
        const Rows before = CommittedRows(profile);
        ASSERT_EQ(kill(pid, SIGKILL), 0);
        int status = 0;
        ASSERT_EQ(waitpid(pid, &status, 0), pid);
        ASSERT_TRUE(WIFSIGNALED(status)) << "run " << run << " ended on its own before the kill (exit code "
                                         << WEXITSTATUS(status) << "):\n" << TailOf(playerDir / "run.log");
        if (!fs::exists(profile)) continue;
        ASSERT_EQ(IntegrityCheck(profile), "ok") << "run " << run;
        ExpectKept(before, CommittedRows(profile), run);
        if (HasFatalFailure()) return;
    }
    // The folder still opens as the player's profile, not a damaged file moved aside.
    GameRun reopen;
    fs::copy(playerDir, reopen.PlayerDir(), fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    game::GameOptions options = reopen.Options();
    options.frames = 1;
    reopen.Run(options);
    EXPECT_EQ(reopen.exitCode, 0);
    EXPECT_EQ(reopen.Logged("is damaged"), 0);
    EXPECT_EQ(reopen.Logged("Preferences: opened"), 1);
}

} // namespace
} // namespace apptest
