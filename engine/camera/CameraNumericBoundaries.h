#pragma once
// Follow camera extension: limits of the view on each side.
#include "engine/camera/FollowCamera.h"

namespace eng {

// Limits of the view's edges on each side; each can be switched and moved at run time.
class CameraNumericBoundaries : public Component {
    ENG_COMPONENT(CameraNumericBoundaries)
public:
    bool useLeftBoundary = false;
    float leftBoundary = 0;
    bool useRightBoundary = false;
    float rightBoundary = 0;
    bool useTopBoundary = false;
    float topBoundary = 0;
    bool useBottomBoundary = false;
    float bottomBoundary = 0;

    // Keeps a view of half size `half` centred at `view` inside the limits (centred where they are too close).
    Vector2 Clamp(Vector2 view, Vector2 half) const;
};

} // namespace eng
