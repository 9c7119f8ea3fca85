// The test driver plays the game binary from the start scene on a fresh profile, one level after another,
// answering every screen on the way as a player would; a game that stops moving on is a stall, which the
// driver names and ends with an error. (The full chain of all fifty levels is the README's command; here
// the first map's ten levels are played, to keep the run short under the sanitizers.)
#include "ShooterBinary.h"

#include <set>

namespace {

using apptest::GameRun;
using apptest::Joined;
using apptest::Shooter;
using apptest::ShooterRun;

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
