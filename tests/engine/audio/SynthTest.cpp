/*
 * Judges generated sounds by measuring their samples. Effects and music are rendered from a name
 * and rendered again to prove that the same input gives the same samples, while different names
 * are compared by the energy of their difference. Other tests set a recipe by hand, or ask for odd
 * lengths, and check frame counts, peaks and silent ends.
 */
#include "engine/audio/Synth.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>

namespace eng {
namespace {

// Root mean square, on the same scale as the samples, so 1000 is about 3 percent of full level.
// Summing in double avoids the overflow that a second of squared 16-bit values would cause in an
// int.
double Rms(std::span<const std::int16_t> s) {
    // Without this an empty span would give 0 / 0, which is NaN.
    if (s.empty()) return 0.0;
    double sum = 0.0;
    for (std::int16_t v : s) sum += static_cast<double>(v) * v;
    return std::sqrt(sum / static_cast<double>(s.size()));
}

// Two clips sound different when their lengths differ or their difference is loud next to the sounds themselves.
bool SoundsDifferent(const Clip& a, const Clip& b) {
    if (a.FrameCount() != b.FrameCount()) return true;
    double diff = 0.0, level = 0.0;
    // b is read with a's index range, so both clips need the same channel count as well as the
    // same frame count.
    for (std::size_t i = 0; i < a.Samples().size(); ++i) {
        const double d = static_cast<double>(a.Samples()[i]) - b.Samples()[i];
        diff += d * d;
        level += static_cast<double>(a.Samples()[i]) * a.Samples()[i];
    }
    // Both sums are squared, so 0.01 means a difference of about a tenth of a's amplitude. Two
    // silent clips compare 0 > 0 and count as the same.
    return diff > 0.01 * level;
}

TEST(SynthTest, EffectsAreDeterministicAndDistinctPerName) {
    // Near-identical names such as Shot, Shot1 and Shot2 are included because a small change in
    // the name must still give a clearly different sound. Twelve names make 66 pairs.
    const char* names[] = {"Jump",  "Land", "Shot", "Shot1", "Shot2",     "Explode",
                           "Click", "Step", "A",    "B",     "PopupOpen", "PopupClose"};
    std::vector<Clip> clips;
    for (const char* name : names) {
        clips.push_back(Synth::Effect(name, 0));
        const Clip again = Synth::Effect(name, 0);
        EXPECT_TRUE(std::equal(clips.back().Samples().begin(), clips.back().Samples().end(), again.Samples().begin(),
                               again.Samples().end()))
            << name << " is not reproducible";
    }
    for (std::size_t i = 0; i < clips.size(); ++i)
        for (std::size_t j = i + 1; j < clips.size(); ++j)
            EXPECT_TRUE(SoundsDifferent(clips[i], clips[j])) << names[i] << " sounds like " << names[j];
}

TEST(SynthTest, EffectHasTheRecipeLengthIsAudibleAndEndsSilent) {
    for (Waveform wave : {Waveform::Sine, Waveform::Square, Waveform::Triangle, Waveform::Saw, Waveform::Noise}) {
        for (float seconds : {0.02f, 0.3f, 1.5f}) {
            EffectRecipe r;
            r.wave = wave;
            r.startHz = 880.0f;
            r.endHz = 220.0f;
            r.seconds = seconds;
            // Noise and vibrato are switched on so that the length, peak and end checks hold with
            // these parts mixed in as well.
            r.noiseMix = 0.2f;
            r.vibratoHz = 8.0f;
            r.vibratoDepth = 0.03f;
            const Clip clip = Synth::RenderEffect("fx", r, 42);
            const std::string what = std::to_string(static_cast<int>(wave)) + " @ " + std::to_string(seconds);
            // The length is rounded to the nearest frame: 0.02 s is 882 frames, 0.3 s is 13230.
            EXPECT_EQ(clip.FrameCount(), static_cast<std::size_t>(std::lround(seconds * 44100.0f))) << what;
            EXPECT_EQ(clip.Channels(), 1) << what;
            EXPECT_EQ(clip.SampleRate(), 44100) << what;
            int peak = 0;
            for (std::int16_t s : clip.Samples()) peak = std::max(peak, std::abs(static_cast<int>(s)));
            EXPECT_GT(peak, 0.1 * 32767) << what;
            // The limit is about 14746; the extra 1 leaves room for rounding to whole sample
            // values.
            EXPECT_LE(peak, 0.45 * 32767 + 1) << what; // never above the recipe's gain
            // A sound that stops or starts far from zero clicks, so the last sample must be
            // exactly 0 and the first within 200 of it.
            EXPECT_EQ(clip.Samples().back(), 0) << what;
            EXPECT_LT(std::abs(static_cast<int>(clip.Samples().front())), 200) << what;
        }
    }
}

TEST(SynthTest, BadLengthsGiveEmptyOrCappedClips) {
    struct Case {
        float seconds;
        float expected;
    };
    // Zero, negative and NaN lengths give no sound at all, while 1000 s is cut to the longest
    // effect allowed.
    const Case cases[] = {{0.0f, 0.0f},
                          {-1.0f, 0.0f},
                          {std::numeric_limits<float>::quiet_NaN(), 0.0f},
                          {1000.0f, Synth::kMaxEffectSeconds}};
    for (const Case& c : cases) {
        EffectRecipe r;
        r.seconds = c.seconds;
        EXPECT_FLOAT_EQ(Synth::RenderEffect("bad", r, 1).Duration(), c.expected) << c.seconds;
    }
    EXPECT_TRUE(Synth::Music("bad", -5.0f).Empty());
    EXPECT_TRUE(Synth::Music("bad", std::numeric_limits<float>::quiet_NaN()).Empty());
}

TEST(SynthTest, GroupTakesAreRelativesNotCopies) {
    const Clip first = Synth::Effect("Blast", 0);
    const Clip second = Synth::Effect("Blast", 1);
    EXPECT_TRUE(SoundsDifferent(first, second));
    const EffectRecipe a = Synth::EffectRecipeFor("Blast", 0);
    const EffectRecipe b = Synth::EffectRecipeFor("Blast", 1);
    EXPECT_EQ(a.wave, b.wave);
    // Another take keeps the waveform and may shift the start pitch by up to a tenth and the
    // length by slightly more.
    EXPECT_NEAR(b.startHz / a.startHz, 1.0f, 0.1f);
    EXPECT_NEAR(b.seconds / a.seconds, 1.0f, 0.11f);
}

// Menu music starts 55 s in, so a long track must still be music there, and cheap: the bars repeat.
TEST(SynthTest, LongMusicIsExactlyAsLongAndRepeatsItsBars) {
    const Clip track = Synth::Music("Theme", 90.0f);
    ASSERT_EQ(track.FrameCount(), 90u * 44100u);
    EXPECT_EQ(track.Channels(), 1);
    EXPECT_EQ(track.MemoryBytes(), 90u * 44100u * 2u);
    EXPECT_EQ(track.Name(), "Theme");

    const auto samples = track.Samples();
    const std::size_t second = 44100;
    // Skips 55 * 44100 = 2425500 samples and measures one second from there.
    EXPECT_GT(Rms(samples.subspan(55 * second, second)), 1000.0);
    EXPECT_GT(Rms(samples.subspan(0, second)), 1000.0);

    const auto period =
        static_cast<std::size_t>(std::lround(Synth::PatternSeconds(Synth::MusicRecipeFor("Theme")) * 44100.0f));
    // The comparison below reads two whole periods from the start, so a shorter track would be
    // read past its end.
    ASSERT_LT(2 * period, samples.size());
    EXPECT_TRUE(std::equal(samples.begin(), samples.begin() + static_cast<std::ptrdiff_t>(period),
                           samples.begin() + static_cast<std::ptrdiff_t>(period)));
}

TEST(SynthTest, TracksOfDifferentNamesDiffer) {
    // Both tracks are asked for the same length, so the difference has to come from the samples.
    const Clip a = Synth::Music("Menu", 20.0f);
    const Clip b = Synth::Music("Battle", 20.0f);
    EXPECT_TRUE(SoundsDifferent(a, b));
    const Clip again = Synth::Music("Menu", 20.0f);
    EXPECT_TRUE(std::equal(a.Samples().begin(), a.Samples().end(), again.Samples().begin(), again.Samples().end()));
}

} // namespace
} // namespace eng
