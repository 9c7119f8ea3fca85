/*
 * Turns the command line into GameOptions and runs one game from them. ParseCommandLine checks the
 * form of each word and stops at the first it cannot use; RunGame then sets up the data folder,
 * engine, profile, designer data, sound and window in that order, starts loading the first scene
 * and enters the loop. A start step that fails for good returns 1 before the loop runs. The test
 * options hang on the engine as hooks and callbacks that use RunGame's locals, so those locals
 * have to outlive the loop.
 */
#include "app/GameApp.h"

#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>

#include "app/WorldHash.h"
#include "core/audio/AudioOutput.h"
#include "core/profile/Config.h"
#include "core/profile/DateTimeText.h"
#include "core/util/SettingsFile.h"
#include "core/data/AssetsManager.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneLoader.h"
#include "engine/render/RenderService.h"
#include "engine/render/Window.h"
#include "engine/sdk/AdMediationStandIn.h"
#include "engine/sdk/BillingStandIn.h"
#include "gameplay/level/Autoplay.h"
#include "meta/shop/ShopPurchases.h"
#include "gameplay/level/LevelSceneName.h"
#include "services/ads/AdSettings.h"
#include "services/cloud/CloudSettings.h"
#include "ui/framework/ScreenOpener.h"

namespace game {

namespace fs = std::filesystem;

namespace {
// Reads a whole number from 0 to 1000000000 and leaves out untouched when it refuses the text.
bool ParseInt(const char* text, int& out) {
    char* end = nullptr;
    long v = std::strtol(text, &end, 10);
    // The text must be used up to its end, so "12a" is refused. A number too large for long comes
    // back from strtol as the largest long, which the upper bound refuses too; the bound also
    // keeps the cast to int exact.
    if (!end || *end != '\0' || v < 0 || v > 1000000000) return false;
    out = static_cast<int>(v);
    return true;
}
} // namespace

// Works from left to right, so when an option is repeated the later value wins. On false, error
// holds the message and options may already be partly filled. --help does not end the parsing, so
// a bad word after it still fails.
bool ParseCommandLine(int argc, char** argv, GameOptions& options, std::string& error) {
    options.executablePath = argc > 0 ? argv[0] : "";
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        auto value = [&](std::string& out) {
            // The next word is the value unless it is the next option.
            if (i + 1 >= argc || std::string(argv[i + 1]).rfind("--", 0) == 0) {
                error = "missing value after " + a;
                return false;
            }
            // Moving i past the value keeps the loop from reading it as an option. With "--frames
            // 60", i goes from 1 to 2 here and the loop goes on at 3. A value with a single dash,
            // such as -5, is taken here and left to the option's own check.
            out = argv[++i];
            return true;
        };
        if (a == "--help" || a == "-h") options.showHelp = true;
        else if (a == "--headless") options.headless = true;
        else if (a == "--frames") {
            std::string v;
            if (!value(v)) return false;
            if (!ParseInt(v.c_str(), options.frames)) {
                error = "--frames needs a whole number, not \"" + v + "\"";
                return false;
            }
        } else if (a == "--scene") {
            if (!value(options.scene)) return false;
        } else if (a == "--data-dir") {
            if (!value(options.dataDir)) return false;
        } else if (a == "--assets") {
            if (!value(options.assetsDir)) return false;
        } else if (a == "--time-server") {
            if (!value(options.timeServer)) return false;
        } else if (a == "--offline") options.offline = true;
        else if (a == "--autoplay") options.autoplay = true;
        else if (a == "--exit-on-end") options.exitOnEnd = true;
        else if (a == "--world-hash") options.worldHash = true;
        else if (a == "--device-time") {
            if (!value(options.deviceTime)) return false;
            // Parsed only to refuse bad text early; the option stays a text, and RunGame parses it
            // again when it sets the clock.
            if (!DateTimeText::ParseIso8601(options.deviceTime)) {
                error = "--device-time needs a date and time such as 2026-03-01T09:00:00, not \"" +
                    eng::Log::Excerpt(options.deviceTime) + "\"";
                return false;
            }
        } else if (a == "--hero") {
            std::string v;
            if (!value(v)) return false;
            // Only the form of the number is checked. Whether such a hero exists is known once the
            // designer data has loaded, so RunGame decides that.
            if (!ParseInt(v.c_str(), options.hero)) {
                error = "--hero needs a hero id, not \"" + v + "\"";
                return false;
            }
        } else if (a == "--last-level") {
            std::string v;
            if (!value(v)) return false;
            if (!ParseInt(v.c_str(), options.lastLevel)) {
                error = "--last-level needs a level number, not \"" + v + "\"";
                return false;
            }
        } else if (a == "--store") {
            if (!value(options.store)) return false;
            if (!eng::sdk::ParseStoreAnswer(options.store)) {
                error = "--store needs confirm, cancel, pending or fail, not \"" + options.store + "\"";
                return false;
            }
        } else if (a == "--ads") {
            if (!value(options.ads)) return false;
            if (!eng::sdk::ParseAdFill(options.ads)) {
                error = "--ads needs fill, fail-load, fail-show or none, not \"" + options.ads + "\"";
                return false;
            }
        } else if (a == "--screenshot") {
            if (!value(options.screenshot)) return false;
        } else if (a == "--open-screen") {
            if (!value(options.openScreen)) return false;
            if (!ScreenOpener::Known(options.openScreen)) {
                error = "--open-screen does not know the screen \"" + eng::Log::Excerpt(options.openScreen) + "\"";
                return false;
            }
        } else if (a == "--window-size") {
            std::string v;
            if (!value(v)) return false;
            const size_t x = v.find('x');
            // The tests run in this order for a reason: the x must be found before the text is
            // split there, and both numbers must be read before their limits are compared.
            // "1920x1080" splits at index 4 into 1920 and 1080; "1920x1080x2" fails because its
            // second part is "1080x2".
            if (x == std::string::npos || !ParseInt(v.substr(0, x).c_str(), options.windowWidth) ||
                !ParseInt(v.substr(x + 1).c_str(), options.windowHeight) || options.windowWidth < 320 ||
                options.windowHeight < 180 || options.windowWidth > 7680 || options.windowHeight > 4320) {
                error = "--window-size needs a size such as 1920x1080, not \"" + eng::Log::Excerpt(v) + "\"";
                return false;
            }
        } else if (a.rfind("-", 0) == 0) {
            // A mistyped option (--frame for --frames) must not start a run that never ends.
            error = "unknown option \"" + eng::Log::Excerpt(a) + "\"";
            return false;
        } else {
            error = "unknown argument \"" + eng::Log::Excerpt(a) + "\"";
            return false;
        }
    }
    return true;
}

