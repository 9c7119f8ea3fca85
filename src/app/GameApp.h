#pragma once
// Start-up of the game: command line, folders, engine, window and the first scene.
#include <string>
#include <vector>

namespace game {

struct GameOptions {
    bool headless = false;
    int frames = 0;         // 0: run until closed
    std::string scene;      // start scene; empty: the first of the build list
    std::string dataDir;    // the player's data; empty: the platform's per-user folder
    std::string assetsDir;  // designer data; empty: beside the executable or in the source tree
    std::string timeServer; // network time server HOST[:PORT]; empty: the settings file's
    bool offline = false;   // no network-time query
    bool autoplay = false;  // the test driver plays every level it lands in
    bool exitOnEnd = false; // with autoplay: quit once the first level has ended and handed over
    int hero = -1;          // >= 0: play levels as this hero, as a trial (a test option)
    int lastLevel = -1;     // >= 0: with autoplay, the last level (global number) to play; -1: every level
    std::string ads; // how the stand-in ad service answers (fill|fail-load|fail-show|none); empty: the settings file's
    std::string store; // how the stand-in store answers headless (confirm|cancel|pending|fail); empty: confirm
    bool worldHash = false; // print "world <second> <hash>" once per game second (comparing runs)
    std::string deviceTime; // ISO 8601: the device calendar starts here, then runs on; empty: the real one
    std::string screenshot; // a PNG of the window's last frame is saved here at exit; empty: none
    std::string openScreen; // a screen opened once the start scene has settled (see ScreenOpener); empty: none
    int windowWidth = 1280, windowHeight = 720;
    bool showHelp = false;
    std::string executablePath;
};

bool ParseCommandLine(int argc, char** argv, GameOptions& options, std::string& error);
std::string CommandLineHelp();
// Runs the game to its end; returns the process exit code.
int RunGame(const GameOptions& options);
// The exit code of an autoplay run that stalled (nothing the driver pressed moved the game on).
inline constexpr int kStalledExitCode = 3;

// The per-user data folder: $XDG_DATA_HOME/platform-shooter, else ~/.local/share/platform-shooter.
std::string DefaultUserDataDir();
// data/ beside the executable, else in the source tree.
std::string FindAssetsDir(const std::string& executablePath);

} // namespace game
