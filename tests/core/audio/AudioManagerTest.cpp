/*
 * Checks the audio manager's rules for volume, music and sound picking by asking it to play and
 * then reading what reached a device that makes no noise. Each test gets a fixture with its own
 * temporary folder, sound table, profile and headless engine, so nothing on disk carries over.
 * Requests go through the AudioManager singleton, time moves only when the test runs frames, and
 * the results are read back from the silent device's record of one-shots, current music, loops and
 * channel volumes. The sound switches, time scale, random state and log sink are static, so a test
 * that changes one affects whatever runs after the change. The last test leaves the manager aside
 * and wakes hand-filled libraries directly.
 */
#include "core/audio/AudioManager.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <future>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "core/audio/AmbientLibrary.h"
#include "core/audio/AudioOutput.h"
#include "core/audio/MusicLibrary.h"
#include "core/audio/SoundLibrary.h"
#include "core/profile/Config.h"
#include "engine/audio/SilentAudioDevice.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/SceneLoader.h"

namespace game {
namespace {

namespace fs = std::filesystem;

fs::path MakeTempDir() {
    // mkdtemp writes the unique name over the six X's in place, so the pattern has to be a
    // writable string of its own and not a literal.
    std::string pattern = (fs::temp_directory_path() / "audio-test-XXXXXX").string();
    return mkdtemp(pattern.data());
}

// Lines logged at warning level or above while the test runs.
struct LogCapture {
    std::vector<std::string> lines;
    LogCapture() {
        // The sink is a plain function with a user pointer, so the lambda captures nothing and
        // finds its capture through `this`. The object must therefore stay at one address while it
        // is installed.
        eng::Log::SetSink(
            [](eng::LogLevel level, std::string_view line, void* user) {
                if (level >= eng::LogLevel::Warning) static_cast<LogCapture*>(user)->lines.emplace_back(line);
            },
            this);
    }
    // Takes the sink out again, since it would otherwise keep a pointer to a destroyed object and
    // the next logged line would write through it.
    ~LogCapture() { eng::Log::SetSink(nullptr, nullptr); }
    bool Has(const std::string& text) const {
        for (const auto& line : lines)
            if (line.find(text) != std::string::npos) return true;
        return false;
    }
};

// A headless engine on a small sound table of its own and a fresh profile.
class AudioTest : public ::testing::Test {
protected:
    // Static because it runs while the fixture's members are still being initialised, as part of
    // the engine's own initialiser.
    static fs::path MakeDataDir(const fs::path& root) {
        fs::create_directories(root / "data" / "assets");
        // The stream is a temporary, so the file is flushed and closed at the end of this
        // statement, before the engine is given the folder. "Three" is the one group with several
        // takes, which the picking test needs.
        std::ofstream(root / "data" / "assets" / "sounds.json")
            << R"({"sounds": {"Three": 3, "Button": 1, "PopupOpen": 1}, "music": {"Gameplay": 8, "Main": 60}})";
        return root / "data";
    }

    void SetUp() override { ASSERT_TRUE(Config::Open((root / "profile.db").string())); }
    void TearDown() override {
        // The profile lives inside the folder, so it is closed before the folder is deleted.
        Config::Close();
        fs::remove_all(root);
    }

    eng::SilentAudioDevice& Device() {
        // The cast is to a reference, so an engine running on another kind of device throws here
        // instead of handing back null.
        return dynamic_cast<eng::SilentAudioDevice&>(engine.GetService<AudioOutput>().device());
    }
    void Seconds(float seconds) {
        // Counts 60 frames to the second. Adding a half rounds to the nearest frame, so a product
        // that falls just under a whole number loses none: 0.35 s gives 21 frames.
        for (int i = 0; i < static_cast<int>(seconds * 60.0f + 0.5f); ++i) engine.RunFrame();
    }

