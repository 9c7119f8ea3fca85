#pragma once
// A designer curve of keys (time, value, tangents), used as a custom ease.
#include <string>
#include <vector>

#include "engine/core/Reflection.h"

namespace eng {

struct CurveKey {
    float time = 0;
    float value = 0;
    float inTangent = 0;
    float outTangent = 0;
};

class AnimationCurve {
public:
    AnimationCurve() = default;
    explicit AnimationCurve(std::vector<CurveKey> keys);
    // A straight line from (0, 0) to (1, 1).
    static AnimationCurve Linear();
    // Keys with tangents taken from their neighbours (a smooth curve through the points).
    static AnimationCurve Smooth(const std::vector<std::pair<float, float>>& points);

    // Value at a time; before the first key and after the last the end values hold.
    float Evaluate(float time) const;
    // Value at a fraction of the curve's span (first key's time to last key's time).
    float EvaluateNormalized(float t) const;

    const std::vector<CurveKey>& keys() const { return keys_; }
    bool empty() const { return keys_.empty(); }

private:
    std::vector<CurveKey> keys_; // sorted by time
};

// Data: [[t, v], ...] (smooth tangents), [[t, v, in, out], ...] or [{"time", "value", "inTangent", "outTangent"}, ...].
template <> struct FieldCodec<AnimationCurve> {
    static bool Read(const Json& j, AnimationCurve& v, LoadContext&, std::string& e);
};

} // namespace eng
