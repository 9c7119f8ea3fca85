/*
 * Evaluates a curve through timed keys by cubic interpolation and reads such curves from JSON.
 * Both ways of building one sort the keys by time, which the binary search in Evaluate relies on.
 * The reader derives tangents from neighbouring keys when the data is nothing but pairs, and
 * otherwise keeps the tangents as given.
 */
#include "engine/tween/AnimationCurve.h"

#include <algorithm>
#include <cmath>

namespace eng {

AnimationCurve::AnimationCurve(std::vector<CurveKey> keys) : keys_(std::move(keys)) {
    // A stable sort keeps keys of equal time in their given order, which makes a step: from that
    // time on the later key's value applies.
    std::stable_sort(keys_.begin(), keys_.end(), [](const CurveKey& a, const CurveKey& b) { return a.time < b.time; });
}

AnimationCurve AnimationCurve::Linear() { return AnimationCurve({{0, 0, 1, 1}, {1, 1, 1, 1}}); }

AnimationCurve AnimationCurve::Smooth(const std::vector<std::pair<float, float>>& points) {
    std::vector<CurveKey> keys;
    keys.reserve(points.size());
    for (auto& [t, v] : points) keys.push_back({t, v, 0, 0});
    std::stable_sort(keys.begin(), keys.end(), [](const CurveKey& a, const CurveKey& b) { return a.time < b.time; });
    auto slope = [](const CurveKey& a, const CurveKey& b) {
        float dt = b.time - a.time;
        // Keys at practically the same time get a flat slope instead of a division by zero.
        return dt > 1e-6f ? (b.value - a.value) / dt : 0.0f;
    };
    // An inner key takes the mean of the slopes on its two sides, an end key the slope of its only
    // side. Points (0,0), (1,2), (2,2) have slopes 2 and 0, so the tangents become 2, 1 and 0.
    for (size_t i = 0; i < keys.size(); ++i) {
        float s;
        if (keys.size() < 2) s = 0;
        else if (i == 0) s = slope(keys[0], keys[1]);
        else if (i + 1 == keys.size()) s = slope(keys[i - 1], keys[i]);
        else s = (slope(keys[i - 1], keys[i]) + slope(keys[i], keys[i + 1])) / 2;
        keys[i].inTangent = keys[i].outTangent = s;
    }
    AnimationCurve c;
    c.keys_ = std::move(keys);
    return c;
}

float AnimationCurve::Evaluate(float time) const {
    if (keys_.empty()) return 0;
    if (time <= keys_.front().time) return keys_.front().value;
    if (time >= keys_.back().time) return keys_.back().value;
    // For a time strictly between the end keys this finds the first key after it, so both that key
    // and the one before it exist.
    auto it = std::upper_bound(keys_.begin(), keys_.end(), time, [](float t, const CurveKey& k) { return t < k.time; });
    const CurveKey& b = *it;
    const CurveKey& a = *(it - 1);
    float span = b.time - a.time;
    if (span <= 1e-7f) return b.value;
    // Cubic Hermite segment; tangents are slopes per unit of time, so they scale with the span.
    float u = (time - a.time) / span;
    float u2 = u * u, u3 = u2 * u;
    float h00 = 2 * u3 - 3 * u2 + 1, h10 = u3 - 2 * u2 + u, h01 = -2 * u3 + 3 * u2, h11 = u3 - u2;
    return h00 * a.value + h10 * span * a.outTangent + h01 * b.value + h11 * span * b.inTangent;
}

float AnimationCurve::EvaluateNormalized(float t) const {
    // An empty curve acts as a linear ease here, while Evaluate would give 0.
    if (keys_.empty()) return t;
    float start = keys_.front().time, end = keys_.back().time;
    return Evaluate(start + (end - start) * t);
}

bool FieldCodec<AnimationCurve>::Read(const Json& j, AnimationCurve& v, LoadContext&, std::string& e) {
    if (!j.is_array()) {
        e = "expected an array of curve keys";
        return false;
    }
    std::vector<CurveKey> keys;
    std::vector<std::pair<float, float>> points;
    // One key with tangents or in object form turns smoothing off for the whole curve; bare pairs
    // among them then keep flat tangents of 0.
    bool allPairs = true;
    for (size_t i = 0; i < j.size(); ++i) {
        const Json& k = j[i];
        CurveKey key;
        if (k.is_array()) {
            float f[4] = {0, 0, 0, 0};
            if (!ReadFloats(k, f, 2, 4, e)) {
                e = "key " + std::to_string(i) + ": " + e;
                return false;
            }
            key = {f[0], f[1], f[2], f[3]};
            if (k.size() == 2) points.emplace_back(f[0], f[1]);
            else allPairs = false;
        } else if (k.is_object()) {
            allPairs = false;
            auto num = [&](const char* name, float& out) {
                // A name left out is accepted and keeps the key's default of 0.
                if (!k.contains(name)) return true;
                if (!k[name].is_number()) return false;
                out = k[name].get<float>();
                return true;
            };
            if (!num("time", key.time) || !num("value", key.value) || !num("inTangent", key.inTangent) ||
                !num("outTangent", key.outTangent)) {
                e = "key " + std::to_string(i) + ": expected numbers";
                return false;
            }
        } else {
            e = "key " + std::to_string(i) + ": expected [time, value] or an object";
            return false;
        }
        keys.push_back(key);
    }
    v = allPairs ? AnimationCurve::Smooth(points) : AnimationCurve(std::move(keys));
    return true;
}

} // namespace eng