    // Must stay declared above the engine: members are initialised in this order, and the engine's
    // options are built from this path.
    fs::path root = MakeTempDir();
    eng::Engine engine{{.headless = true, .dataDir = MakeDataDir(root).string(), .userDataDir = root.string()}};
};

TEST_F(AudioTest, SetUpAddsTheLibrariesAndStartsTheGameplayMusic) {
    // Nothing in this test places a manager in a scene, so the object, its libraries and the music
    // checked below must come about without one.
    AudioManager& audio = AudioManager::Instance();
    eng::GameObject& object = audio.gameObject();
    EXPECT_EQ(object.name(), "AudioManager");
    EXPECT_NE(object.GetComponent<SoundLibrary>(), nullptr);
    EXPECT_NE(object.GetComponent<MusicLibrary>(), nullptr);
    EXPECT_NE(object.GetComponent<AmbientLibrary>(), nullptr);

    eng::SilentAudioDevice& device = Device();
    ASSERT_TRUE(device.CurrentMusic().has_value());
    EXPECT_EQ(device.CurrentMusic()->clip, "Gameplay");
    EXPECT_EQ(device.CurrentMusic()->channel, AudioManager::musicSource);
    EXPECT_FLOAT_EQ(device.CurrentMusic()->startSecond, 0.0f);
    EXPECT_TRUE(device.CurrentMusic()->loop);
    EXPECT_FLOAT_EQ(audio.musicVolume, 0.4f);
    EXPECT_FLOAT_EQ(audio.fxVolume, 1.0f);
    EXPECT_FLOAT_EQ(device.MasterVolume(), 1.0f);
    EXPECT_FLOAT_EQ(device.ChannelVolume(AudioManager::musicSource), 0.4f);
    EXPECT_FLOAT_EQ(device.ChannelVolume(AudioManager::fxSource), 1.0f);
    EXPECT_FLOAT_EQ(device.ChannelVolume(AudioManager::ambientSource), 1.0f);
}

TEST_F(AudioTest, SceneManagerFindsLibrariesListedAfterItAndACopyChangesNothing) {
    const auto json = eng::Json::parse(R"({"name": "Audio", "components": [
        {"type": "AudioManager", "masterVolume": 0.5},
        {"type": "SoundLibrary"}, {"type": "MusicLibrary"}, {"type": "AmbientLibrary"}]})");
    eng::GameObject* placed = eng::SceneLoader::InstantiateJson(json);
    ASSERT_NE(placed, nullptr);
    AudioManager& audio = AudioManager::Instance();
    EXPECT_EQ(&audio.gameObject(), placed);
    // Still one: the manager must use the library listed after it and not add a second of its own.
    EXPECT_EQ(placed->GetComponents<SoundLibrary>().size(), 1u);
    EXPECT_EQ(Device().CurrentMusic()->clip, "Gameplay"); // the libraries were filled before the first request
    EXPECT_FLOAT_EQ(Device().MasterVolume(), 0.5f);

    Seconds(1.0f);
    // A handle and not a raw pointer, because the copy is expected to be destroyed and the handle
    // can then be tested for it. The frame that follows lets the removal take effect.
    eng::Handle<eng::GameObject> copy(eng::SceneLoader::InstantiateJson(json));
    engine.RunFrame();
    EXPECT_FALSE(copy);
    EXPECT_EQ(&AudioManager::Instance(), &audio);
    // The second manager must not ask for the music again, which would restart the track one
    // second in.
    EXPECT_EQ(Device().MusicStartCount(), 1);
}

TEST_F(AudioTest, SoundPicksEachTakeOfItsGroupAboutEqually) {
    AudioManager& audio = AudioManager::Instance();
    eng::SilentAudioDevice& device = Device();
    std::map<std::string, int> picks;
    // With three takes each is expected 1000 times; the standard deviation is the square root of
    // 3000 x 1/3 x 2/3, about 26, which is where the margin of 150 comes from.
    constexpr int kPlays = 3000;
    for (int i = 0; i < kPlays; ++i) {
        audio.PlaySound2D("Three", 1.0f);
        ++picks[device.OneShots().back().clip];
    }
    // The map holds just the names that came up, so this fails both when a take is never picked
    // and when a foreign clip is.
    ASSERT_EQ(picks.size(), 3u);
    for (const auto& [clip, count] : picks) {
        EXPECT_EQ(clip.rfind("Three", 0), 0u) << clip;
        EXPECT_NEAR(count, kPlays / 3, 150) << clip; // about six standard deviations
    }
    EXPECT_EQ(device.OneShots().back().channel, AudioManager::fxSource);

    audio.PlaySoundButton();
    EXPECT_EQ(device.OneShots().back().clip.rfind("Button", 0), 0u);
}

