/*
 * Turns names into sound: a name is hashed to a seed, the seed drives a generator that draws a
 * recipe, and a renderer mixes the recipe's voices into samples. Effects are a single voice; music
 * mixes bass, drums and lead into a four-bar buffer, scales it to 16 bits and copies it out to the
 * wanted length. Both go through AddVoice, which adds to its buffer and advances a noise state
 * owned by the caller. Results depend on the order of random draws and of voices, so inserting or
 * moving one changes how existing names sound.
 */
#include "engine/audio/Synth.h"

#include "engine/core/Log.h"
#include "engine/core/Math.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

namespace eng {
namespace {

constexpr float kEdgeFadeSeconds = 0.005f; // every clip ends on silence so it never clicks when cut or looped

// SplitMix64: small, stable across compilers (unlike the standard distributions), good enough for sound design.
class Random {
public:
    explicit Random(std::uint64_t seed) : state_(seed) {}
    std::uint64_t Next() {
        std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    // The top 24 bits fit a float exactly, so the result lies in 0 up to but not including 1.
    // Rounding can therefore never produce 1, and Chance(0) is never true.
    float Unit() { return static_cast<float>(Next() >> 40) / static_cast<float>(1 << 24); }
    float Uniform(float lo, float hi) { return lo + (hi - lo) * Unit(); }
    // Gives 0 to n - 1; n must be positive, since zero would divide by zero.
    int Below(int n) { return static_cast<int>(Next() % static_cast<std::uint64_t>(n)); }
    bool Chance(float p) { return Unit() < p; }

private:
    std::uint64_t state_;
};

// White noise in -1..1 from a 32-bit xorshift; the state lives with the caller so a clip's noise is reproducible.
float NoiseSample(std::uint32_t& state) {
    state ^= state << 13;
    state ^= state >> 17;
    state ^= state << 5;
    return static_cast<float>(state) / 2147483648.0f - 1.0f;
}

// Takes a phase in cycles, from 0 up to 1. Noise gives 0 here because AddVoice uses its held
// random level instead.
float Oscillator(Waveform wave, float phase) {
    switch (wave) {
    case Waveform::Sine: return std::sin(2.0f * kPi * phase);
    case Waveform::Square: return phase < 0.5f ? 0.8f : -0.8f; // squares are loud for their peak; keep them level
    case Waveform::Triangle: return 4.0f * std::fabs(phase - 0.5f) - 1.0f;
    case Waveform::Saw: return 2.0f * phase - 1.0f;
    case Waveform::Noise: return 0.0f;
    }
    return 0.0f;
}

int FramesFor(float seconds) { return static_cast<int>(std::lround(seconds * static_cast<float>(Synth::kSampleRate))); }

// Adds one voice into a buffer from startFrame; with wrap, what runs past the end comes round to the start.
void AddVoice(std::vector<float>& out, std::size_t startFrame, const EffectRecipe& r, std::uint32_t& noise, bool wrap) {
    const int frames = FramesFor(r.seconds);
    if (frames <= 0 || out.empty()) return;
    const float rate = static_cast<float>(Synth::kSampleRate);
    const float startHz = std::max(r.startHz, 1.0f);
    // The sweep is even in octaves, not in hertz: from 150 to 45 Hz the halfway pitch is about 82
    // Hz, not 97.5. Raising both ends to at least 1 Hz keeps the logarithm finite.
    const float sweep = std::log(std::max(r.endHz, 1.0f) / startHz);
    const float attack = std::clamp(r.attackSeconds, 0.0f, r.seconds);
    // The lower bound avoids dividing by zero when the attack fills the whole voice.
    const float tail = std::max(r.seconds - attack, 1e-4f);
    const float fadeFrames = std::max(1.0f, kEdgeFadeSeconds * rate);
    const float noiseMix = std::clamp(r.noiseMix, 0.0f, 1.0f);

    float phase = 0.0f;
    float held = NoiseSample(noise); // pitched noise: a fresh random level each cycle of the pitch
    for (int i = 0; i < frames; ++i) {
        const std::size_t at = startFrame + static_cast<std::size_t>(i);
        if (!wrap && at >= out.size()) break;
        const float t = static_cast<float>(i) / rate;
        float hz = startHz * std::exp(sweep * t / r.seconds);
        if (r.vibratoDepth > 0.0f) hz *= 1.0f + r.vibratoDepth * std::sin(2.0f * kPi * r.vibratoHz * t);
        // Phase is accumulated step by step rather than computed from t, so the wave stays
        // continuous while the pitch changes.
        phase += hz / rate;
        if (phase >= 1.0f) {
            phase -= std::floor(phase);
            held = NoiseSample(noise);
        }
        const float tone = r.wave == Waveform::Noise ? held : Oscillator(r.wave, phase);
        const float value = noiseMix > 0.0f ? (1.0f - noiseMix) * tone + noiseMix * NoiseSample(noise) : tone;
        // A linear rise, then an exponential fall: with decay 4 the tail ends near 0.018 of its
        // peak. The edge fade below takes that remainder to exactly zero on the last frame.
        float envelope = t < attack ? t / std::max(attack, 1e-6f) : std::exp(-r.decay * (t - attack) / tail);
        envelope *= std::min(1.0f, static_cast<float>(frames - 1 - i) / fadeFrames);
        out[wrap ? at % out.size() : at] += r.gain * envelope * value;
    }
}

// Note 69 is 440 Hz and 12 notes make an octave, so note 45 gives 110 Hz.
float MidiHz(int note) { return 440.0f * std::exp2(static_cast<float>(note - 69) / 12.0f); }

int DegreeSemitones(int degree, bool minor) {
    static constexpr int kMinor[7] = {0, 2, 3, 5, 7, 8, 10};
    static constexpr int kMajor[7] = {0, 2, 4, 5, 7, 9, 11};
    // Rounds down for negative degrees too, which keeps step within 0..6 for the table lookup.
    // Degree -1 gives octave -1 and step 6, so -12 + 10 = -2 semitones in minor.
    const int octave = degree >= 0 ? degree / 7 : -((-degree + 6) / 7);
    const int step = degree - octave * 7;
    return octave * 12 + (minor ? kMinor[step] : kMajor[step]);
}

// A length a caller asked for, made safe: non-numbers and non-positive lengths give 0, long ones are capped.
float SafeSeconds(const std::string& name, float seconds, float cap) {
    // Written as a negated test so that NaN, for which each comparison is false, is caught here as
    // well.
    if (!(seconds > 0.0f)) {
        Log::Warning("Synth clip '{}': length {} is not positive; the clip is empty", name, seconds);
        return 0.0f;
    }
    if (seconds > cap) {
        Log::Warning("Synth clip '{}': length {} s is capped at {} s", name, seconds, cap);
        return cap;
    }
    return seconds;
}

} // namespace

std::uint32_t Synth::Seed(std::string_view name) {
    std::uint32_t hash = 2166136261u; // FNV-1a
    for (char c : name) {
        hash ^= static_cast<unsigned char>(c);
        hash *= 16777619u;
    }
    return hash;
}

EffectRecipe Synth::EffectRecipeFor(std::string_view name, int variant) {
    Random rng(Seed(name));
    EffectRecipe r;
    const bool noisy = rng.Chance(0.2f);
    if (noisy) {
        r.wave = Waveform::Noise;
        // Drawing the exponent spreads pitches evenly over octaves: here from 300 Hz up to about
        // 5900 Hz.
        r.startHz = 300.0f * std::exp2(rng.Uniform(0.0f, 4.3f));
        r.endHz = r.startHz * std::exp2(rng.Uniform(-3.0f, 0.5f));
    } else {
        static constexpr Waveform kTones[] = {Waveform::Sine, Waveform::Square, Waveform::Triangle, Waveform::Saw};
        r.wave = kTones[rng.Below(4)];
        r.startHz = 110.0f * std::exp2(rng.Uniform(0.0f, 3.7f));
        r.endHz = r.startHz * std::exp2(rng.Uniform(-2.0f, 1.5f));
        if (rng.Chance(0.3f)) r.noiseMix = rng.Uniform(0.1f, 0.5f);
    }
    r.seconds = rng.Uniform(0.08f, 0.5f);
    r.attackSeconds = rng.Uniform(0.002f, 0.02f);
    r.decay = rng.Uniform(2.0f, 7.0f);
    if (rng.Chance(0.25f)) {
        r.vibratoHz = rng.Uniform(5.0f, 18.0f);
        r.vibratoDepth = rng.Uniform(0.01f, 0.06f);
    }
    // The base recipe is already drawn in full from the name alone, so takes share its waveform
    // and envelope settings. A second generator then shifts pitch by at most 0.12 octave, about
    // 1.4 semitones, and length by at most a tenth.
    if (variant > 0) {
        // A group's other takes: the same sound a little higher or lower, a little shorter or longer.
        Random take(Seed(name) + 0x9E3779B9u * static_cast<std::uint32_t>(variant));
        const float pitch = std::exp2(take.Uniform(-0.12f, 0.12f));
        r.startHz *= pitch;
        r.endHz *= pitch;
        r.seconds *= take.Uniform(0.9f, 1.1f);
    }
    return r;
}

MusicRecipe Synth::MusicRecipeFor(std::string_view name) {
    // The XOR gives music a different draw sequence from an effect of the same name.
    Random rng(Seed(name) ^ 0x6D757369u);
    MusicRecipe r;
    r.bpm = std::round(rng.Uniform(92.0f, 136.0f));
    r.rootNote = 40 + rng.Below(12);
    r.minor = rng.Chance(0.5f);
    static constexpr std::array<int, 4> kMinorChords[] = {{0, 5, 2, 6}, {0, 3, 4, 0}, {0, 5, 3, 4}, {0, 6, 5, 4}};
    static constexpr std::array<int, 4> kMajorChords[] = {{0, 4, 5, 3}, {0, 5, 3, 4}, {0, 3, 4, 4}, {0, 5, 1, 4}};
    r.chords = r.minor ? kMinorChords[rng.Below(4)] : kMajorChords[rng.Below(4)];

    // A two-bar motif walking over the scale, played twice; the second time ends on a new cadence.
    constexpr int kMotif = 2 * MusicRecipe::kStepsPerBar;
    int degree = 2 * rng.Below(3); // start on a chord tone
    for (int s = 0; s < kMotif; ++s) {
        // A rest leaves degree alone, so the melody walks on from where it was before the gap.
        if (s > 0 && rng.Chance(0.25f)) {
            r.melody[static_cast<std::size_t>(s)] = MusicRecipe::kRest;
            continue;
        }
        degree = std::clamp(degree + rng.Below(5) - 2, -2, 9);
        r.melody[static_cast<std::size_t>(s)] = degree;
    }
    for (int s = 0; s < kMotif; ++s)
        r.melody[static_cast<std::size_t>(kMotif + s)] = r.melody[static_cast<std::size_t>(s)];
    // Rewrites the last four of the 32 steps, 28 to 31, with rests or the even degrees 0, 2, 4 and
    // 6.
    for (int s = kMotif + kMotif - 4; s < 2 * kMotif; ++s)
        r.melody[static_cast<std::size_t>(s)] = rng.Chance(0.3f) ? MusicRecipe::kRest : 2 * rng.Below(4);

    static constexpr Waveform kLeads[] = {Waveform::Square, Waveform::Saw, Waveform::Triangle};
    r.lead = kLeads[rng.Below(3)];
    r.bass = rng.Chance(0.5f) ? Waveform::Triangle : Waveform::Sine;
    return r;
}

Clip Synth::RenderEffect(std::string name, const EffectRecipe& recipe, std::uint32_t noiseSeed) {
    const float seconds = SafeSeconds(name, recipe.seconds, kMaxEffectSeconds);
    std::vector<float> out(static_cast<std::size_t>(FramesFor(seconds)), 0.0f);
    EffectRecipe r = recipe;
    // The voice gets the same checked length the buffer was sized from, so it fills the buffer
    // exactly and its edge fade lands on the last sample.
    r.seconds = seconds;
    r.gain = std::clamp(recipe.gain, 0.0f, 1.0f);
    std::uint32_t noise = noiseSeed | 1u; // xorshift never leaves zero
    AddVoice(out, 0, r, noise, false);
    return Clip::FromFloat(std::move(name), out);
}

float Synth::PatternSeconds(const MusicRecipe& recipe) {
    // The limits keep a pattern between 3.2 s and 32 s; at 120 bpm it is 8 s. RenderMusic relies
    // on it never being empty.
    const float bpm = std::isfinite(recipe.bpm) ? std::clamp(recipe.bpm, 30.0f, 300.0f) : 120.0f;
    return static_cast<float>(MusicRecipe::kBars * 4) * 60.0f / bpm;
}

Clip Synth::RenderMusic(std::string name, const MusicRecipe& recipe, float seconds) {
    seconds = SafeSeconds(name, seconds, kMaxMusicSeconds);
    if (seconds <= 0.0f) return Clip(std::move(name), {});

    const float beat = PatternSeconds(recipe) / static_cast<float>(MusicRecipe::kBars * 4);
    const float eighth = beat / 2.0f;
    std::vector<float> pattern(static_cast<std::size_t>(FramesFor(PatternSeconds(recipe))), 0.0f);
    // One noise state runs through all the voices, so adding or dropping one alters the noise of
    // those after it.
    std::uint32_t noise = Seed(name) | 1u;
    auto at = [](float time) { return static_cast<std::size_t>(FramesFor(time)); };

    for (int bar = 0; bar < MusicRecipe::kBars; ++bar) {
        const int chord = recipe.chords[static_cast<std::size_t>(bar)];
        const float barStart = static_cast<float>(bar) * 4.0f * beat;
        for (int k = 0; k < 4; ++k) {
            // Bass: root on the strong beats, fifth on the weak ones.
            const int note = recipe.rootNote + DegreeSemitones(chord + (k % 2 ? 4 : 0), recipe.minor);
            const float hz = MidiHz(note);
            // These voices are filled by position in EffectRecipe's field order, so reordering
            // that struct would change their meaning. Wrapping lets a tail that passes the last
            // bar sound at the start of the next repeat.
            AddVoice(pattern, at(barStart + static_cast<float>(k) * beat),
                     {recipe.bass, hz, hz, 0.9f * beat, 0.005f, 3.0f, 0.0f, 0.0f, 0.0f, 0.5f}, noise, true);
            if (!recipe.drums) continue;
            // Beats 0 and 2 get a falling low sine, beats 1 and 3 a noisy triangle, and a short
            // noise tick follows half a beat after each.
            if (k % 2 == 0) {
                AddVoice(pattern, at(barStart + static_cast<float>(k) * beat),
                         {Waveform::Sine, 150.0f, 45.0f, 0.14f, 0.001f, 5.0f, 0.0f, 0.0f, 0.0f, 0.8f}, noise, true);
            } else {
                AddVoice(pattern, at(barStart + static_cast<float>(k) * beat),
                         {Waveform::Triangle, 220.0f, 160.0f, 0.12f, 0.001f, 6.0f, 0.7f, 0.0f, 0.0f, 0.35f}, noise,
                         true);
            }
            AddVoice(pattern, at(barStart + static_cast<float>(k) * beat + eighth),
                     {Waveform::Noise, 9000.0f, 9000.0f, 0.035f, 0.001f, 6.0f, 0.0f, 0.0f, 0.0f, 0.12f}, noise, true);
        }
        for (int s = 0; s < MusicRecipe::kStepsPerBar; ++s) {
            const std::size_t step = static_cast<std::size_t>(bar * MusicRecipe::kStepsPerBar + s);
            const int degree = recipe.melody[step];
            if (degree == MusicRecipe::kRest) continue;
            // A note holds through one following rest.
            const bool held = step + 1 < recipe.melody.size() && recipe.melody[step + 1] == MusicRecipe::kRest;
            // The lead sits two octaves above the root, and its degree counts from the bar's
            // chord: chord 5 with degree 2 is scale degree 7, an octave up.
            const float hz = MidiHz(recipe.rootNote + 24 + DegreeSemitones(chord + degree, recipe.minor));
            AddVoice(
                pattern, at(barStart + static_cast<float>(s) * eighth),
                {recipe.lead, hz, hz, (held ? 2.0f : 1.0f) * 0.9f * eighth, 0.008f, 2.5f, 0.0f, 5.0f, 0.004f, 0.25f},
                noise, true);
        }
    }

    float peak = 0.0f;
    for (float s : pattern) peak = std::max(peak, std::fabs(s));
    // Overlapping voices can sum past 1, so the mix is scaled by its measured peak: gain 0.5 puts
    // the loudest sample near 16383. A silent pattern gets scale 0 instead of a division by zero.
    const float scale = peak > 0.0f ? std::clamp(recipe.gain, 0.0f, 1.0f) * 32767.0f / peak : 0.0f;
    std::vector<std::int16_t> bars(pattern.size());
    for (std::size_t i = 0; i < pattern.size(); ++i)
        bars[i] = static_cast<std::int16_t>(std::lround(pattern[i] * scale));

    // Repeat the rendered bars to the asked length: copying is far cheaper than synthesising 90 s of notes.
    std::vector<std::int16_t> track(static_cast<std::size_t>(FramesFor(seconds)));
    // The last copy is cut short: 20 s from an 8 s pattern copies 8, 8 and 4 s. An empty bars
    // would never advance done.
    for (std::size_t done = 0; done < track.size();) {
        const std::size_t n = std::min(bars.size(), track.size() - done);
        std::memcpy(track.data() + done, bars.data(), n * sizeof(std::int16_t));
        done += n;
    }
    // The asked length may end in mid-note, so the last 10 ms fade to zero, counting back from the
    // final sample. Fading the track and not the pattern leaves the joins between repeats
    // untouched.
    const std::size_t fade = std::min(track.size(), static_cast<std::size_t>(FramesFor(kEdgeFadeSeconds * 2.0f)));
    for (std::size_t i = 0; i < fade; ++i) {
        auto& s = track[track.size() - 1 - i];
        s = static_cast<std::int16_t>(static_cast<float>(s) * static_cast<float>(i) / static_cast<float>(fade));
    }
    return Clip(std::move(name), std::move(track));
}

Clip Synth::Effect(std::string_view name, int variant) {
    std::string clipName = variant > 0 ? fmt::format("{}#{}", name, variant + 1) : std::string(name);
    // The recipe comes from the plain name, not the numbered clip name; otherwise each take would
    // be an unrelated sound.
    return RenderEffect(std::move(clipName), EffectRecipeFor(name, variant),
                        Seed(name) + static_cast<std::uint32_t>(variant));
}

Clip Synth::Music(std::string_view name, float seconds) {
    return RenderMusic(std::string(name), MusicRecipeFor(name), seconds);
}

} // namespace eng
