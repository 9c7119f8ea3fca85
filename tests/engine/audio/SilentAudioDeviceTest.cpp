/*
 * Asks a silent audio device for one-shots, music and loops, then reads back the volumes,
 * positions and counters it reports. The fixture gives each test a fresh device with two known
 * channel volumes, so an expected loudness is the product of channel, master and call volume.
 * Tests move the music along by passing seconds to Update, which makes delays, ends and wraps
 * plain sums. The correction of odd start seconds and delays is checked separately on MusicStart,
 * without a device.
 */
#include "engine/audio/MusicStart.h"
#include "engine/audio/SilentAudioDevice.h"

#include <gtest/gtest.h>

#include <limits>

namespace eng {
namespace {

// NaN compares false with everything, so a simple range check can let it slip through; the tests
// pass it as volume, time step, start second and delay.
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

Clip Tone(const std::string& name, float seconds) {
    // The cast drops any fraction of a sample: 0.2 s gives 8820 samples, 90 s gives 3969000. The
    // constant level of 100 is enough because these tests depend on a clip's length and name, not
    // its sound.
    return Clip(name, std::vector<std::int16_t>(static_cast<std::size_t>(seconds * 44100.0f), 100));
}

class SilentAudioDeviceTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A fatal failure in SetUp makes gtest skip the test body, so no test runs on a device
        // that did not start.
        ASSERT_TRUE(device.Init());
        device.SetChannelVolume("Music", 0.4f);
        device.SetChannelVolume("fx", 1.0f);
    }
    // gtest builds a new fixture for each test, so the start and one-shot counts that the tests
    // compare begin afresh.
    SilentAudioDevice device;
    Clip shot = Tone("shot", 0.2f);
    Clip song = Tone("song", 90.0f);
};

TEST_F(SilentAudioDeviceTest, OneShotIsHeardAtChannelTimesMasterTimesVolume) {
    struct Case {
        float master;
        float fx;
        float volume;
        float heard;
    };
    // Three halves multiply to 0.125. Factors of 2 and 3 are still heard at 1, and a negative or
    // NaN factor silences the sound rather than spoiling the product.
    const Case cases[] = {
        {1.0f, 1.0f, 1.0f, 1.0f}, {1.0f, 1.0f, 0.5f, 0.5f}, {0.5f, 1.0f, 1.0f, 0.5f},  {0.5f, 0.5f, 0.5f, 0.125f},
        {1.0f, 0.0f, 1.0f, 0.0f}, {0.0f, 1.0f, 1.0f, 0.0f}, {2.0f, 3.0f, 1.0f, 1.0f},  {kNaN, 1.0f, 1.0f, 0.0f},
        {1.0f, kNaN, 1.0f, 0.0f}, {1.0f, 1.0f, kNaN, 0.0f}, {-1.0f, 1.0f, 1.0f, 0.0f},
    };
    for (const Case& c : cases) {
        device.SetMasterVolume(c.master);
        device.SetChannelVolume("fx", c.fx);
        device.PlayOneShot(shot, "fx", c.volume);
        // back() needs at least one entry, so an empty history has to end the test here.
        ASSERT_FALSE(device.OneShots().empty());
        const auto& played = device.OneShots().back();
        EXPECT_EQ(played.clip, "shot");
        EXPECT_EQ(played.channel, "fx");
        EXPECT_FLOAT_EQ(played.effectiveVolume, c.heard) << c.master << " " << c.fx << " " << c.volume;
    }
    // Requests heard at volume 0 are recorded and counted too, so the total equals the number of
    // rows.
    EXPECT_EQ(device.OneShotCount(), std::size(cases));
}

TEST_F(SilentAudioDeviceTest, ChannelsAreIndependentAndUnknownOnesPlayAtFull) {
    device.SetMasterVolume(0.5f);
    EXPECT_FLOAT_EQ(device.ChannelVolume("Music"), 0.4f);
    EXPECT_FLOAT_EQ(device.ChannelVolume("Nobody"), 1.0f);
    device.PlayOneShot(shot, "Music", 1.0f);
    device.PlayOneShot(shot, "Nobody", 1.0f);
    // Music gives 0.4 * 0.5 = 0.2; the channel nobody set counts as 1.0, leaving just the master's
    // 0.5.
    EXPECT_FLOAT_EQ(device.OneShots()[0].effectiveVolume, 0.2f);
    EXPECT_FLOAT_EQ(device.OneShots()[1].effectiveVolume, 0.5f);
}

