/*
 * Turns a fraction of elapsed time into an eased fraction, and reads eases and loop types from
 * JSON by name or number. EaseValue settles both ends first and then picks a formula, leaving the
 * bounce, elastic and flash families to helpers. The overshoot parameter changes meaning with the
 * family: amplitude for elastic, depth of the pull for back, number of blinks for flash. One table
 * serves the lookups in both directions.
 */
#include "engine/tween/Ease.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

namespace eng {

namespace {

constexpr float kTwoPi = 2.0f * kPi;

float OutBounce(float t) {
    constexpr float n = 7.5625f, d = 2.75f;
    if (t < 1 / d) return n * t * t;
    if (t < 2 / d) {
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

// Elastic amplitude below 1 would not reach the end value; the phase shift keeps both ends exact.
void ElasticShape(float overshoot, float& period, float defaultPeriod, float& amplitude, float& shift) {
    // A period of zero or less selects the calling ease's default, written back through the
    // reference because the caller's sine uses it too.
    if (period <= 0) period = defaultPeriod;
    amplitude = overshoot;
    if (amplitude < 1) {
        amplitude = 1;
        shift = period / 4;
    } else {
        // Picks the shift at which amplitude times sine is exactly 1, cancelling the 1 that
        // OutElastic adds at its start. Amplitude 2 gives asin(0.5), a twelfth of the period;
        // amplitude 1 gives a quarter, matching the branch above.
        shift = period / kTwoPi * std::asin(1 / amplitude);
    }
}

// A triangle wave of 2n+1 strokes that starts at 0 and ends at 1: the value blinks between the ends.
float FlashWave(float t, float overshoot) {
    int flashes = std::max(1, static_cast<int>(std::lround(overshoot)));
    // The count must be odd, since even strokes rise and odd ones fall and the last has to rise to
    // 1. Overshoot 2 gives 5 strokes: t = 0.25 scales to 1.25, a quarter into the falling stroke
    // 1, so the value is 0.75.
    int strokes = 2 * flashes + 1;
    float scaled = t * static_cast<float>(strokes);
    int stroke = std::min(static_cast<int>(scaled), strokes - 1);
    float f = scaled - static_cast<float>(stroke);
    return stroke % 2 == 0 ? f : 1 - f;
}

// The size must grow with each new row: too small does not compile, and too large leaves blank
// rows that an empty name would match.
constexpr std::array<std::pair<Ease, std::string_view>, 37> kNames{{
    {Ease::Unset, "Unset"},           {Ease::Linear, "Linear"},
    {Ease::InSine, "InSine"},         {Ease::OutSine, "OutSine"},
    {Ease::InOutSine, "InOutSine"},   {Ease::InQuad, "InQuad"},
    {Ease::OutQuad, "OutQuad"},       {Ease::InOutQuad, "InOutQuad"},
    {Ease::InCubic, "InCubic"},       {Ease::OutCubic, "OutCubic"},
    {Ease::InOutCubic, "InOutCubic"}, {Ease::InQuart, "InQuart"},
    {Ease::OutQuart, "OutQuart"},     {Ease::InOutQuart, "InOutQuart"},
    {Ease::InQuint, "InQuint"},       {Ease::OutQuint, "OutQuint"},
    {Ease::InOutQuint, "InOutQuint"}, {Ease::InExpo, "InExpo"},
    {Ease::OutExpo, "OutExpo"},       {Ease::InOutExpo, "InOutExpo"},
    {Ease::InCirc, "InCirc"},         {Ease::OutCirc, "OutCirc"},
    {Ease::InOutCirc, "InOutCirc"},   {Ease::InElastic, "InElastic"},
    {Ease::OutElastic, "OutElastic"}, {Ease::InOutElastic, "InOutElastic"},
    {Ease::InBack, "InBack"},         {Ease::OutBack, "OutBack"},
    {Ease::InOutBack, "InOutBack"},   {Ease::InBounce, "InBounce"},
    {Ease::OutBounce, "OutBounce"},   {Ease::InOutBounce, "InOutBounce"},
    {Ease::Flash, "Flash"},           {Ease::InFlash, "InFlash"},
    {Ease::OutFlash, "OutFlash"},     {Ease::InOutFlash, "InOutFlash"},
    {Ease::Custom, "Custom"},
}};

} // namespace

float EaseValue(Ease ease, float t, float overshoot, float period) {
    // Clamps the input and makes both ends exact, which some formulas alone would not: InExpo
    // tends to 2^-10, not 0, at the start. The circular eases also need t within 0 to 1 for their
    // square roots.
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    switch (ease) {
    // The default ease must not be Unset itself, or this call would never end.
    case Ease::Unset: return EaseValue(kDefaultEase, t, overshoot, period);
    case Ease::Linear:
    // No curve is passed to this function, so Custom can only run linearly here.
    case Ease::Custom: return t;
    case Ease::InSine: return 1 - std::cos(t * kPi / 2);
    case Ease::OutSine: return std::sin(t * kPi / 2);
    case Ease::InOutSine: return -(std::cos(kPi * t) - 1) / 2;
    case Ease::InQuad: return t * t;
    case Ease::OutQuad: return t * (2 - t);
    // The second half mirrors the first around the middle: t = 0.25 gives 0.125 and t = 0.75 gives
    // 0.875. The other InOut powers are built the same way.
    case Ease::InOutQuad: return t < 0.5f ? 2 * t * t : 1 - std::pow(-2 * t + 2, 2.0f) / 2;
    case Ease::InCubic: return t * t * t;
    case Ease::OutCubic: return 1 - std::pow(1 - t, 3.0f);
    case Ease::InOutCubic: return t < 0.5f ? 4 * t * t * t : 1 - std::pow(-2 * t + 2, 3.0f) / 2;
    case Ease::InQuart: return t * t * t * t;
    case Ease::OutQuart: return 1 - std::pow(1 - t, 4.0f);
    case Ease::InOutQuart: return t < 0.5f ? 8 * t * t * t * t : 1 - std::pow(-2 * t + 2, 4.0f) / 2;
    case Ease::InQuint: return t * t * t * t * t;
    case Ease::OutQuint: return 1 - std::pow(1 - t, 5.0f);
    case Ease::InOutQuint: return t < 0.5f ? 16 * t * t * t * t * t : 1 - std::pow(-2 * t + 2, 5.0f) / 2;
    case Ease::InExpo: return std::pow(2.0f, 10 * t - 10);
    case Ease::OutExpo: return 1 - std::pow(2.0f, -10 * t);
    case Ease::InOutExpo: return t < 0.5f ? std::pow(2.0f, 20 * t - 10) / 2 : (2 - std::pow(2.0f, -20 * t + 10)) / 2;
    case Ease::InCirc: return 1 - std::sqrt(1 - t * t);
    case Ease::OutCirc: return std::sqrt(1 - (t - 1) * (t - 1));
    case Ease::InOutCirc:
        return t < 0.5f ? (1 - std::sqrt(1 - 4 * t * t)) / 2 : (std::sqrt(1 - std::pow(-2 * t + 2, 2.0f)) + 1) / 2;
    case Ease::InElastic: {
        float a, s;
        ElasticShape(overshoot, period, 0.3f, a, s);
        float u = t - 1;
        return -(a * std::pow(2.0f, 10 * u) * std::sin((u - s) * kTwoPi / period));
    }
    case Ease::OutElastic: {
        float a, s;
        ElasticShape(overshoot, period, 0.3f, a, s);
        return a * std::pow(2.0f, -10 * t) * std::sin((t - s) * kTwoPi / period) + 1;
    }
    case Ease::InOutElastic: {
        float a, s;
        ElasticShape(overshoot, period, 0.45f, a, s);
        // Maps t to -1..1, with the growing half below 0 and the fading half above. Both give 0.5
        // at u = 0, so the halves join without a jump.
        float u = t * 2 - 1;
        if (u < 0) return -0.5f * (a * std::pow(2.0f, 10 * u) * std::sin((u - s) * kTwoPi / period));
        return a * std::pow(2.0f, -10 * u) * std::sin((u - s) * kTwoPi / period) * 0.5f + 1;
    }
    // Dips below 0 before rising: with overshoot 1, t = 0.25 gives 0.0625 * (0.5 - 1) = -0.03125.
    // Overshoot 0 leaves a plain cubic.
    case Ease::InBack: return t * t * ((overshoot + 1) * t - overshoot);
    case Ease::OutBack: {
        float u = t - 1;
        return u * u * ((overshoot + 1) * u + overshoot) + 1;
    }
    case Ease::InOutBack: {
        float s = overshoot * 1.525f;
        float u = t * 2;
        if (u < 1) return 0.5f * (u * u * ((s + 1) * u - s));
        // Moves the second half to -1..0, where the formula starts at 0.5, the value the first
        // half ends on.
        u -= 2;
        return 0.5f * (u * u * ((s + 1) * u + s) + 2);
    }
    // The Out curve run backwards and turned upside down, so the small bounces come first.
    case Ease::InBounce: return 1 - OutBounce(1 - t);
    case Ease::OutBounce: return OutBounce(t);
    case Ease::InOutBounce: return t < 0.5f ? (1 - OutBounce(1 - 2 * t)) / 2 : (1 + OutBounce(2 * t - 1)) / 2;
    case Ease::Flash: return FlashWave(t, overshoot);
    case Ease::InFlash: return FlashWave(t, overshoot) * t;                  // blinks grow toward the end
    case Ease::OutFlash: return 1 - (1 - FlashWave(t, overshoot)) * (1 - t); // blinks settle on the end
    case Ease::InOutFlash: {
        float w = FlashWave(t, overshoot);
        // The weight 2t reaches 1 at the middle, where both branches equal the plain wave, so
        // there is no jump.
        return t < 0.5f ? w * 2 * t : 1 - (1 - w) * (2 - 2 * t);
    }
    }
    // Reached for a number outside the listed eases, which then runs linearly.
    return t;
}

std::string_view EaseName(Ease ease) {
    for (auto& [e, n] : kNames)
        if (e == ease) return n;
    return "Unset";
}

std::optional<Ease> EaseFromName(std::string_view name) {
    // The match is exact, including case, so "linear" is not found.
    for (auto& [e, n] : kNames)
        if (n == name) return e;
    return std::nullopt;
}

bool FieldCodec<Ease>::Read(const Json& j, Ease& v, LoadContext&, std::string& e) {
    if (j.is_string()) {
        auto found = EaseFromName(j.get<std::string>());
        if (!found) {
            e = "unknown ease \"" + j.get<std::string>() + "\"";
            return false;
        }
        v = *found;
        return true;
    }
    if (j.is_number_integer()) {
        int n = j.get<int>();
        // Custom is the upper bound, so an ease given a higher number would be refused here until
        // this test changes.
        if (n < 0 || n > static_cast<int>(Ease::Custom)) {
            e = "ease number out of range";
            return false;
        }
        v = static_cast<Ease>(n);
        return true;
    }
    e = "expected ease name";
    return false;
}

bool FieldCodec<LoopType>::Read(const Json& j, LoopType& v, LoadContext&, std::string& e) {
    if (j.is_string()) {
        const auto s = j.get<std::string>();
        if (s == "Restart") {
            v = LoopType::Restart;
            return true;
        }
        if (s == "Yoyo") {
            v = LoopType::Yoyo;
            return true;
        }
        e = "unknown loop type \"" + s + "\" (Restart or Yoyo)";
        return false;
    }
    // The number is cast as it stands, so data holding 0 or 1 depends on the numeric values of
    // LoopType. Other numbers fall through to the general error below, and the target stays
    // unchanged.
    if (j.is_number_integer() && (j.get<int>() == 0 || j.get<int>() == 1)) {
        v = static_cast<LoopType>(j.get<int>());
        return true;
    }
    e = "expected loop type \"Restart\" or \"Yoyo\"";
    return false;
}

} // namespace eng
