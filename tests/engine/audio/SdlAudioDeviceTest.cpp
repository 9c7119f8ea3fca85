#include "engine/audio/SdlAudioDevice.h"
#include "engine/audio/Synth.h"
#include "engine/core/Log.h"
#include "support/ScopedEnv.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <optional>
#include <string>
#include <thread>

namespace eng {
namespace {

// Sets (nullptr: clears) SDL_AUDIODRIVER for one test and puts the old value back.
struct AudioDriverEnv : testsupport::ScopedEnv {
    explicit AudioDriverEnv(const char* driver) : ScopedEnv("SDL_AUDIODRIVER", driver) {}
};

struct WarningCounter {
    WarningCounter() { Log::SetSink(&Count, this); }
    ~WarningCounter() { Log::SetSink(nullptr, nullptr); }
    static void Count(LogLevel level, std::string_view, void* user) {
        if (level == LogLevel::Warning) ++static_cast<WarningCounter*>(user)->warnings;
    }
    int warnings = 0;
};

TEST(SdlAudioDeviceTest, PlaysOnTheDummyDriver) {
    AudioDriverEnv env("dummy");
    SdlAudioDevice device;
    ASSERT_TRUE(device.Init());
    EXPECT_TRUE(device.IsOpen());
    device.SetMasterVolume(0.8f);
    device.SetChannelVolume("fx", 1.0f);
    device.SetChannelVolume("Music", 0.4f);

    const Clip shot = Synth::Effect("Shot", 0);
    for (int i = 0; i < 40; ++i) device.PlayOneShot(shot, "fx", 1.0f); // more than the first channel pool
    device.PlayOneShot(Synth::Effect("Temporary", 0), "fx", 0.5f);     // its clip dies at once

    const Clip song = Synth::Music("Song", 60.0f);
    // A start between whole seconds is kept (the mixer's own seek would drop the fraction).
    for (bool loop : {false, true}) {
        device.PlayMusic(song, "Music", 55.5f, loop, 0.0f);
        EXPECT_GE(device.MusicPosition(), 55.5f - 1e-3f) << loop;
        EXPECT_LT(device.MusicPosition(), 55.8f) << loop;
    }
    device.PlayMusic(song, "Music", 55.0f, true, 0.0f);
    EXPECT_TRUE(device.IsMusicPlaying());
    EXPECT_EQ(device.MusicClipName(), "Song");
    const LoopId hum = device.PlayLoop(shot, "fx", 0.5f, 0.0f);
    EXPECT_TRUE(device.IsLoopPlaying(hum));

    std::this_thread::sleep_for(std::chrono::milliseconds(150));
    device.Update(0.15f);
    device.SetChannelVolume("Music", 0.0f);
    EXPECT_TRUE(device.IsMusicPlaying());
    EXPECT_GE(device.MusicPosition(), 55.0f);
    EXPECT_LT(device.MusicPosition(), 59.0f);
    EXPECT_TRUE(device.IsLoopPlaying(hum));
    device.StopLoop(hum);
    EXPECT_FALSE(device.IsLoopPlaying(hum));

    // A delayed track waits for Update to start it.
    device.PlayMusic(song, "Music", 0.0f, false, 0.2f);
    EXPECT_TRUE(device.IsMusicPlaying());
    EXPECT_FLOAT_EQ(device.MusicPosition(), 0.0f);
    device.Update(0.25f);
    EXPECT_TRUE(device.IsMusicPlaying());

    device.StopMusic();
    EXPECT_FALSE(device.IsMusicPlaying());
    EXPECT_EQ(device.MusicClipName(), "");
    device.Shutdown();
    EXPECT_FALSE(device.IsOpen());
    device.PlayOneShot(shot, "fx", 1.0f); // after shutdown: quietly nothing
    device.Shutdown();
}

TEST(SdlAudioDeviceTest, FallsBackToSilenceWithOneWarning) {
    AudioDriverEnv env("no-such-driver");
    WarningCounter counter;
    SdlAudioDevice device;
    EXPECT_FALSE(device.Init());
    EXPECT_FALSE(device.IsOpen());
    EXPECT_EQ(counter.warnings, 1);

    // Still answers like a device, so the game's music rules work the same.
    device.SetChannelVolume("Music", 0.4f);
    device.SetChannelVolume("fx", 1.0f);
    device.PlayOneShot(Synth::Effect("Shot", 0), "fx", 1.0f);
    device.PlayMusic(Synth::Music("Song", 10.0f), "Music", 5.0f, true, 0.0f);
    EXPECT_TRUE(device.IsMusicPlaying());
    EXPECT_EQ(device.MusicClipName(), "Song");
    EXPECT_FLOAT_EQ(device.MusicPosition(), 5.0f);
    EXPECT_FLOAT_EQ(device.ChannelVolume("Music"), 0.4f);
    EXPECT_EQ(counter.warnings, 1);
    device.Shutdown();
}

// Without a sound card the device's warning is the one line on standard error: the audio libraries'
// own error lines (a dozen from ALSA) are kept off it.
TEST(SdlAudioDeviceTest, NoSoundCardPrintsOnlyTheWarning) {
    for (const char* driver : {"alsa", static_cast<const char*>(nullptr)}) { // nullptr: SDL's own choice
        const std::string name = driver ? driver : "(default)";
        AudioDriverEnv env(driver);
        WarningCounter counter;
        testing::internal::CaptureStderr();
        SdlAudioDevice device;
        const bool opened = device.Init();
        device.Shutdown();
        const std::string printed = testing::internal::GetCapturedStderr();
        if (opened) continue; // this machine has sound
        EXPECT_EQ(counter.warnings, 1) << name;
        EXPECT_EQ(printed.find("ALSA lib"), std::string::npos) << name << ":\n" << printed;
        EXPECT_EQ(std::count(printed.begin(), printed.end(), '\n'), 1) << name << ":\n" << printed;
    }
}

} // namespace
} // namespace eng