TEST_F(SilentAudioDeviceTest, EmptyClipsPlayNothingAndHistoryIsBounded) {
    device.PlayOneShot(Clip(), "fx", 1.0f);
    EXPECT_EQ(device.OneShotCount(), 0u);
    // Ten more than the history holds: the list stops at its limit while the running count keeps
    // the full total.
    for (std::size_t i = 0; i < SilentAudioDevice::kOneShotHistory + 10; ++i) device.PlayOneShot(shot, "fx", 1.0f);
    EXPECT_EQ(device.OneShots().size(), SilentAudioDevice::kOneShotHistory);
    EXPECT_EQ(device.OneShotCount(), SilentAudioDevice::kOneShotHistory + 10);
    device.ClearOneShots();
    EXPECT_TRUE(device.OneShots().empty());
}

TEST_F(SilentAudioDeviceTest, MusicWaitsItsDelayThenRunsFromTheStartSecond) {
    device.PlayMusic(song, "Music", 55.0f, true, 0.5f);
    // A track still waiting out its delay already counts as playing.
    EXPECT_TRUE(device.IsMusicPlaying());
    EXPECT_EQ(device.MusicClipName(), "song");
    ASSERT_TRUE(device.CurrentMusic().has_value());
    EXPECT_FLOAT_EQ(device.CurrentMusic()->startSecond, 55.0f);
    EXPECT_FLOAT_EQ(device.CurrentMusic()->delaySeconds, 0.5f);
    // This uses up 0.3 s of the 0.5 s delay, so the position must not move yet.
    device.Update(0.3f);
    EXPECT_FLOAT_EQ(device.MusicPosition(), 55.0f);
    device.Update(0.5f); // 0.2 s of delay left, then 0.3 s of play
    EXPECT_NEAR(device.MusicPosition(), 55.3f, 1e-4f);
    // Negative, NaN and infinite steps must leave the position alone; a NaN added once would stay
    // in it for good.
    for (float bad : {-1.0f, kNaN, std::numeric_limits<float>::infinity()}) device.Update(bad);
    EXPECT_NEAR(device.MusicPosition(), 55.3f, 1e-4f);
    EXPECT_EQ(device.MusicStartCount(), 1);
}

TEST_F(SilentAudioDeviceTest, MusicEndsOrWrapsAtTheClipsEnd) {
    const Clip little = Tone("little", 2.0f);
    // Starting at 1.5 s and playing 1 s reaches 2.5 s in a 2 s clip. Without looping the position
    // stops at 2.0; with looping, below, it wraps to 0.5.
    device.PlayMusic(little, "Music", 1.5f, false, 0.0f);
    device.Update(1.0f);
    EXPECT_FALSE(device.IsMusicPlaying());
    EXPECT_EQ(device.MusicClipName(), "little"); // the clip stays on the track after it ends
    EXPECT_FLOAT_EQ(device.MusicPosition(), 2.0f);

    device.PlayMusic(little, "Music", 1.5f, true, 0.0f);
    device.Update(1.0f);
    EXPECT_TRUE(device.IsMusicPlaying());
    EXPECT_NEAR(device.MusicPosition(), 0.5f, 1e-4f);
}

TEST_F(SilentAudioDeviceTest, StopMusicTakesTheClipOffAndPlayRestartsFromTheGivenSecond) {
    device.PlayMusic(song, "Music", 10.0f, true, 0.0f);
    device.Update(2.0f);
    device.StopMusic();
    EXPECT_FALSE(device.IsMusicPlaying());
    EXPECT_EQ(device.MusicClipName(), "");
    EXPECT_FALSE(device.CurrentMusic().has_value());
    // The channel is still at 0.4, but an empty track reports volume 0.
    EXPECT_FLOAT_EQ(device.MusicVolume(), 0.0f);

    device.PlayMusic(song, "Music", 10.0f, true, 0.0f);
    // The track had reached 12 s before the stop; a new start uses the second it is given and does
    // not resume.
    EXPECT_FLOAT_EQ(device.MusicPosition(), 10.0f);
    EXPECT_EQ(device.MusicStartCount(), 2);

    device.PlayMusic(Clip(), "Music", 0.0f, true, 0.0f); // an empty clip leaves the track empty
    EXPECT_EQ(device.MusicClipName(), "");
    EXPECT_FALSE(device.IsMusicPlaying());
}