// Only returns the text; printing it is up to the caller. The list is written by hand and nothing
// ties it to the parser, so a new option needs both a branch in ParseCommandLine and an entry
// here.
std::string CommandLineHelp() {
    return "Usage: shooter [options]\n"
           "  --headless         no window and no sound; every clock is simulated\n"
           "  --frames N         stop after N frames\n"
           "  --scene NAME       start in the scene NAME (for example \"Level 0\")\n"
           "  --data-dir DIR     where the player's data lives (default: the per-user data folder)\n"
           "  --assets DIR       where the designer data lives (default: data/ beside the game or in the source tree)\n"
           "  --time-server H[:P] the network time server (default: the settings file's, else pool.ntp.org:123)\n"
           "  --offline          do not ask the network for the time; use the device clock\n"
           "  --autoplay         a test driver plays: runs right, jumps at gaps and walls, and prints one line per "
           "level\n"
           "                     that ends: level \"<scene>\" won|lost <seconds>s\n"
           "  --exit-on-end      with --autoplay: quit once the first level has ended and handed over\n"
           "  --hero N           play levels as hero N (0-7), as a hero trial, whatever hero is equipped\n"
           "  --last-level N     with --autoplay: quit once level N (0-49, counted from 0) has been played\n"
           "  --ads MODE         how the stand-in ad service answers: fill, fail-load, fail-show or none\n"
           "  --store ANSWER     how the stand-in store answers a purchase headless: confirm, cancel, pending or\n"
           "                     fail (default confirm; in the window the player confirms each purchase)\n"
           "                     (default: the settings file's \"adStandIn\", else fill)\n"
           "  --world-hash       print \"world <second> <hash>\" once per game second: a fingerprint of\n"
           "                     positions, HP, ammo and the profile, to compare two headless runs\n"
           "  --device-time T    the device calendar starts at T (ISO 8601, e.g. 2026-03-01T09:00:00)\n"
           "                     and runs on from there, so runs started at different times match\n"
           "  --window-size WxH  the window's size in pixels (default 1280x720)\n"
           "  --screenshot PATH  save the window's last frame as a PNG at PATH when the run ends\n"
           "  --open-screen NAME open a screen once the start scene has settled, then (with --screenshot)\n"
           "                     save it and quit: MainMenu, LevelSelect, Roster, Roster:<skin>, Shop:Chest,\n"
           "                     Shop:Gem, Shop:Gold, Shop:SpecialOffer, Shop:ArenaShop, ChestReveal, FreeShop,\n"
           "                     Quest, Daily, Gift, Wheel, WheelSpin, Win, Lose, Pause\n"
           "  --help             this text\n"
           "\n"
           "Controls (the touch buttons on screen, or the keyboard):\n"
           "  move               A and D, or the Left and Right arrows\n"
           "  jump               W or Space (again in the air for the air jump)\n"
           "  fire               J, held (while auto-fire is off)\n"
           "  skill              K\n"
           "  grenade            L, held\n"
           "  pause              Escape in a level (from the third level on, where the pause button shows)\n"
           "  back               Escape closes the open popup\n"
           "  quit               Escape on the main menu, then YES; or close the window\n";
}

