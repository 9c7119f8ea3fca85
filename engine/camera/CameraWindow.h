#pragma once
// Follow camera extension: a dead zone around the followed point.
#include "engine/camera/FollowCamera.h"

namespace eng {

// A dead zone: the camera moves only when the followed point leaves this window.
class CameraWindow : public Component {
    ENG_COMPONENT(CameraWindow)
public:
    // x, y: the window's centre as an offset from the view's centre; width, height: its size. World units.
    Rect cameraWindowRect{0, 0, 2, 2};

    // Where the followed position must move so that `point` is inside the window around it.
    Vector2 Keep(Vector2 followed, Vector2 point) const;
};

} // namespace eng
