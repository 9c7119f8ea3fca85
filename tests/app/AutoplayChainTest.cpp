// The test driver plays the game binary from the start scene on a fresh profile, one level after another,
// answering every screen on the way as a player would; a game that stops moving on is a stall, which the
// driver names and ends with an error. (The full chain of all fifty levels is the README's command; here
// the first map's ten levels are played, to keep the run short under the sanitizers.)
#include "GameRun.h"

#include <sys/wait.h>

#include <cstdio>
#include <set>

namespace {

using apptest::GameRun;

struct ShooterRun {
    int exitCode = -1;
    std::vector<std::string> lines; // standard output: the driver's lines
};

// Runs the game binary headless and offline on the run's data folder with further options.
ShooterRun Shooter(const GameRun& run, const std::string& options) {
    const std::string command = "'" TEST_BINARY_DIR
                                "/shooter' --headless --offline --autoplay --assets '" GAME_SOURCE_DIR
                                "/data' --data-dir '" +
        run.PlayerDir().string() + "' " + options + " 2>/dev/null";
    ShooterRun result;
    std::FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return result;
    char buffer[512];
    while (std::fgets(buffer, sizeof buffer, pipe)) {
        std::string line = buffer;
        if (!line.empty() && line.back() == '\n') line.pop_back();
        result.lines.push_back(line);
    }
    const int status = pclose(pipe);
    result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return result;
}

std::string Joined(const std::vector<std::string>& lines) {
    std::string all;
    for (const auto& l : lines) all += l + "\n";
    return all;
}

TEST(AutoplayChain, PlaysTheFirstMapFromTheStartSceneWithoutAStall) {
    GameRun run;
    const ShooterRun played = Shooter(run, "--last-level 9 --frames 60000");
    const std::string output = Joined(played.lines);
    EXPECT_EQ(played.exitCode, 0) << output;
    std::set<std::string> won;
    for (const auto& line : played.lines) {
        EXPECT_EQ(line.find("stalled in"), std::string::npos) << line;
        const size_t end = line.find("\" won ");
        if (line.rfind("level \"", 0) == 0 && end != std::string::npos) won.insert(line.substr(7, end - 7));
    }
    for (int level = 0; level < 10; ++level)
        EXPECT_EQ(won.count("Level " + std::to_string(level)), 1u) << "Level " << level << " was never won\n" << output;
}

TEST(AutoplayChain, AGameThatStandsStillIsNamedAsAStallAndEndsWithAnError) {
    GameRun run;
    // A scene with no level and no screen: nothing the driver can press moves it on.
    const ShooterRun played = Shooter(run, "--scene PhysicsDemo --frames 4000");
    EXPECT_EQ(played.exitCode, game::kStalledExitCode);
    ASSERT_EQ(played.lines.size(), 1u) << Joined(played.lines);
    EXPECT_EQ(played.lines[0], "stalled in \"PhysicsDemo\" on no screen");
}

} // namespace
