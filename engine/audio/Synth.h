#pragma once
// Sound made from numbers: the game ships no sound files, so every effect and music track is synthesised at
// start from a small recipe. Recipes derive from a name, so each name always sounds the same and two names differ.
#include "engine/audio/Clip.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace eng {

enum class Waveform { Sine, Square, Triangle, Saw, Noise };

// One sound effect: a tone (or pitched noise) sweeping between two pitches under an attack-then-decay envelope.
struct EffectRecipe {
    Waveform wave = Waveform::Square;
    float startHz = 440.0f; // pitch at the start; the sweep to endHz is exponential
    float endHz = 440.0f;
    float seconds = 0.2f;
    float attackSeconds = 0.005f; // linear rise from silence
    float decay = 4.0f;           // e-folds of the tail over the rest of the clip
    float noiseMix = 0.0f;        // 0 = pure tone, 1 = pure white noise
    float vibratoHz = 0.0f;
    float vibratoDepth = 0.0f; // fraction of the pitch
    float gain = 0.45f;        // peak level, 0..1
};

// A music track: four bars of bass, lead and drums, repeated for as long as the track is asked to last.
struct MusicRecipe {
    static constexpr int kBars = 4;
    static constexpr int kStepsPerBar = 8; // eighth notes
    static constexpr int kRest = -1;

    float bpm = 120.0f;
    int rootNote = 45; // MIDI note of the bass's tonic (45 = A2)
    bool minor = true;
    std::array<int, kBars> chords{0, 5, 3, 4};      // scale degree each bar's chord is built on
    std::array<int, kBars * kStepsPerBar> melody{}; // lead scale degree above the bar's chord per eighth, or kRest
    Waveform lead = Waveform::Square;
    Waveform bass = Waveform::Triangle;
    bool drums = true;
    float gain = 0.5f; // peak level, 0..1
};

class Synth {
public:
    static constexpr int kSampleRate = Clip::kDefaultSampleRate;
    static constexpr float kMaxEffectSeconds = 10.0f;
    static constexpr float kMaxMusicSeconds = 600.0f; // about 53 MB of mono 16-bit: a guard, not a target

    // A stable 32-bit seed of a name (the same on every machine and run).
    static std::uint32_t Seed(std::string_view name);
    // The recipe a name sounds like; variants 1, 2, ... are near relatives (a group's alternative takes).
    static EffectRecipe EffectRecipeFor(std::string_view name, int variant);
    static MusicRecipe MusicRecipeFor(std::string_view name);

    // Renders an effect, mono; noiseSeed fixes its noise. A non-positive or non-number length gives an empty clip.
    static Clip RenderEffect(std::string name, const EffectRecipe& recipe, std::uint32_t noiseSeed);
    // Renders a track of exactly `seconds`, mono; the four-bar pattern is rendered once and repeated, its note
    // tails wrapped round so the repeats join without a seam.
    static Clip RenderMusic(std::string name, const MusicRecipe& recipe, float seconds);
    // Length of one repeat of the track's four bars.
    static float PatternSeconds(const MusicRecipe& recipe);

    // The effect a name makes; variant 0 is named `name`, variant k is named "name#k+1".
    static Clip Effect(std::string_view name, int variant);
    // The track a name makes, `seconds` long.
    static Clip Music(std::string_view name, float seconds);
};

} // namespace eng
