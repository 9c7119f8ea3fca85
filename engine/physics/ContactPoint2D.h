#pragma once
// One point where two solid colliders touch, as seen from one of them.
#include "engine/core/Math.h"

namespace eng {

struct ContactPoint2D {
    Vector2 point;
    Vector2 normal;          // points away from the other collider, toward the receiver
    float separation = 0;    // negative while the two overlap
    float normalImpulse = 0; // of the last step
    float tangentImpulse = 0;
};

} // namespace eng