TEST_F(AudioTest, EffectsAreHeardAtFxTimesMasterTimesTheirVolume) {
    AudioManager& audio = AudioManager::Instance();
    eng::SilentAudioDevice& device = Device();
    struct Case {
        int sfx;
        float master;
        float volume;
        float heard;
    };
    // Heard is switch x master x volume: the third case gives 1 x 0.5 x 0.5 = 0.25. The switch
    // counts as on for any value tried other than 0, so 7 is as loud as 1 and not seven times
    // louder.
    const Case cases[] = {{1, 1.0f, 1.0f, 1.0f}, {1, 1.0f, 0.5f, 0.5f}, {1, 0.5f, 0.5f, 0.25f},
                          {0, 1.0f, 1.0f, 0.0f}, {7, 1.0f, 1.0f, 1.0f}, {1, 0.0f, 1.0f, 0.0f}};
    for (const Case& c : cases) {
        // Set before the SetVolume call, which is what carries the switch over into fxVolume.
        Config::SFX = c.sfx;
        audio.SetVolume(0.3f, AudioManager::AudioChannel::fx); // the argument never reaches the fx channel
        audio.SetVolume(c.master, AudioManager::AudioChannel::Master);
        audio.PlaySound2D("PopupOpen", c.volume);
        EXPECT_FLOAT_EQ(device.OneShots().back().effectiveVolume, c.heard)
            << c.sfx << " " << c.master << " " << c.volume;
        EXPECT_FLOAT_EQ(audio.fxVolume, c.sfx == 0 ? 0.0f : 1.0f);
    }
}

TEST_F(AudioTest, MusicSwitchSilencesWithoutStoppingOrRestarting) {
    AudioManager& audio = AudioManager::Instance();
    eng::SilentAudioDevice& device = Device();
    audio.SetVolume(0.5f, AudioManager::AudioChannel::Master);
    Seconds(1.0f);

    Config::BGM = 0;
    // The arguments here and below are the opposite of the result: 1.0 gives silence with the
    // switch off, and 0.0 gives 0.4 with it on. The switch alone decides.
    audio.SetVolume(1.0f, AudioManager::AudioChannel::Music);
    EXPECT_FLOAT_EQ(audio.musicVolume, 0.0f);
    EXPECT_FLOAT_EQ(device.MusicVolume(), 0.0f);
    Seconds(1.0f);
    EXPECT_TRUE(device.IsMusicPlaying());

    Config::BGM = 1;
    audio.SetVolume(0.0f, AudioManager::AudioChannel::Music);
    EXPECT_FLOAT_EQ(audio.musicVolume, 0.4f);
    EXPECT_FLOAT_EQ(device.MusicVolume(), 0.2f); // 0.4 x master
    EXPECT_EQ(device.MusicStartCount(), 1);
    // One second heard and one second muted: the track keeps advancing while silent, so it comes
    // back at 2 and not at 1.
    EXPECT_NEAR(device.MusicPosition(), 2.0f, 0.05f);

    // The ambient channel follows the sound switch, not the music one.
    Config::SFX = 0;
    audio.SetVolume(1.0f, AudioManager::AudioChannel::Ambient);
    EXPECT_FLOAT_EQ(device.ChannelVolume(AudioManager::ambientSource), 0.0f);
    // The master is still 0.5 here. A channel's volume is read before the master is applied, while
    // MusicVolume() above includes it, hence 0.4 against 0.2.
    EXPECT_FLOAT_EQ(device.ChannelVolume(AudioManager::musicSource), 0.4f);
}

TEST_F(AudioTest, SameMusicIsNotRestartedButAStoppedOneIs) {
    AudioManager& audio = AudioManager::Instance();
    eng::SilentAudioDevice& device = Device();
    Seconds(2.0f);
    const float position = device.MusicPosition();
    EXPECT_GT(position, 1.9f);

    // Asking for the track already playing is ignored as a whole: neither the delay nor the start
    // second of 0 is applied, so the position stays put.
    audio.PlayMusic("Gameplay", 0.5f, 0);
    EXPECT_EQ(device.MusicStartCount(), 1);
    EXPECT_FLOAT_EQ(device.MusicPosition(), position);
    EXPECT_TRUE(device.IsMusicPlaying());

    audio.StopMusic();
    EXPECT_FALSE(device.CurrentMusic().has_value());
    // After a stop the same name counts as a new start, and this time the start second is
    // honoured.
    audio.PlayMusic("Gameplay", 0.0f, 3);
    EXPECT_EQ(device.MusicStartCount(), 2);
    EXPECT_FLOAT_EQ(device.MusicPosition(), 3.0f);
}

