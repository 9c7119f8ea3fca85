/*
 * Builds the offset paths for punches and shakes as lists of points and reads them back by time
 * fraction. Both builders take their swing count from SwingCount and put a zero point before and
 * after the swings, giving n + 2 points. Sample then interpolates between neighbours, so the swing
 * points are the extremes of the motion.
 */
#include "engine/tween/Vibration.h"

#include <algorithm>
#include <cmath>

namespace eng {

namespace {
// At least two swings, so even a very short path goes out to both sides. With vibrato 10, 0.5 s
// gives 5 swings, while 0.1 s gives 1, raised to 2.
int SwingCount(float duration, int vibrato) {
    return std::max(2,
                    static_cast<int>(std::lround(static_cast<float>(std::max(vibrato, 1)) * std::max(duration, 0.0f))));
}
} // namespace

Vector3 VibrationPath::Sample(float t) const {
    if (points.size() < 2) return {};
    t = Clamp01(t);
    float pos = t * static_cast<float>(points.size() - 1);
    // Capped so that points[i + 1] exists at the very end. With 7 points, t = 1 gives pos 6, i 5
    // and f 1, which is exactly the last point.
    size_t i = std::min(static_cast<size_t>(pos), points.size() - 2);
    float f = pos - static_cast<float>(i);
    return Vector3::Lerp(points[i], points[i + 1], f);
}

VibrationPath MakePunchPath(Vector3 punch, float duration, int vibrato, float elasticity) {
    const int n = SwingCount(duration, vibrato);
    elasticity = Clamp01(elasticity);
    VibrationPath path;
    path.points.reserve(static_cast<size_t>(n) + 2);
    path.points.push_back({});
    for (int k = 0; k < n; ++k) {
        float decay = static_cast<float>(n - k) / static_cast<float>(n);
        // Even swings go along the punch, odd ones back past rest. With n = 5 and elasticity 0.5
        // the factors are 1, -0.4, 0.6, -0.2, 0.2.
        float side = (k % 2 == 0) ? 1.0f : -elasticity;
        path.points.push_back(punch * (decay * side));
    }
    path.points.push_back({});
    return path;
}

VibrationPath MakeShakePath(Vector3 strength, float duration, int vibrato, float randomness, bool fadeOut,
                            ShakeRandomness mode, std::mt19937& rng) {
    const int n = SwingCount(duration, vibrato);
    float spread = std::clamp(randomness, 0.0f, 180.0f);
    if (mode == ShakeRandomness::Harmonic) spread *= 0.5f;
    std::uniform_real_distribution<float> jitter(-spread, spread);
    std::uniform_real_distribution<float> start(-45.0f, 45.0f);
    // Start near the x axis so the axes driven by the cosine (x and z) swing fully from the first step.
    float angle = start(rng) + (rng() % 2 ? 180.0f : 0.0f);
    VibrationPath path;
    path.points.reserve(static_cast<size_t>(n) + 2);
    path.points.push_back({});
    for (int k = 0; k < n; ++k) {
        // Half a turn plus jitter sends each swing to roughly the opposite side; randomness 0
        // reverses it exactly. The first swing keeps the start angle.
        if (k > 0) angle += 180.0f + jitter(rng);
        float fade = fadeOut ? static_cast<float>(n - k) / static_cast<float>(n) : 1.0f;
        // Swings in the middle of the path are the strongest. With n = 5 the factor is 0.875 for
        // the first and last swing and 1 for the third.
        if (mode == ShakeRandomness::Harmonic)
            fade *= 0.75f + 0.25f * std::sin(kPi * static_cast<float>(k + 1) / static_cast<float>(n + 1));
        float c = std::cos(angle * kDeg2Rad), s = std::sin(angle * kDeg2Rad);
        path.points.push_back(Vector3{c * strength.x, s * strength.y, c * strength.z} * fade);
    }
    path.points.push_back({});
    return path;
}

// Names must match exactly. On failure v keeps its value and e holds the message.
bool FieldCodec<ShakeRandomness>::Read(const Json& j, ShakeRandomness& v, LoadContext&, std::string& e) {
    if (j.is_string() && (j.get<std::string>() == "Full" || j.get<std::string>() == "Harmonic")) {
        v = j.get<std::string>() == "Full" ? ShakeRandomness::Full : ShakeRandomness::Harmonic;
        return true;
    }
    if (j.is_number_integer() && (j.get<int>() == 0 || j.get<int>() == 1)) {
        v = static_cast<ShakeRandomness>(j.get<int>());
        return true;
    }
    e = "expected \"Full\" or \"Harmonic\"";
    return false;
}

} // namespace eng
