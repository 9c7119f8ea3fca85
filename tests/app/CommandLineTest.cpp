// The command line: every option it knows, and a mistyped or incomplete one stops the start with a
// line naming it instead of a run that ignores it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/GameApp.h"

namespace {

// Feeds the words to the game's parser in the shape a main function receives them, with a program
// name put in front as argv[0]. The name goes in before the pointers are gathered, because the
// insert may move the strings and leave earlier pointers dangling. The by-value copy owns the
// characters, so they stay writable and alive until the parser returns.
bool Parse(std::vector<std::string> words, game::GameOptions& options, std::string& error) {
    words.insert(words.begin(), "shooter");
    std::vector<char*> argv;
    for (std::string& w : words) argv.push_back(w.data());
    return game::ParseCommandLine(static_cast<int>(argv.size()), argv.data(), options, error);
}

TEST(CommandLineTest, KnownOptionsAreRead) {
    game::GameOptions options;
    std::string error;
    ASSERT_TRUE(Parse({"--headless", "--frames", "10", "--scene", "Level 3", "--data-dir", "/tmp/d", "--offline",
                       "--autoplay", "--world-hash", "--device-time", "2026-03-01T09:00:00"},
                      options, error))
        << error;
    EXPECT_TRUE(options.worldHash);
    EXPECT_EQ(options.deviceTime, "2026-03-01T09:00:00");
    EXPECT_TRUE(options.headless);
    EXPECT_EQ(options.frames, 10);
    EXPECT_EQ(options.scene, "Level 3");
    EXPECT_EQ(options.dataDir, "/tmp/d");
    EXPECT_TRUE(options.offline);
    EXPECT_TRUE(options.autoplay);
}

TEST(CommandLineTest, UnknownOptionsAndMissingValuesStopTheStart) {
    struct Case {
        std::vector<std::string> words;
        const char* error;
    };
    // Each row is one way to go wrong. "--frame" shows that a near miss of "--frames" is refused
    // and not taken as a short form, and "--scene" followed by "--headless" shows that an option
    // is not swallowed as the missing value.
    const Case cases[] = {
        {{"--headless", "--frame", "10"}, "unknown option \"--frame\""},
        {{"-x"}, "unknown option \"-x\""},
        {{"stray"}, "unknown argument \"stray\""},
        {{"--frames"}, "missing value after --frames"},
        {{"--scene", "--headless"}, "missing value after --scene"},
        {{"--data-dir"}, "missing value after --data-dir"},
        {{"--frames", "ten"}, "--frames needs a whole number"},
        {{"--device-time", "tomorrow"}, "--device-time needs a date and time"},
        {{std::string("--") + std::string(5000, 'y')}, "more bytes"}, // the line quotes an excerpt only
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.words.front());
        // Fresh for each row, so a message left by one case cannot satisfy the next.
        game::GameOptions options;
        std::string error;
        EXPECT_FALSE(Parse(c.words, options, error));
        EXPECT_NE(error.find(c.error), std::string::npos) << error;
        // Matters for the last row: its option is 5002 characters long, yet the whole message must
        // stay under 300.
        EXPECT_LT(error.size(), 300u);
    }
    EXPECT_NE(game::CommandLineHelp().find("Usage:"), std::string::npos);
}

} // namespace