TEST_F(AudioTest, MenuMusicStartsLateIntoItsTrackAfterItsDelayEvenWhileTimeStands) {
    AudioManager& audio = AudioManager::Instance();
    eng::SilentAudioDevice& device = Device();
    eng::Time::SetTimeScale(0.0f); // the scene change runs with the game stopped
    audio.StopMusic();
    audio.PlayMusic("Main", 0.5f, 55);
    EXPECT_EQ(device.CurrentMusic()->clip, "Main");
    EXPECT_FLOAT_EQ(device.CurrentMusic()->delaySeconds, 0.5f);
    Seconds(0.4f);
    EXPECT_FLOAT_EQ(device.MusicPosition(), 55.0f); // still waiting
    // One second has passed in all; the first half went to the delay, so the track has moved 0.5 s
    // on from 55. Delay and position both have to run on unscaled time for this to hold.
    Seconds(0.6f);
    EXPECT_NEAR(device.MusicPosition(), 55.5f, 0.05f);
    // The time scale is static and would stay at zero for the tests that run later in this
    // process.
    eng::Time::SetTimeScale(1.0f);
}

TEST_F(AudioTest, UnknownNamesAreLoggedAndPlayNothing) {
    AudioManager& audio = AudioManager::Instance();
    eng::SilentAudioDevice& device = Device();
    LogCapture log;
    // Compared as a count, so a clip of any name played in place of the missing one would show.
    const std::size_t before = device.OneShotCount();
    audio.PlaySound2D("NoSuchSound", 1.0f);
    audio.PlaySound3D("NoSuchSound", {1, 2, 0});
    EXPECT_EQ(device.OneShotCount(), before);
    EXPECT_TRUE(log.Has("NoSuchSound"));

    // An unknown track takes the music off: the channel falls silent, and stays so.
    audio.PlayMusic("NoSuchTrack", 0.0f, 0);
    EXPECT_TRUE(log.Has("NoSuchTrack"));
    EXPECT_FALSE(device.CurrentMusic().has_value());
    // A repeated request for the missing track must not bring the earlier music back.
    audio.PlayMusic("NoSuchTrack", 0.0f, 0);
    EXPECT_FALSE(device.IsMusicPlaying());
    audio.PlayAmbient("NoSuchLoop", 0.0f);
    EXPECT_TRUE(device.Loops().empty());
    EXPECT_TRUE(log.Has("NoSuchLoop"));
}

// The clips made on the start-up worker, held back until the test lets them go: frames of play run
// meanwhile, effects are skipped (drawing their pick all the same), the music waits, and both arrive once
// the clips do.
TEST_F(AudioTest, ClipsMadeAtStartUpArriveWithoutAnyFrameWaitingForThem) {
    // Shared with the worker, which may outlive this body when a check stops it early.
    struct Gate {
        std::promise<void> release;
        // Initialised from the promise above it, so the two must keep this order.
        std::shared_future<void> opened = release.get_future().share();
        std::atomic<bool> released{false};
        std::atomic<bool> madeBeforeRelease{false};
    };
    // The worker's lambda copies this pointer, which keeps the gate alive for as long as either
    // side needs it.
    auto gate = std::make_shared<Gate>();
    AudioOutput& output = engine.GetService<AudioOutput>();
    output.StartSynthesis([gate](const SoundTable& table, const std::atomic<bool>& stop) {
        // A frame that waited for the clips would hold the test here; after a minute the clips come anyway
        // and the check below tells.
        gate->opened.wait_for(std::chrono::minutes(1));
        // If the wait ran out, nobody has set `released` yet and this becomes true; after a proper
        // release it is false.
        gate->madeBeforeRelease = !gate->released;
        return SoundBank::Synthesise(table, stop);
    });
    LogCapture log;
    AudioManager& audio = AudioManager::Instance();
    eng::SilentAudioDevice& device = Device();
    Seconds(0.5f);
    EXPECT_EQ(output.ReadyBank(), nullptr);
    EXPECT_FALSE(device.CurrentMusic().has_value()) << "the music waits for its track";
    // The same seed is set again before the second play below. If both plays draw equally often,
    // the number drawn next is the same both times.
    eng::Random::InitState(7);
    audio.PlaySound2D("Three", 1.0f);
    const int drawAfterSkipped = eng::Random::Range(0, 1 << 30);
    EXPECT_EQ(device.OneShotCount(), 0u) << "an effect asked for before the clips is skipped";
    // The message is evaluated only when the check fails, so front() is never called on an empty
    // list.
    EXPECT_TRUE(log.lines.empty()) << log.lines.front();

    // The flag goes first: set after the promise, it could still read false when the worker wakes,
    // and the test would report a wait that never happened.
    gate->released = true;
    gate->release.set_value();
    // The single frame after this is expected to start the music, so the clips must have arrived
    // by the time this call returns. ReadyBank() above did not wait and gave null.
    output.bank();
    engine.RunFrame();
    EXPECT_FALSE(gate->madeBeforeRelease) << "a frame waited for the clips";
    ASSERT_TRUE(device.CurrentMusic().has_value());
    EXPECT_EQ(device.CurrentMusic()->clip, "Gameplay");
    EXPECT_FLOAT_EQ(device.CurrentMusic()->startSecond, 0.0f);
    eng::Random::InitState(7);
    audio.PlaySound2D("Three", 1.0f);
    EXPECT_EQ(eng::Random::Range(0, 1 << 30), drawAfterSkipped) << "a skipped sound changed the later draws";
    // One and not two: the effect skipped earlier is dropped, not kept back and played late.
    ASSERT_EQ(device.OneShotCount(), 1u);
    EXPECT_EQ(device.OneShots().back().clip.rfind("Three", 0), 0u);
    EXPECT_TRUE(log.lines.empty()) << log.lines.front();
}

