#include "engine/camera/CameraNumericBoundaries.h"

#include <algorithm>

namespace eng {

Vector2 CameraNumericBoundaries::Clamp(Vector2 view, Vector2 half) const {
    auto axis = [](float v, bool useLo, float lo, bool useHi, float hi, float h) {
        if (useLo && useHi && hi - lo < 2 * h) return (lo + hi) * 0.5f; // narrower than the view: centre it
        if (useLo) v = std::max(v, lo + h);
        if (useHi) v = std::min(v, hi - h);
        return v;
    };
    return {axis(view.x, useLeftBoundary, leftBoundary, useRightBoundary, rightBoundary, half.x),
            axis(view.y, useBottomBoundary, bottomBoundary, useTopBoundary, topBoundary, half.y)};
}

ENG_REGISTER_COMPONENT(CameraNumericBoundaries, [](Fields<CameraNumericBoundaries>& f) {
    f("useLeftBoundary", &CameraNumericBoundaries::useLeftBoundary);
    f("leftBoundary", &CameraNumericBoundaries::leftBoundary);
    f("useRightBoundary", &CameraNumericBoundaries::useRightBoundary);
    f("rightBoundary", &CameraNumericBoundaries::rightBoundary);
    f("useTopBoundary", &CameraNumericBoundaries::useTopBoundary);
    f("topBoundary", &CameraNumericBoundaries::topBoundary);
    f("useBottomBoundary", &CameraNumericBoundaries::useBottomBoundary);
    f("bottomBoundary", &CameraNumericBoundaries::bottomBoundary);
});

} // namespace eng
