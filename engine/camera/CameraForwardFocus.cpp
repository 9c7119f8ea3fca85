#include "engine/camera/CameraForwardFocus.h"

namespace eng {

Vector2 CameraForwardFocus::Step(Vector2 point, float dt) {
    if (!primed_) {
        primed_ = true;
        last_ = point;
    }
    if (dt > 0) {
        Vector2 speed = (point - last_) / dt;
        // Below the threshold the last direction holds, so standing still keeps looking the same way.
        if (speed.x > speedThreshold) direction_.x = 1;
        else if (speed.x < -speedThreshold) direction_.x = -1;
        if (speed.y > speedThreshold) direction_.y = 1;
        else if (speed.y < -speedThreshold) direction_.y = -1;
    }
    last_ = point;
    Vector2 lead{direction_.x > 0       ? rightFocus
                     : direction_.x < 0 ? -leftFocus
                                        : 0.0f,
                 direction_.y > 0       ? topFocus
                     : direction_.y < 0 ? -bottomFocus
                                        : 0.0f};
    focus_.x = SmoothDamp(focus_.x, lead.x, velocity_.x, transitionSmoothness, dt);
    focus_.y = SmoothDamp(focus_.y, lead.y, velocity_.y, transitionSmoothness, dt);
    return focus_;
}

void CameraForwardFocus::Reset() {
    primed_ = false;
    direction_ = focus_ = velocity_ = {};
}

ENG_REGISTER_COMPONENT(CameraForwardFocus, [](Fields<CameraForwardFocus>& f) {
    f("leftFocus", &CameraForwardFocus::leftFocus);
    f("rightFocus", &CameraForwardFocus::rightFocus);
    f("topFocus", &CameraForwardFocus::topFocus);
    f("bottomFocus", &CameraForwardFocus::bottomFocus);
    f("transitionSmoothness", &CameraForwardFocus::transitionSmoothness);
    f("speedThreshold", &CameraForwardFocus::speedThreshold);
});

} // namespace eng