TEST_F(AudioTest, FadesBlendTheMusicVolumeAndRestoreIt) {
    AudioManager& audio = AudioManager::Instance();
    eng::SilentAudioDevice& device = Device();
    audio.PlayMusicFade("Main", 1.0f);
    EXPECT_TRUE(audio.RoutineRunning);
    EXPECT_EQ(device.CurrentMusic()->clip, "Main");
    Seconds(0.5f);
    // Halfway through the one-second fade the volume is half of 0.4. The next 0.6 s carry it past
    // the end, where it must land on exactly 0.4.
    EXPECT_NEAR(device.ChannelVolume(AudioManager::musicSource), 0.2f, 0.02f);
    Seconds(0.6f);
    EXPECT_FALSE(audio.RoutineRunning);
    EXPECT_FLOAT_EQ(device.ChannelVolume(AudioManager::musicSource), 0.4f);

    audio.StopMusicFade(0.5f);
    Seconds(0.25f);
    EXPECT_NEAR(device.ChannelVolume(AudioManager::musicSource), 0.2f, 0.02f);
    Seconds(0.35f);
    EXPECT_FALSE(device.CurrentMusic().has_value());
    // The fade ends by stopping the track and putting the channel back to 0.4; left at zero, the
    // next track played without a fade would be silent.
    EXPECT_FLOAT_EQ(device.ChannelVolume(AudioManager::musicSource), 0.4f);
    EXPECT_FALSE(audio.RoutineRunning);
}

TEST_F(AudioTest, LibraryKeepsTheFirstOfTwoSameNamedGroupsAndDropsEmptyOnes) {
    // The samples do not matter here, only that there are some; the name tells which clip a lookup
    // returned.
    auto tone = [](const char* name) { return eng::Clip(name, std::vector<std::int16_t>(441, 100)); };
    eng::GameObject* object = engine.CreateGameObject("Library");
    object->SetActive(false); // fill the arrays before the library wakes, as scene data would
    auto* sounds = object->AddComponent<SoundLibrary>();
    // One group for each case: a repeated name, a group without takes, a group with one empty
    // take, and a good group after the bad ones.
    sounds->soundGroups = {{"Hit", {tone("hit-a")}},
                           {"Hit", {tone("hit-b")}},
                           {"Quiet", {}},
                           {"Half", {eng::Clip(), tone("half")}},
                           {"Last", {tone("last")}}};
    auto* music = object->AddComponent<MusicLibrary>();
    music->musicGroups = {{"Theme", tone("theme")}, {"Blank", eng::Clip()}};
    // Installed before the object is activated, because the warnings checked at the end are logged
    // as the libraries wake.
    LogCapture log;
    object->SetActive(true);

    EXPECT_EQ(sounds->GetClipFromName("Hit")->Name(), "hit-a");
    EXPECT_EQ(sounds->GetClipFromName("Quiet"), nullptr);
    // If the empty take could be drawn half the time, twenty draws would miss it about once in a
    // million runs.
    for (int i = 0; i < 20; ++i) EXPECT_EQ(sounds->GetClipFromName("Half")->Name(), "half"); // never the empty take
    EXPECT_EQ(sounds->GetClipFromName("Last")->Name(), "last"); // a bad group does not end the filling
    EXPECT_EQ(music->GetClipFromName("Theme")->Name(), "theme");
    EXPECT_EQ(music->GetClipFromName("Blank"), nullptr);
    // The quotes are part of the search, so the text has to name the group itself.
    EXPECT_TRUE(log.Has("\"Hit\"") && log.Has("\"Quiet\"") && log.Has("\"Blank\""));
}

} // namespace
} // namespace game
