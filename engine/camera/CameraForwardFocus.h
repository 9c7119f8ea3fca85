#pragma once
// Follow camera extension: looking ahead of the motion.
#include "engine/camera/FollowCamera.h"

namespace eng {

// Looks ahead of the followed point's motion.
class CameraForwardFocus : public Component {
    ENG_COMPONENT(CameraForwardFocus)
public:
    float leftFocus = 2; // world units ahead when moving left
    float rightFocus = 2;
    float topFocus = 0;
    float bottomFocus = 0;
    float transitionSmoothness = 0.5f; // seconds to swing to a new side
    float speedThreshold = 0.5f;       // units per second before the motion counts

    // The look-ahead offset for this frame, from the followed point's motion.
    Vector2 Step(Vector2 point, float dt);
    void Reset();

private:
    bool primed_ = false;
    Vector2 last_{};
    Vector2 direction_{};
    Vector2 focus_{}, velocity_{};
};

} // namespace eng