// An environment variable that is set but empty counts as unset. With HOME=/home/player and no
// XDG_DATA_HOME the result is /home/player/.local/share/platform-shooter; with neither, the folder
// is relative to the working directory.
std::string DefaultUserDataDir() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::string(xdg) + "/platform-shooter";
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::string(home) + "/.local/share/platform-shooter";
    return "./user-data";
}

// Takes the first data folder that holds build_list.json. For /opt/game/bin/shooter it tries
// /opt/game/bin/data, then /opt/game/data, then the source tree.
std::string FindAssetsDir(const std::string& executablePath) {
    std::error_code ec;
    fs::path exe = fs::weakly_canonical(fs::path(executablePath), ec);
    for (fs::path p :
         {exe.parent_path() / "data", exe.parent_path().parent_path() / "data", fs::path(GAME_SOURCE_DIR) / "data"})
        if (fs::exists(p / "build_list.json", ec)) return p.string();
    // The source tree's folder is also the answer when no candidate held the file, so the result
    // alone does not tell the caller that the search succeeded.
    return (fs::path(GAME_SOURCE_DIR) / "data").string();
}

// Returns the process's exit code: 0 after a normal run, 1 when the start or the first scene's
// load failed, kStalledExitCode when the autoplay driver stalled.
int RunGame(const GameOptions& options) {
    eng::EngineOptions eo;
    eo.headless = options.headless;
    eo.dataDir = options.assetsDir.empty() ? FindAssetsDir(options.executablePath) : options.assetsDir;
    eo.userDataDir = options.dataDir.empty() ? DefaultUserDataDir() : options.dataDir;
    std::error_code ec;
    fs::create_directories(eo.userDataDir, ec);
    // The error code is tested, not the return value, because create_directories also returns
    // false when the folder already exists.
    if (ec) {
        eng::Log::Error("Cannot create the data folder {}: {}", eo.userDataDir, ec.message());
        return 1;
    }
    // The log file lies in the data folder, so it can be opened only after that folder has been
    // made.
    eng::Log::OpenFile(eo.userDataDir + "/game.log");

    // The profile is let go once the run is over (after the engine, whose objects may still write to
    // it), so the next run can take it.
    struct ProfileCloser {
        // Runs on each return below, including the one taken when Config::Open fails.
        ~ProfileCloser() { Config::Close(); }
    } profileCloser;
    // Declared after profileCloser and therefore destroyed before it. Swapping the two would close
    // the profile while the engine's objects still exist.
    eng::Engine engine(eo);
    if (const auto start = DateTimeText::ParseIso8601(options.deviceTime)) {
        eng::Engine* running = &engine;
        // The start time is copied into the lambda because the optional it comes from ends with
        // this if, while the engine keeps the clock. The calendar is the start plus the engine's
        // realtime: from 09:00:00, 90 seconds in reads as 09:01:30.
        engine.SetDeviceClock([running, start = *start] {
            return start +
                std::chrono::duration_cast<DateTime::duration>(
                       std::chrono::duration<double>(running->clocks().realtime));
        });
    }
    // One read of the settings file serves the time server, the ads and the cloud. The
    // command-line texts are passed along with it, as they take precedence over the file.
    const nlohmann::json settings = SettingsFile::Read(eo.userDataDir);
    Config::SetTimeServer(ResolveTimeServer(settings, options.timeServer, options.offline));
    ConfigureAdStandIn(engine, settings, options.ads);
    ConfigureCloudStandIn(engine, CloudSettings::FromJson(settings));
    if (!Config::Open(engine)) {
        // The store's line says why. The file stays as it is for the next start; a run that cannot keep
        // progress would only throw the player's play away.
        eng::Log::Error("Cannot start: the player profile is not available");
        return 1;
    }
    std::string error;
    // The data files are checked only if the build list loaded, so error keeps the message of the
    // first step that failed.
    if (!eng::SceneLoader::LoadBuildList(engine, error) ||
        !eng::SceneLoader::CheckDataFiles(engine.dataDir(), error)) {
        eng::Log::Error("Cannot start: {}", error);
        return 1;
    }
    eng::SceneLoader::InstallSceneBuilder(engine);
    // The game's clips are synthesised on a worker from here on, while the data loads and the first scene
    // starts, so no frame of play waits for them.
    engine.GetService<AudioOutput>().StartSynthesis();

    // Broken designer data stops the game here, with the file and field named, not later in play.
    AssetsManager& assets = AssetsManager::Instance();
    if (!assets.loaded()) {
        eng::Log::Error("Cannot start: {}", assets.loadError());
        return 1;
    }
    // The pictures' SVG art is read and checked once, headless too; a missing or broken file stops here.
    if (!engine.GetService<eng::RenderService>().LoadArt(error)) {
        eng::Log::Error("Cannot start: {}", error);
        return 1;
    }
    // Purchases the store confirmed while the game was away, and the entitlements the store says are owned.
    ShopPurchases::ConfigureStandIn(engine, options.store);
    ShopPurchases::RestoreAtStart();

    // One frame-rate rule for every platform: 60 frames per second, paced by the loop, vsync off.
    engine.clocks().targetFrameRate = 60;
    engine.clocks().vsync = false;

    // Declared even when headless, though it is then never opened, because the screenshot
    // callbacks below refer to it. It is destroyed before the engine it was opened with.
    eng::Window window;
    if (!options.headless) {
        if (!window.Open(engine, {"Platform Shooter", options.windowWidth, options.windowHeight, false})) {
            if (window.noDisplay()) eng::Log::Error("no display: use --headless");
            return 1;
        }
        window.SetClearColor({0.12f, 0.16f, 0.28f, 1});
    }
    // The sound device opens before the first scene: SDL_mixer in the window, silent headless.
    engine.GetService<AudioOutput>().device();

    // A test option: the hero is played as a trial, which the first level start then ends, so the driver
    // sets it again for each level it starts.
    int hero = options.hero;
    // A negative number means that no test hero was asked for. An unknown hero is logged but does
    // not end the run: it is set to -1, so the lines below treat it as not asked for.
    if (hero >= 0 && !assets.GetCharacterByID(hero)) {
        eng::Log::Error("--hero {}: there is no such hero; the equipped hero plays", hero);
        hero = -1;
    }
    if (hero >= 0) Config::TRY_CHARACTER = hero;

    // A level started by name is played as the level it stands for, as if the level select had chosen it.
    SelectLevelOfScene(options.scene);
    // An empty name starts the scene at index 0. The load goes on while frames run, so its failure
    // can be read only after the loop.
    auto load = options.scene.empty() ? engine.LoadSceneAsync(0) : engine.LoadSceneAsync(options.scene);
    eng::Handle<Autoplay> driver;
    if (options.autoplay) {
        driver = &Autoplay::Start(options.exitOnEnd);
        // The driver gets the checked hero, not options.hero, so an id that was refused above
        // cannot come back at the next level.
        driver->playAsHero = hero;
        if (options.lastLevel >= 0) driver->lastLevel = options.lastLevel;
    }
    std::optional<WorldHashReporter> worldHash;
    if (options.worldHash)
        worldHash.emplace(engine, [](int second, uint64_t hash) {
            // The hash is padded to 16 hex digits so the lines of two runs compare as plain text:
            // hash 0xab in second 3 prints "world 3 00000000000000ab". The cast gives printf the
            // type that %llx expects.
            std::printf("world %d %016llx\n", second, static_cast<unsigned long long>(hash));
            // Flushed line by line, so a reader on a pipe sees each second at once and a run that
            // is cut short keeps what it printed.
            std::fflush(stdout);
        });
    // The screenshot: of the named screen once it shows (then the run ends), else of the last frame.
    int quitCountdown = -1;
    if (!options.screenshot.empty() && !options.headless) {
        engine.AddStageHook(eng::FrameStage::Input, [&] {
            // The counter rests at -1 until a named screen has been captured, and again at 0 once
            // the quit is requested, so the request is made once.
            if (quitCountdown > 0 && --quitCountdown == 0) engine.RequestQuit();
            // Asked for in the input stage of the frame whose number equals --frames, while that
            // frame's drawing is still to come.
            if (options.openScreen.empty() && options.frames > 0 && engine.clocks().frameCount == options.frames)
                window.CaptureNextFrame(options.screenshot);
        });
    }
    if (!options.openScreen.empty())
        ScreenOpener::Start(options.openScreen, [&] {
            // With no picture to take, the screen just opens and the run goes on to its usual end.
            if (options.screenshot.empty() || options.headless) return;
            window.CaptureNextFrame(options.screenshot);
            // The input hook takes this to 1 and then, a frame later, to 0 and quits. That leaves
            // a full frame between the two, in which the requested capture can be drawn.
            quitCountdown = 2;
        });
    // The hooks and callbacks above run inside this call and hold window, options and
    // quitCountdown by reference, so those must be declared outside any inner block that ends
    // before it.
    engine.Run(options.frames);
    // The driver is held by a handle and tested first, since its object may be gone by now. A
    // stall is reported ahead of a failed load.
    if (driver && driver->stalled()) return kStalledExitCode;
    if (load->failed) {
        eng::Log::Error("The start scene did not load");
        return 1;
    }
    eng::Log::Info("Ran {} frames", engine.clocks().frameCount);
    return 0;
}

} // namespace game