// Muting the music channel keeps the track running; unmuting brings it back where it is.
TEST_F(SilentAudioDeviceTest, MusicVolumeFollowsItsChannelWithoutARestart) {
    device.SetMasterVolume(0.5f);
    device.PlayMusic(song, "Music", 0.0f, true, 0.0f);
    EXPECT_FLOAT_EQ(device.MusicVolume(), 0.2f);
    device.SetChannelVolume("Music", 0.0f);
    // Time passes while the channel is muted, which is why the position below is 3 s after
    // unmuting and the start count is still 1.
    device.Update(3.0f);
    EXPECT_FLOAT_EQ(device.MusicVolume(), 0.0f);
    EXPECT_TRUE(device.IsMusicPlaying());
    device.SetChannelVolume("Music", 0.4f);
    EXPECT_FLOAT_EQ(device.MusicVolume(), 0.2f);
    EXPECT_FLOAT_EQ(device.MusicPosition(), 3.0f);
    EXPECT_EQ(device.MusicStartCount(), 1);
}

TEST(MusicStartTest, StartSecondsAndDelaysAreMadeSafe) {
    struct Case {
        float start;
        bool loop;
        float delay;
        float position;
        float safeDelay;
        bool finished;
    };
    // All rows use a 90 s track. A looping start at 95 wraps to 5, while a one-time start at 90 or
    // later is held at 90 and marked finished. NaN, negative or infinite delays become 0.
    const Case cases[] = {
        {55.0f, true, 0.0f, 55.0f, 0.0f, false},
        {-3.0f, true, 0.5f, 0.0f, 0.5f, false},
        {kNaN, false, kNaN, 0.0f, 0.0f, false},
        {95.0f, true, -1.0f, 5.0f, 0.0f, false}, // a looping track wraps a start past its end
        {95.0f, false, 0.0f, 90.0f, 0.0f, true}, // a one-time track has nothing left to play
        {90.0f, false, 0.0f, 90.0f, 0.0f, true},
        {1.0f, false, std::numeric_limits<float>::infinity(), 1.0f, 0.0f, false},
    };
    for (const Case& c : cases) {
        const MusicStart s = MusicStart::For(90.0f, c.start, c.loop, c.delay);
        EXPECT_NEAR(s.position, c.position, 1e-4f) << c.start;
        EXPECT_FLOAT_EQ(s.delay, c.safeDelay) << c.delay;
        EXPECT_EQ(s.finished, c.finished) << c.start;
    }
}

TEST_F(SilentAudioDeviceTest, LoopsWaitTheirDelayFollowTheirChannelAndStop) {
    device.SetChannelVolume("Ambient", 0.5f);
    const LoopId wind = device.PlayLoop(shot, "Ambient", 0.8f, 1.0f);
    const LoopId rain = device.PlayLoop(shot, "Ambient", 1.0f, 0.0f);
    // 0 is the id returned when no loop starts, as for the empty clip further down, so a real loop
    // must never get it.
    EXPECT_NE(wind, 0);
    // Two loops of the same clip on the same channel get separate ids, so stopping one leaves the
    // other running.
    EXPECT_NE(wind, rain);
    EXPECT_TRUE(device.IsLoopPlaying(wind));
    // 0.5 * 0.8 = 0.4, reported even though this loop is still in its 1 s delay.
    EXPECT_FLOAT_EQ(device.LoopVolume(wind), 0.4f);
    device.SetChannelVolume("Ambient", 1.0f);
    EXPECT_FLOAT_EQ(device.LoopVolume(wind), 0.8f);
    device.StopLoop(wind);
    EXPECT_FALSE(device.IsLoopPlaying(wind));
    EXPECT_TRUE(device.IsLoopPlaying(rain));
    EXPECT_EQ(device.PlayLoop(Clip(), "Ambient", 1.0f, 0.0f), 0);
    device.StopLoop(12345); // unknown: nothing happens
    device.Shutdown();
    EXPECT_FALSE(device.IsLoopPlaying(rain));
}

} // namespace
} // namespace eng
