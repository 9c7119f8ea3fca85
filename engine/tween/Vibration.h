#pragma once
// Offset paths for punches and shakes: they start and end at zero, so the shaken value comes back to rest.
#include <random>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Reflection.h"

namespace eng {

// Full: each swing turns 180 degrees give or take `randomness`; Harmonic: half as much, a steadier swing.
enum class ShakeRandomness { Full = 0, Harmonic = 1 };
// Data: "Full" or "Harmonic" (or a number).
template <> struct FieldCodec<ShakeRandomness> {
    static bool Read(const Json& j, ShakeRandomness& v, LoadContext&, std::string& e);
};

struct VibrationPath {
    std::vector<Vector3> points; // evenly spaced in time; the first and the last are zero

    // Offset at a fraction of the duration (clamped to [0, 1]), straight between points.
    Vector3 Sample(float t) const;
};

// Swings along `punch`, each `elasticity` of the way back past rest, shrinking to zero.
// `vibrato` is the number of swings per second.
VibrationPath MakePunchPath(Vector3 punch, float duration, int vibrato, float elasticity);

// Random swings up to `strength` on each axis; with fadeOut they shrink to zero over the duration.
VibrationPath MakeShakePath(Vector3 strength, float duration, int vibrato, float randomness, bool fadeOut,
                            ShakeRandomness mode, std::mt19937& rng);

} // namespace eng
