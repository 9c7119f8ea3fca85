// The settings file and the time-server setting it and the command line give.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>

#include <sys/stat.h>

#include "core/profile/TimeServerSetting.h"
#include "core/util/SettingsFile.h"
#include "engine/core/Log.h"

namespace {

namespace fs = std::filesystem;

TEST(TimeServerSettingTest, ParsesHostAndOptionalPort) {
    struct Case {
        const char* text;
        bool ok;
        const char* host;
        uint16_t port;
    };
    // Without a colon the port is 123, the standard NTP port. Once a colon is there, a port from 1
    // to 65535 must follow: 65536 is one too many and would wrap to 0 in a uint16_t.
    const Case cases[] = {
        {"time.example.org", true, "time.example.org", 123},
        {"127.0.0.1:5123", true, "127.0.0.1", 5123},
        {"ntp-1.local:1", true, "ntp-1.local", 1},
        {"host:0", false, "", 0},
        {"host:65536", false, "", 0},
        {"host:", false, "", 0},
        {":123", false, "", 0},
        {"", false, "", 0},
        {"bad host:123", false, "", 0},
        {"host;rm:123", false, "", 0},
    };
    for (const Case& c : cases) {
        // A fresh setting for each case means that any host written before the text was refused
        // shows up in the check below.
        game::TimeServerSetting setting;
        std::string error;
        EXPECT_EQ(game::ParseTimeServer(c.text, setting, error), c.ok) << c.text;
        if (c.ok) {
            EXPECT_EQ(setting.host, c.host) << c.text;
            EXPECT_EQ(setting.port, c.port) << c.text;
        } else {
            EXPECT_FALSE(error.empty()) << c.text;
            EXPECT_EQ(setting.host, game::TimeServerSetting{}.host) << "a bad text leaves the setting";
        }
    }
}

TEST(TimeServerSettingTest, CommandLineOverridesTheSettingsFile) {
    const nlohmann::json file = {{"timeServer", "file.example:900"}, {"offline", false}};
    struct Case {
        nlohmann::json settings;
        std::string server;
        bool offline;
        const char* host;
        uint16_t port;
        bool offlineOut;
    };
    // A server on the command line replaces host and port together: "cli.example" gets 123, not
    // the file's 900. If that text is bad, the file's server is used instead of the default.
    // Offline holds when either side asks for it, and file values of the wrong type are ignored
    // one by one.
    const Case cases[] = {
        {nlohmann::json::object(), "", false, "pool.ntp.org", 123, false},
        {file, "", false, "file.example", 900, false},
        {file, "cli.example", false, "cli.example", 123, false},
        {file, "", true, "file.example", 900, true},
        {{{"offline", true}}, "", false, "pool.ntp.org", 123, true},
        {{{"timeServer", 42}, {"offline", "yes"}}, "", false, "pool.ntp.org", 123, false},
        {file, "bad host", false, "file.example", 900, false},
    };
    for (const Case& c : cases) {
        const game::TimeServerSetting s = game::ResolveTimeServer(c.settings, c.server, c.offline);
        EXPECT_EQ(s.host, c.host) << c.settings.dump() << " " << c.server;
        EXPECT_EQ(s.port, c.port) << c.settings.dump() << " " << c.server;
        EXPECT_EQ(s.offline, c.offlineOut) << c.settings.dump() << " " << c.server;
    }
}

TEST(SettingsFileTest, MissingOrBrokenFilesReadAsNoSettings) {
    const fs::path dir = fs::temp_directory_path() / ("settings-test-" + std::to_string(std::random_device{}()));
    fs::create_directories(dir);
    // Read once before any file exists, to cover the missing file.
    EXPECT_EQ(game::SettingsFile::Read(dir.string()), nlohmann::json::object());
    struct Case {
        const char* text;
        nlohmann::json expected;
    };
    // "[1,2]" is valid JSON but not an object, so it counts as no settings, just like text that
    // does not parse.
    const Case cases[] = {
        {R"({"timeServer":"a.b:7"})", {{"timeServer", "a.b:7"}}},
        {"{broken", nlohmann::json::object()},
        {"[1,2]", nlohmann::json::object()},
    };
    for (const Case& c : cases) {
        // The temporary stream closes at the end of this statement, so the text is on disk before
        // Read opens the file. Opening it also empties what the previous case wrote.
        std::ofstream(game::SettingsFile::PathIn(dir.string())) << c.text;
        EXPECT_EQ(game::SettingsFile::Read(dir.string()), c.expected) << c.text;
    }
    fs::remove_all(dir);
}

// What stands under the settings file's name is not always a file: none of these may stall or load.
TEST(SettingsFileTest, OnlyRegularFilesOfBoundedSizeAreRead) {
    struct Case {
        const char* what;
        void (*make)(const std::string& path);
        const char* logged;
    };
    // Opening a FIFO for reading normally waits for a writer, so a reader that did not guard
    // against it would hang here instead of failing. The large file holds 2 << 20 = 2097152 filler
    // bytes inside well-formed JSON, so only its size can be the reason to refuse it.
    const Case cases[] = {
        {"a FIFO with no writer", [](const std::string& path) { ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0); },
         "not a regular file"},
        {"a directory", [](const std::string& path) { fs::create_directory(path); }, "not a regular file"},
        {"two megabytes",
         [](const std::string& path) { std::ofstream(path) << "{\"a\":\"" << std::string(2 << 20, 'x') << "\"}"; },
         "more than the"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const fs::path dir = fs::temp_directory_path() / ("settings-test-" + std::to_string(std::random_device{}()));
        fs::create_directories(dir);
        c.make(game::SettingsFile::PathIn(dir.string()));
        // Static, because the sink is a plain function pointer and its lambda cannot capture a
        // local. It outlives each pass of the loop, hence the clear.
        static std::string lines;
        lines.clear();
        eng::Log::SetSink([](eng::LogLevel, std::string_view line, void*) { lines += std::string(line) + "\n"; },
                          nullptr);
        EXPECT_EQ(game::SettingsFile::Read(dir.string()), nlohmann::json::object());
        eng::Log::SetSink(nullptr, nullptr);
        // A missing file gives the same empty object, so only the logged reason proves that the
        // intended check refused this one.
        EXPECT_NE(lines.find(c.logged), std::string::npos) << lines;
        fs::remove_all(dir);
    }
}

} // namespace
