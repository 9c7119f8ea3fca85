/*
 * Checks how sound clips are made, encoded and stored. Samples are signed 16-bit values with the
 * channels interleaved, and a clip whose shape makes no sense becomes an empty one instead of
 * failing. The encoder's WAVE images are checked by reading them back with SDL and by looking at
 * their bytes after the 44-byte header. The bank keeps clips in named groups, leaves empty ones
 * out and can fill groups with synthesised sound.
 */
#include "engine/audio/Clip.h"
#include "engine/audio/ClipBank.h"
#include "engine/audio/Wav.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace eng {
namespace {

TEST(ClipTest, ShapesAreCheckedAndBadOnesGiveEmptyClips) {
    struct Case {
        const char* what;
        // Counts the samples of all channels together, so 44100 stereo samples make 22050 frames,
        // or half a second at 44100 Hz.
        std::size_t samples;
        int channels;
        int rate;
        std::size_t frames; // 0 = rejected
    };
    const Case cases[] = {
        {"mono one second", 44100, 1, 44100, 44100},
        {"stereo half second", 44100, 2, 44100, 22050},
        {"other rate", 22050, 1, 22050, 22050},
        {"three channels", 300, 3, 44100, 0},
        {"zero rate", 100, 1, 0, 0},
        {"negative rate", 100, 1, -44100, 0},
        {"partial stereo frame", 101, 2, 44100, 0},
    };
    for (const Case& c : cases) {
        Clip clip("c", std::vector<std::int16_t>(c.samples, 1), c.channels, c.rate);
        EXPECT_EQ(clip.FrameCount(), c.frames) << c.what;
        EXPECT_EQ(clip.Empty(), c.frames == 0) << c.what;
        EXPECT_EQ(clip.Name(), "c") << c.what;
        if (c.frames) {
            EXPECT_FLOAT_EQ(clip.Duration(), static_cast<float>(c.frames) / static_cast<float>(c.rate)) << c.what;
        } else {
            // An empty clip must report zero, even where its rate was zero and a plain division
            // would have no meaning.
            EXPECT_EQ(clip.Duration(), 0.0f) << c.what;
        }
    }
}

TEST(ClipTest, FromFloatClipsOutOfRangeAndNonNumbers) {
    const float in[] = {0.0f,
                        0.5f,
                        1.0f,
                        -1.0f,
                        3.0f,
                        -3.0f,
                        std::numeric_limits<float>::quiet_NaN(),
                        std::numeric_limits<float>::infinity()};
    Clip clip = Clip::FromFloat("f", in);
    const std::int16_t expected[] = {0, 16384, 32767, -32767, 32767, -32767, 0, 0};
    ASSERT_EQ(clip.Samples().size(), std::size(expected));
    for (std::size_t i = 0; i < std::size(expected); ++i) EXPECT_EQ(clip.Samples()[i], expected[i]) << i;
}

TEST(ClipTest, CopiesShareTheirSamples) {
    Clip a("a", std::vector<std::int16_t>(1000, 7));
    Clip b = a;
    EXPECT_EQ(a.Data().get(), b.Data().get());
    EXPECT_EQ(a.MemoryBytes(), 2000u);
}

// SDL's own WAVE reader is the judge: what it reads back must be the clip's format and samples.
TEST(WavTest, SdlReadsBackTheClip) {
    for (int channels : {1, 2}) {
        std::vector<std::int16_t> samples;
        // The step of 977 wraps round the 16-bit range many times, so both bytes of a sample vary
        // and negative values occur. The count is even, so it is also a whole number of stereo
        // frames.
        for (int i = 0; i < 2 * 441; ++i) samples.push_back(static_cast<std::int16_t>((i * 977) % 65536 - 32768));
        Clip clip("w", samples, channels, 22050);
        std::vector<std::uint8_t> wav = Wav::Encode(clip);
        ASSERT_EQ(wav.size(), 44 + samples.size() * 2);

        SDL_AudioSpec loaded{};
        Uint8* buffer = nullptr;
        Uint32 length = 0;
        // The 1 makes SDL close the memory reader itself. The sample buffer is allocated by SDL
        // and must go back through SDL_FreeWAV.
        ASSERT_NE(
            SDL_LoadWAV_RW(SDL_RWFromConstMem(wav.data(), static_cast<int>(wav.size())), 1, &loaded, &buffer, &length),
            nullptr)
            << SDL_GetError();
        EXPECT_EQ(loaded.freq, 22050);
        EXPECT_EQ(loaded.channels, channels);
        EXPECT_EQ(loaded.format, AUDIO_S16LSB);
        ASSERT_EQ(length, samples.size() * 2);
        for (std::size_t i = 0; i < samples.size(); ++i) {
            // WAVE data is little-endian, so the low byte comes first. Joining the bytes by hand
            // gives the same value on any host.
            const auto s = static_cast<std::int16_t>(buffer[2 * i] | (buffer[2 * i + 1] << 8));
            ASSERT_EQ(s, samples[i]) << "sample " << i << ", " << channels << " channels";
        }
        SDL_FreeWAV(buffer);
    }
}

// The start is counted in frames, not samples, so starting at 1 skips both values of the first
// stereo pair. With wrapping on, the skipped frames follow at the end and the image keeps its full
// length. A start beyond the clip gives no samples.
TEST(WavTest, AnImageCanBeginPartWayThrough) {
    Clip clip("w", {1, 2, 3, 4, 5, 6}, 2); // three stereo frames
    auto samplesOf = [](const std::vector<std::uint8_t>& wav) {
        std::vector<std::int16_t> out;
        for (std::size_t i = 44; i + 1 < wav.size(); i += 2)
            out.push_back(static_cast<std::int16_t>(wav[i] | (wav[i + 1] << 8)));
        return out;
    };
    EXPECT_EQ(samplesOf(Wav::Encode(clip, 1, false)), (std::vector<std::int16_t>{3, 4, 5, 6}));
    EXPECT_EQ(samplesOf(Wav::Encode(clip, 1, true)), (std::vector<std::int16_t>{3, 4, 5, 6, 1, 2}));
    EXPECT_EQ(samplesOf(Wav::Encode(clip, 9, false)), (std::vector<std::int16_t>{}));
    const auto wrapped = Wav::Encode(clip, 2, true);
    // Bytes 40 and 41 are the low half of the data size. Starting at frame 2 leaves 2 samples, and
    // the wrapped part adds 4, making 6 * 2 = 12 bytes.
    EXPECT_EQ(wrapped[40] | (wrapped[41] << 8), 12); // the data size in the header counts both parts
}

TEST(ClipBankTest, GroupsKeepTheirClipsInOrder) {
    ClipBank bank;
    bank.Add("Hit", Clip("hit1", std::vector<std::int16_t>(10, 1)));
    bank.Add("Hit", Clip("hit2", std::vector<std::int16_t>(20, 1)));
    bank.Add("Theme", Clip("theme", std::vector<std::int16_t>(30, 1)));
    bank.Add("Broken", Clip("broken", std::vector<std::int16_t>(3, 1), 2)); // partial frame: empty, left out

    ASSERT_EQ(bank.Group("Hit").size(), 2u);
    EXPECT_EQ(bank.Group("Hit")[0].Name(), "hit1");
    EXPECT_EQ(bank.Group("Hit")[1].Name(), "hit2");
    ASSERT_NE(bank.First("Theme"), nullptr);
    EXPECT_EQ(bank.First("Theme")->Name(), "theme");
    EXPECT_TRUE(bank.Group("Missing").empty());
    EXPECT_EQ(bank.First("Missing"), nullptr);
    EXPECT_FALSE(bank.Has("Broken"));
    EXPECT_EQ(bank.GroupNames(), (std::vector<std::string>{"Hit", "Theme"}));
    // The three clips kept hold 10 + 20 + 30 samples of two bytes each. The one left out adds
    // nothing.
    EXPECT_EQ(bank.MemoryBytes(), 120u);
}

TEST(ClipBankTest, SynthesisedGroupsHoldDistinctTakes) {
    ClipBank bank;
    bank.AddSynthEffect("Zap", 3);
    bank.AddSynthMusic("Theme", 5.0f);
    const auto takes = bank.Group("Zap");
    ASSERT_EQ(takes.size(), 3u);
    EXPECT_EQ(takes[0].Name(), "Zap");
    EXPECT_EQ(takes[1].Name(), "Zap#2");
    EXPECT_EQ(takes[2].Name(), "Zap#3");
    // Compares every pair of takes, as a repeated take would give the group no variety. Takes of
    // different lengths count as distinct too.
    for (std::size_t i = 0; i < takes.size(); ++i)
        for (std::size_t j = i + 1; j < takes.size(); ++j)
            EXPECT_FALSE(std::equal(takes[i].Samples().begin(), takes[i].Samples().end(), takes[j].Samples().begin(),
                                    takes[j].Samples().end()))
                << i << " vs " << j;
    ASSERT_NE(bank.First("Theme"), nullptr);
    EXPECT_EQ(bank.First("Theme")->FrameCount(), 5u * 44100u);
}

} // namespace
} // namespace eng
