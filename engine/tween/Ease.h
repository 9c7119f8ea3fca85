#pragma once
// Easing curves for tweens: the usual Penner set, flash curves and a default.
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Reflection.h"

namespace eng {

enum class Ease {
    Unset = 0, // the tween manager's default ease
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InElastic,
    OutElastic,
    InOutElastic,
    InBack,
    OutBack,
    InOutBack,
    InBounce,
    OutBounce,
    InOutBounce,
    Flash,
    InFlash,
    OutFlash,
    InOutFlash,
    Custom, // evaluated through an AnimationCurve
};

// The ease used where none is set.
constexpr Ease kDefaultEase = Ease::OutQuad;
constexpr float kDefaultOvershoot = 1.70158f;

// Eased fraction for t in [0, 1]. `overshoot` is the back overshoot, the elastic amplitude or the
// number of flashes; `period` is the elastic period (0: the curve's own). Every ease maps 0 to 0 and 1 to 1.
float EaseValue(Ease ease, float t, float overshoot = kDefaultOvershoot, float period = 0);

// Names as written in data ("OutBack", "Linear", ...).
std::string_view EaseName(Ease ease);
std::optional<Ease> EaseFromName(std::string_view name);

// How a looping tween starts its next round.
enum class LoopType { Restart = 0, Yoyo = 1 };

// Data reads eases by name (or number) and loop types as "Restart"/"Yoyo" (or number).
template <> struct FieldCodec<Ease> { static bool Read(const Json& j, Ease& v, LoadContext&, std::string& e); };
template <> struct FieldCodec<LoopType> { static bool Read(const Json& j, LoopType& v, LoadContext&, std::string& e); };

} // namespace eng
